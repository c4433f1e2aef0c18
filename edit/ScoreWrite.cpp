// The writer's walk to the measure under the click, the staff position of
// the click, and the handling of the written element's fate.
#include "edit/ScoreWrite.h"

#include "edit/HitTest.h"
#include "model/Appearance.h"
#include "model/ClefScoreElement.h"
#include "model/ConcertPitch.h"
#include "model/DocumentScoreElement.h"
#include "model/ElementRelease.h"
#include "model/MeasureScoreElement.h"
#include "model/ScoreCodes.h"
#include "model/StaffGeometry.h"
#include "model/StaffScoreElement.h"
#include "model/TieLinks.h"
#include "model/TieScoreElement.h"
#include "model/Traversal.h"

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
    // A staff shown at sounding pitch is written at the pitch that sounds
    // as the place clicked.
    m_staffPosition = StaffGeometry::PositionAt(e->GetAppearance()->GetRect(), ReferencePoint().y) - ShownPositionShift(e);
    if (dynamic_cast<TieScoreElement*>(m_element)) {
        WriteTies();
        // New ends: the staff's ties pair anew. Every other write only
        // takes ends out with their partners, which keeps the links the
        // rule gives (LinkTies).
        LinkTies(e);
        // The tie element only marks the request.
        DestroyDetached(m_element);
        m_element = nullptr;
        return;
    }
    m_element->Accept(*this);
}

