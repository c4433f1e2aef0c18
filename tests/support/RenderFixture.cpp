/*
 * Draws the score on a memory canvas while a recorder attached to the painter collects each
 * stroke, then lets tests search those strokes by kind, glyph code or end points. SetUp attaches
 * the recorder after putting the shared page, layout and document settings back to known values,
 * and TearDown detaches it. A test builds a score, calls Pass and then queries; the queries see
 * the strokes of the latest pass only.
 */
#include "support/RenderFixture.h"

#include <wx/fontenum.h>

#include "app/MusicGlyphs.h"
#include "model/Appearance.h"
#include "model/ScoreElement.h"
#include "render/PageSetup.h"
#include "render/ScoreDocument.h"
#include "render/ScoreLayout.h"
#include "support/ScratchDirectory.h"
#include "support/LaidOutFixture.h"
#include "support/ScoreBuilder.h"

RenderFixture::RenderFixture() = default;
RenderFixture::~RenderFixture() = default;

void RenderFixture::SetUpTestSuite()
{
    LaidOut::PrepareCatalogueAndFont();
}

void RenderFixture::SetUp()
{
    // A fatal failure here skips the test body, but GoogleTest still calls TearDown, which copes
    // with a scratch directory that was not created.
    ASSERT_TRUE(wxFontEnumerator::IsValidFacename(MusicGlyphs::FamilyName)) << "music font not loaded";
    m_scratch = std::make_unique<ScratchDirectory>();
    PageSetup::GetInstance()->SetDefaults();
    ScoreLayout::GetInstance()->SetDefaults();
    // The geometry these tests know is that of a fixed number of measures
    // per line; tests of automatic breaks choose them.
    ScoreLayout::GetInstance()->SetAutomaticBreaks(false);
    // Pages made from these settings, not those an earlier test left, in
    // one column (a window test may have stood them side by side).
    ScoreDocument::GetInstance()->SetPagesAcross(1);
    // Follows the settings above, so that the pages are made again from them.
    ScoreDocument::GetInstance()->ResetPages();
    ScoreBuilder::Clear();
    renderer.GetPainter().SetRecorder(&strokes);
}

void RenderFixture::TearDown()
{
    // The painter holds a pointer to this fixture's strokes, so it is detached before the fixture
    // goes away.
    renderer.GetPainter().SetRecorder(nullptr);
    ScoreBuilder::Clear();
    m_scratch.reset();
}

// The device context draws into the bitmap, so the bitmap has to be initialised first. The zoom is
// a percentage: 150 gives a user scale of 1.5.
RenderFixture::Canvas::Canvas(const wxSize& size, int zoom) : bitmap(size, 24), dc(bitmap)
{
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetMapMode(wxMM_LOMETRIC);
    dc.SetUserScale(zoom / 100.0, zoom / 100.0);
}

void RenderFixture::Pass(int zoom, const wxSize& size)
{
    Canvas canvas(size, zoom);
    // Without this, strokes of an earlier pass would be counted again.
    strokes.clear();
    renderer.Draw(canvas.dc);
}

std::vector<ScorePainter::Stroke> RenderFixture::StrokesOf(ScorePainter::Stroke::Kind kind) const
{
    std::vector<ScorePainter::Stroke> found;
    for (const ScorePainter::Stroke& stroke : strokes)
        if (stroke.kind == kind)
            found.push_back(stroke);
    return found;
}

std::vector<ScorePainter::Stroke> RenderFixture::Glyphs(int code) const
{
    std::vector<ScorePainter::Stroke> found;
    for (const ScorePainter::Stroke& stroke : strokes)
        if (stroke.kind == ScorePainter::Stroke::Glyph && stroke.code == code)
            found.push_back(stroke);
    return found;
}

std::vector<ScorePainter::Stroke> RenderFixture::Stems() const
{
    std::vector<ScorePainter::Stroke> found;
    // Stems are told from other filled rectangles by shape alone: at most 3 units wide and taller
    // than one line gap. A rectangle exactly one gap high is not taken.
    for (const ScorePainter::Stroke& stroke : strokes)
        if (stroke.kind == ScorePainter::Stroke::Rectangle && stroke.to.x - stroke.from.x <= 3 &&
            stroke.to.y - stroke.from.y > StaffGeometry::kLineGap)
            found.push_back(stroke);
    return found;
}

int RenderFixture::CountLines(const wxPoint& from, const wxPoint& to) const
{
    int count = 0;
    // Both ends must match exactly and in the order drawn; the same line drawn from the other end
    // is not counted.
    for (const ScorePainter::Stroke& stroke : strokes)
        if (stroke.kind == ScorePainter::Stroke::Line && stroke.from == from && stroke.to == to)
            ++count;
    return count;
}

bool RenderFixture::HasLine(const wxPoint& from, const wxPoint& to) const
{
    return CountLines(from, to) > 0;
}

wxRect RenderFixture::InkOf(const ScorePainter::Stroke& glyph) const
{
    const wxRect full = renderer.GetGlyphs().GetBox(glyph.code, glyph.from);
    if (!glyph.cue)
        return full;
    // A cue glyph is drawn small, so its box is taken at the origin, and SmallBox is then given
    // the place where the glyph stands.
    return ScorePainter::SmallBox(renderer.GetGlyphs().GetBox(glyph.code, wxPoint(0, 0)), glyph.from);
}

wxRect RenderFixture::BoxOf(const ScoreElement* element)
{
    return element->GetAppearance()->GetRect();
}

int RenderFixture::PointX(const ScoreElement* note) const
{
    // Takes the black notehead's left offset from the box edge to get back to the cell's left
    // side, then adds half a cell. A box at 200 with an offset of 5 gives 195 + kHalfCellWidth.
    return BoxOf(note).x - renderer.GetGlyphs().GetDifference(MusicGlyphs::BlackNotehead).left + kHalfCellWidth;
}
