// The pass as a whole: reset, pages and lines, measures with their staff
// lines and barlines, and the walk over an element's children.
#include "render/ScoreRenderer.h"

#include <algorithm>
#include <cmath>

#include <wx/dc.h>

#include "app/MusicGlyphs.h"
#include "model/ClefScoreElement.h"
#include "model/DocumentScoreElement.h"
#include "model/EditRecord.h"
#include "model/KeyScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/MeterScoreElement.h"
#include "model/StaffGeometry.h"
#include "model/StaffScoreElement.h"
#include "model/Traversal.h"
#include "model/TupletScoreElement.h"
#include "render/MeasureFillMark.h"
#include "render/ScoreDocument.h"
#include "render/ScoreLayout.h"
#include "render/ScorePage.h"
#include "render/ScreenPaint.h"

ScoreRenderer::ScoreRenderer() : m_root(DocumentScoreElement::GetInstance()) {}

ScoreRenderer::~ScoreRenderer() = default;

void ScoreRenderer::Draw(wxDC& dc)
{
    // A context that cannot draw (a memory DC without a bitmap) cannot
    // measure either: nothing is laid out.
    if (!dc.IsOk())
        return;
    // Drawing is never part of an edit, even when it runs while one is
    // being made (a question box during an edit lets the window paint).
    EditRecord::Paused notEditing;
    // The music is laid out for a 10 mm staff and drawn at the staff
    // size's scale of it, the pages' geometry taken into that scale.
    ScoreLayout::GetInstance()->Load();
    m_scale = ScoreLayout::GetInstance()->GetStaffScale();
    double userX = 1;
    double userY = 1;
    dc.GetUserScale(&userX, &userY);
    dc.SetUserScale(userX * m_scale, userY * m_scale);
    m_glyphs.Prepare(dc);
    m_painter.Begin(dc, m_glyphs, m_drawEverything);
    Reset();
    m_pass.screen = IsScreenPaint(dc);
    m_root->Accept(*this);
    FinishLines();
    m_painter.End();
    dc.SetUserScale(userX, userY);
    // Nothing of the tree is held between passes (elements may be destroyed
    // before the next one), except as the line records say.
    m_pass = PassState();
    m_waiting.Reset(0);
    SetShownOctaveShifts(nullptr);
}

int ScoreRenderer::VoiceHeadWidth() const
{
    return GlyphBox(MusicGlyphs::BlackNotehead, wxPoint(0, 0)).width;
}

wxRect ScoreRenderer::MusicRect(const wxRect& page) const
{
    const auto at = [this](int value) { return static_cast<int>(std::floor(value / m_scale)); };
    const wxPoint from(at(page.x), at(page.y));
    return wxRect(from, wxPoint(at(page.x + page.width) - 1, at(page.y + page.height) - 1));
}

int ScoreRenderer::LineSpace() const
{
    return ScoreLayout::GetInstance()->GetLineSpace();
}

int ScoreRenderer::MeasuresPerLine() const
{
    // The layout keeps the value within 1..6 when it reads it; a value set
    // directly is not checked there.
    return std::max(1, ScoreLayout::GetInstance()->GetMeasuresPerLine());
}

void ScoreRenderer::Reset()
{
    m_pass = PassState();
    m_waiting.Reset(0);
    m_accidentals.reset();
    ComputeMeasureWidth();
    m_marks.Reset();
    // Page 1 as the title block has just left it (the previous pass's page).
    StartLine(1);
    m_pass.measureX = m_pass.lineLeft;
    m_pass.staffTop = m_pass.lineTop;
    ScoreDocument::GetInstance()->ResetPages();
    BeginLines();
}

void ScoreRenderer::ComputeMeasureWidth()
{
    // A layout file that cannot be read keeps the previous widths; before
    // any width exists the layout's current values serve.
    const bool loaded = ScoreLayout::GetInstance()->Load();
    if (!loaded && m_measureWidth >= 0)
        return;
    const ScorePage* first = ScoreDocument::GetInstance()->GetPage(1);
    const int contentWidth = first ? MusicRect(first->GetContentRect()).width : 0;
    m_automaticBreaks = ScoreLayout::GetInstance()->GetAutomaticBreaks();
    m_systemWidth = contentWidth;
    m_measureWidth = contentWidth / MeasuresPerLine();
}

void ScoreRenderer::StartLine(int page)
{
    ScoreDocument* document = ScoreDocument::GetInstance();
    while (!document->GetPage(page))
        document->AddPage();
    const wxRect content = MusicRect(document->GetPage(page)->GetContentRect());
    m_pass.lineLeft = content.x;
    m_pass.lineTop = content.y + (LineSpace() * 10) / 2;
    m_pass.systemTop = m_pass.lineTop;
    m_pass.lineIndex = 0;
}

bool ScoreRenderer::SystemFits(int height)
{
    const ScorePage* page = ScoreDocument::GetInstance()->GetPage(m_pass.page);
    const wxRect content = page ? MusicRect(page->GetContentRect()) : wxRect();
    // Room for the system, a staff's height below it and half the line
    // space; the first system of a page stands there whatever its height.
    const int need = m_pass.systemTop + height + StaffGeometry::kHeight + (LineSpace() * 10) / 2;
    if (m_pass.lineIndex == 0 || need <= content.y + content.height - 1)
        return true;
    ++m_pass.page;
    m_pass.lineIndex = 0;
    return false;
}

ScorePainter::Ink ScoreRenderer::InkOf(const ScoreElement* element) const
{
    return m_pass.screen && element->GetAppearance()->IsSelected() ? ScorePainter::Ink::Red : ScorePainter::Ink::Black;
}

void ScoreRenderer::SelectColourFor(const ScoreElement* element)
{
    SetMusicFont(InkOf(element));
}

void ScoreRenderer::VisitChildren(ScoreElement* parent)
{
    // Key and time signatures are drawn at the measure start and clefs only
    // when they change the clef in force: their visits check for that.
    ForEachChildForward(parent, [this](ScoreElement* child) {
        SelectColourFor(child);
        child->Accept(*this);
    });
}

int ScoreRenderer::StaffY(int position) const
{
    return StaffGeometry::PositionY(m_pass.staffTop, position);
}

wxPoint ScoreRenderer::GlyphAnchor(int x, int y) const
{
    return m_glyphs.GetAnchor(x, y);
}

void ScoreRenderer::VisitDocument(DocumentScoreElement* document)
{
    std::vector<StaffScoreElement*> staves;
    ForEachChildForward(document, [&staves](ScoreElement* child) {
        if (auto* staff = dynamic_cast<StaffScoreElement*>(child))
            staves.push_back(staff);
    });
    LayoutSystems(staves);
}

void ScoreRenderer::VisitStaff(StaffScoreElement* staff)
{
    // A staff visited on its own is laid out as a score of one staff.
    LayoutSystems({staff});
}

void ScoreRenderer::DrawStaffLines(int right, int span)
{
    m_painter.SetPenInk(ScorePainter::Ink::Black);
    for (int line = 0; line < StaffGeometry::kLineCount; ++line) {
        const int y = StaffGeometry::LineY(m_pass.staffTop, line);
        m_painter.DrawLine(m_pass.measureX, y, right, y);
    }
    // The staff ends with a thin and a thick bar unless the measure says
    // otherwise.
    const MeasureScoreElement* closing = m_pass.measure;
    if (span > 1 && m_pass.measure->GetParent())
        if (auto* last = dynamic_cast<const MeasureScoreElement*>(
                m_pass.measure->GetParent()->GetChild(m_pass.measureIndex + span - 1)))
            closing = last;
    m_marks.DrawRightBarline(closing->GetRight(), m_pass.measureIndex + span - 1 == m_pass.measureCount - 1, right,
                             m_pass.staffTop);
}

void ScoreRenderer::VisitMeasure(MeasureScoreElement* measure)
{
    m_pass.measure = measure;
    const int column = m_pass.systemColumn;
    m_pass.staffTop = m_pass.systemTop +
                      (m_pass.staffIndex < m_pass.staffOffsets.size() ? m_pass.staffOffsets[m_pass.staffIndex] : 0);
    // Every system but the first starts with the clef and key in force
    // again, ahead of the measure's own music.
    m_pass.lineStart = !m_pass.staffStart && column == 0;
    const size_t planned = static_cast<size_t>(column) < m_pass.lineX.size() ? static_cast<size_t>(column) : 0;
    m_pass.measureX = m_pass.lineX.empty() ? m_pass.lineLeft : m_pass.lineX[planned];
    m_pass.measureWidth = m_pass.lineWidths.empty() ? m_measureWidth : m_pass.lineWidths[planned];
    const int multiRest = planned < m_pass.multiRests.size() ? m_pass.multiRests[planned] : 0;
    if (multiRest < 0) {
        HideMeasure(measure);
        ++m_pass.measureIndex;
        m_pass.staffStart = false;
        return;
    }
    DrawStaffLines(m_pass.measureX + m_pass.measureWidth, std::max(1, multiRest));

    ScanMeasureSignatures(measure, m_pass.content);
    m_pass.courtesyClef = m_pass.lineStart;
    m_pass.cursorX = m_pass.measureX;
    DrawMeasureClef();
    m_pass.voices = VoiceOffsets(measure, m_pass.clefInForce, VoiceHeadWidth());
    const int clefEnd = m_pass.cursorX;
    DrawMeasureKeys();
    DrawMeasureMeters();
    DrawLeftBarline();
    if (column == 0 && m_pass.staffIndex == 0)
        m_pass.lineMusicStart = m_pass.cursorX;
    m_pass.measureMusicLeft = m_pass.cursorX;
    // An ending at a system start begins after its clef, key and time
    // (whose last sign's ink reaches past the cursor).
    const int endingLeft = column == 0 ? m_pass.cursorX + MeasureMarks::kEndingAfterHeader : m_pass.measureX;
    m_marks.DrawEnding(*measure, endingLeft, m_pass.measureX + m_pass.measureWidth, m_pass.staffTop);

    // The writing tool finds the staff from this box: it is centred on the
    // staff, and the boxes of two staves of a system meet halfway between
    // them.
    const int reach = BoxReach(m_pass.staffIndex);
    measure->GetAppearance()->SetRect(wxRect(clefEnd, m_pass.staffTop - reach,
                                             m_pass.measureWidth - (clefEnd - m_pass.measureX),
                                             StaffGeometry::kHeight + 2 * reach));

    if (multiRest >= 2)
        DrawMultiRest(measure, multiRest);
    else
        VisitChildren(measure);
    EndMeasureBeams();
    DrawChordSymbols(measure);
    if (m_pass.screen)
        DrawMeasureFillMark(m_painter, measure, m_pass.measureX + m_pass.measureWidth, m_pass.staffTop);

    ++m_pass.measureIndex;
    m_pass.staffStart = false;
}
