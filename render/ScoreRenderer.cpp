// The pass as a whole: reset, pages and lines, measures with their staff
// lines and barlines, and the walk over an element's children.
#include "render/ScoreRenderer.h"

#include <algorithm>

#include <wx/dc.h>

#include "app/MusicGlyphs.h"
#include "model/ClefScoreElement.h"
#include "model/DocumentScoreElement.h"
#include "model/KeyScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/MeterScoreElement.h"
#include "model/StaffScoreElement.h"
#include "model/Traversal.h"
#include "model/TupletScoreElement.h"
#include "render/ScoreDocument.h"
#include "render/ScoreLayout.h"
#include "render/ScorePage.h"
#include "render/ScreenPaint.h"

namespace {

const int kStaffLineGap = 25;

// Sorts a measure's children by what the measure start needs to know, with
// one virtual call per child.
class MeasureScanner : public ScoreElementVisitor {
public:
    MeasureScanner(ClefScoreElement*& firstClef, std::vector<KeyScoreElement*>& keys,
                   std::vector<MeterScoreElement*>& meters, int& tuplets)
        : m_firstClef(firstClef), m_keys(keys), m_meters(meters), m_tuplets(tuplets)
    {
    }
    void VisitClef(ClefScoreElement* e) override
    {
        if (!m_firstClef)
            m_firstClef = e;
    }
    void VisitKey(KeyScoreElement* e) override { m_keys.push_back(e); }
    void VisitMeter(MeterScoreElement* e) override { m_meters.push_back(e); }
    void VisitTuplet(TupletScoreElement*) override { ++m_tuplets; }
    void VisitStaff(StaffScoreElement*) override {}
    void VisitTie(TieScoreElement*) override {}
    void VisitRest(RestScoreElement*) override {}
    void VisitNote(NoteScoreElement*) override {}
    void VisitNoteAccident(NoteAccidentScoreElement*) override {}
    void VisitDot(DotScoreElement*) override {}
    void VisitChord(ChordScoreElement*) override {}
    void VisitMeasure(MeasureScoreElement*) override {}
    void VisitDocument(DocumentScoreElement*) override {}

private:
    ClefScoreElement*& m_firstClef;
    std::vector<KeyScoreElement*>& m_keys;
    std::vector<MeterScoreElement*>& m_meters;
    int& m_tuplets;
};

} // namespace

ScoreRenderer::ScoreRenderer() : m_root(DocumentScoreElement::GetInstance())
{
    m_content.keys.reserve(4);
    m_content.meters.reserve(4);
}

ScoreRenderer::~ScoreRenderer() = default;

void ScoreRenderer::Draw(wxDC& dc)
{
    // A context that cannot draw (a memory DC without a bitmap) cannot
    // measure either: nothing is laid out.
    if (!dc.IsOk())
        return;
    m_screen = IsScreenPaint(dc);
    m_glyphs.Prepare(dc);
    m_painter.Begin(dc, m_glyphs, m_drawEverything);
    Reset();
    m_root->Accept(*this);
    m_painter.End();
    // Nothing of the tree is kept between passes: elements may be destroyed
    // before the next one.
    m_pendingTies.clear();
    m_measure = nullptr;
    m_clefInForce = nullptr;
    m_keyInForce = nullptr;
    m_meterInForce = nullptr;
    m_content.firstClef = nullptr;
    m_content.keys.clear();
    m_content.meters.clear();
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
    m_clefInForce = nullptr;
    m_keyInForce = nullptr;
    m_meterInForce = nullptr;
    for (wxPoint& point : m_tupletPoints)
        point = wxPoint(-1, -1);
    m_measureIndex = 0;
    m_page = 1;
    ComputeMeasureWidth();
    m_marks.Reset();
    // Page 1 as the title block has just left it (the previous pass's page).
    StartLine(1);
    m_measureX = m_lineLeft;
    m_staffTop = m_lineTop;
    m_staffHeight = 100;
    m_slots = 0;
    m_slot = 0;
    m_tupletPointCount = 0;
    m_lineIndex = 0;
    m_lineSerial = 0;
    m_measureCount = 0;
    m_courtesyClef = false;
    m_staffStart = false;
    m_drawingSignatures = false;
    m_inChord = false;
    m_inTuplet = false;
    m_displaced = false;
    m_pendingTies.clear();
    ScoreDocument::GetInstance()->ResetPages();
}

void ScoreRenderer::ComputeMeasureWidth()
{
    // A layout file that cannot be read keeps the previous width; before
    // any width exists the layout's current value serves.
    const bool loaded = ScoreLayout::GetInstance()->Load();
    if (!loaded && m_measureWidth >= 0)
        return;
    const ScorePage* first = ScoreDocument::GetInstance()->GetPage(1);
    const int contentWidth = first ? first->GetContentRect().width : 0;
    m_measureWidth = contentWidth / MeasuresPerLine();
}

void ScoreRenderer::StartLine(int page)
{
    ScoreDocument* document = ScoreDocument::GetInstance();
    while (!document->GetPage(page))
        document->AddPage();
    const wxRect content = document->GetPage(page)->GetContentRect();
    m_lineLeft = content.x;
    m_lineTop = content.y + (LineSpace() * 10) / 2;
}

bool ScoreRenderer::LineFits()
{
    const int lineSpace = LineSpace() * 10;
    const int need = (lineSpace + 100) * m_lineIndex + lineSpace / 2 + m_lineTop + 200;
    const ScorePage* page = ScoreDocument::GetInstance()->GetPage(m_page);
    const wxRect content = page ? page->GetContentRect() : wxRect();
    if (need <= content.y + content.height - 1)
        return true;
    ++m_page;
    return false;
}

ScorePainter::Ink ScoreRenderer::InkOf(const ScoreElement* element) const
{
    return m_screen && element->GetAppearance()->IsSelected() ? ScorePainter::Ink::Red : ScorePainter::Ink::Black;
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
    return m_staffTop + m_staffHeight - (position * (m_staffHeight / 4)) / 2;
}

wxPoint ScoreRenderer::GlyphAnchor(int x, int y) const
{
    return m_glyphs.GetAnchor(x, y);
}

void ScoreRenderer::VisitDocument(DocumentScoreElement* document)
{
    VisitChildren(document);
}

void ScoreRenderer::VisitStaff(StaffScoreElement* staff)
{
    m_measureCount = staff->GetChildCount();
    m_staffStart = true;
    VisitChildren(staff);
}

void ScoreRenderer::ScanMeasure(MeasureScoreElement* measure)
{
    m_content.firstClef = nullptr;
    m_content.keys.clear();
    m_content.meters.clear();
    m_content.tuplets = 0;
    MeasureScanner scanner(m_content.firstClef, m_content.keys, m_content.meters, m_content.tuplets);
    VisitChildrenForward(measure, scanner);
}

void ScoreRenderer::DrawStaffLines(int right)
{
    m_painter.SetPenInk(ScorePainter::Ink::Black);
    for (int line = 0; line < 5; ++line) {
        const int y = m_staffTop + line * kStaffLineGap;
        m_painter.DrawLine(m_measureX, y, right, y);
    }
    // The staff ends with a thin and a thick bar unless the measure says
    // otherwise.
    m_marks.DrawRightBarline(m_measure->GetRight(), m_measureIndex == m_measureCount - 1, right, m_staffTop);
    m_marks.DrawEnding(*m_measure, m_measureX, right, m_staffTop);
}

void ScoreRenderer::VisitMeasure(MeasureScoreElement* measure)
{
    const int lineSpace = LineSpace();
    const int perLine = MeasuresPerLine();
    m_remainingWidth = m_measureWidth;
    m_measure = measure;
    if (m_page > 1 && m_lineIndex == 0)
        StartLine(m_page);

    ScanMeasure(measure);
    m_slots = measure->GetChildCount() + m_content.tuplets;
    const int column = m_measureIndex % perLine;
    if (column == 0)
        ++m_lineSerial;
    m_measureX = m_lineLeft + column * m_measureWidth;
    m_staffTop = m_lineTop + m_lineIndex * (lineSpace * 10 + 100);
    DrawStaffLines(m_measureX + m_measureWidth);

    // Every line but the staff's first starts with the clef in force again.
    // It stands before the measure's own slots, like a clef of the measure.
    m_courtesyClef = !m_staffStart && column == 0;
    m_cursorX = m_measureX;
    DrawMeasureClef();
    const int clefEnd = m_cursorX;
    DrawMeasureKeys();
    DrawMeasureMeters();
    DrawLeftBarline();
    m_remainingWidth -= m_cursorX - m_measureX;

    // The writing tool finds the staff from this box: y and height are
    // exactly these.
    measure->GetAppearance()->SetRect(wxRect(clefEnd, m_staffTop + 100 - lineSpace * 5,
                                             m_measureWidth - (clefEnd - m_measureX), lineSpace * 10 - 100));
    m_slot = m_slots > 0 ? m_remainingWidth / m_slots : 0;
    m_cursorX += m_slot / 2;

    measure->SetClef(m_clefInForce);
    measure->SetKey(m_keyInForce);
    measure->SetMeter(m_meterInForce);
    VisitChildren(measure);

    ++m_measureIndex;
    m_staffStart = false;
    if (column == perLine - 1) {
        ++m_lineIndex;
        if (!LineFits())
            m_lineIndex = 0;
    }
}
