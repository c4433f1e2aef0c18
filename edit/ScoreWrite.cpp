// The writer's walk to the measure under the click, the staff position of
// the click, and the handling of the written element's fate.
#include "edit/ScoreWrite.h"

#include "edit/HitTest.h"
#include "model/Appearance.h"
#include "model/ClefScoreElement.h"
#include "model/DocumentScoreElement.h"
#include "model/ElementRelease.h"
#include "model/MeasureScoreElement.h"
#include "model/ScoreCodes.h"
#include "model/StaffScoreElement.h"
#include "model/TieScoreElement.h"
#include "model/Traversal.h"

namespace {

// Integer division rounding up, for any sign of the numerator.
long long CeilDiv(long long numerator, long long denominator)
{
    return numerator >= 0 ? (numerator + denominator - 1) / denominator : -((-numerator) / denominator);
}

} // namespace

ScoreWrite::ScoreWrite()
    : m_root(nullptr), m_point(wxDefaultPosition), m_rect(wxDefaultPosition, wxDefaultSize), m_measure(nullptr),
      m_element(nullptr), m_staffPosition(0)
{
}

DocumentScoreElement* ScoreWrite::Root()
{
    if (!m_root)
        m_root = DocumentScoreElement::GetInstance();
    return m_root;
}

void ScoreWrite::Write(int x, int y, ScoreElement* element)
{
    m_point = wxPoint(x, y);
    Run(element);
}

void ScoreWrite::WriteRect(const wxRect& rect, ScoreElement* element)
{
    m_point = wxDefaultPosition;
    m_rect = rect;
    Run(element);
}

void ScoreWrite::Run(ScoreElement* element)
{
    if (!element || element->GetParent() || dynamic_cast<DocumentScoreElement*>(element))
        return;
    m_element = element;
    Root()->Accept(*this);
    // Still held: the element reached no measure, or no rule placed it.
    if (m_element && !m_element->GetParent())
        DestroyDetached(m_element);
    m_element = nullptr;
    m_measure = nullptr;
}

wxPoint ScoreWrite::ReferencePoint() const
{
    return m_point == wxDefaultPosition ? m_rect.GetTopLeft() : m_point;
}

int ScoreWrite::StaffPositionAt(const wxRect& box, int y)
{
    // In quarter units the bottom line lies at 4 * box.y + 2 * (height +
    // 100); position p is centred 50 quarters higher per step and its band
    // reaches 25 quarters up (included) and down (excluded) from there.
    const long long bottomLine = 4LL * box.y + 2LL * box.height + 200;
    const long long position = CeilDiv(bottomLine - 4LL * y - 25, 50);
    if (position > 1000000)
        return 1000000;
    if (position < -1000000)
        return -1000000;
    return static_cast<int>(position);
}

void ScoreWrite::VisitDocument(DocumentScoreElement* e)
{
    ForEachChildForward(e, [this](ScoreElement* staff) {
        // Once placed or destroyed, the element is not written again.
        if (m_element && !m_element->GetParent())
            staff->Accept(*this);
    });
}

void ScoreWrite::VisitStaff(StaffScoreElement* e)
{
    if (IsWritten(e))
        return;
    const wxPoint reference = ReferencePoint();
    MeasureScoreElement* target = nullptr;
    ForEachChildForward(e, [&target, &reference](ScoreElement* child) {
        auto* measure = dynamic_cast<MeasureScoreElement*>(child);
        if (!target && measure && ElementContains(measure, reference))
            target = measure;
    });
    if (target)
        target->Accept(*this);
}

void ScoreWrite::VisitMeasure(MeasureScoreElement* e)
{
    if (IsWritten(e) || !m_element)
        return;
    m_measure = e;
    m_staffPosition = StaffPositionAt(e->GetAppearance()->GetRect(), ReferencePoint().y);
    if (dynamic_cast<TieScoreElement*>(m_element)) {
        WriteTies();
        // The tie element only marks the request.
        DestroyDetached(m_element);
        m_element = nullptr;
        return;
    }
    m_element->Accept(*this);
}

void ScoreWrite::VisitTie(TieScoreElement* /*e*/)
{
    // A tie only arrives as the marker of a rectangle write (VisitMeasure).
}

void ScoreWrite::VisitChord(ChordScoreElement* /*e*/)
{
    // No tool writes a chord: chords grow from notes written onto notes.
}
