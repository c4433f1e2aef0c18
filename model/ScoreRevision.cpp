#include "model/ScoreRevision.h"

#include <algorithm>

#include "model/ClefScoreElement.h"
#include "model/DocumentScoreElement.h"
#include "model/ElementKind.h"
#include "model/MeasureScoreElement.h"
#include "model/MeterScoreElement.h"
#include "model/StaffScoreElement.h"

namespace ScoreRevision {

namespace {

std::uint64_t s_next = 0;
std::uint64_t s_structure = 0;
Collection* s_active = nullptr;

void ChangedWidely()
{
    s_structure = Next();
    if (s_active)
        s_active->MarkWide();
}

// Children are asked by a run-time type test, not their kind: a child
// leaving its parent may be one being destroyed.
bool RulesFollowingMeasures(const ScoreElement* element, bool child)
{
    if (!element)
        return false;
    if (child)
        return dynamic_cast<const ClefScoreElement*>(element) || dynamic_cast<const MeterScoreElement*>(element);
    const ElementKind kind = KindOf(element);
    return kind == ElementKind::Clef || kind == ElementKind::Meter;
}

} // namespace

std::uint64_t Next() { return ++s_next; }

std::uint64_t Structure() { return s_structure; }

void Touched(const ScoreElement* element, const ScoreElement* child)
{
    if (!element) {
        ChangedWidely();
        return;
    }
    if (!element->GetParent()) {
        // The score itself (gaining or losing a staff), or an element out
        // of the tree, perhaps still being made, so asked nothing of its
        // own class.
        if (element == DocumentScoreElement::GetInstance() || dynamic_cast<const StaffScoreElement*>(child))
            ChangedWidely();
        return;
    }
    for (const ScoreElement* at = element; at; at = at->GetParent()) {
        const ElementKind kind = KindOf(at);
        if (kind == ElementKind::Measure) {
            auto* measure = const_cast<MeasureScoreElement*>(static_cast<const MeasureScoreElement*>(at));
            measure->TakeRevision(Next());
            if (s_active) {
                s_active->AddMeasure(measure);
                // A clef or time signature rules the measures after its own.
                if (RulesFollowingMeasures(element, false) || RulesFollowingMeasures(child, true))
                    s_active->MarkWide();
            }
            return;
        }
        if (kind == ElementKind::Staff || kind == ElementKind::Document) {
            ChangedWidely();
            return;
        }
    }
    // Out of the tree: what becomes of it is a change of its new parent.
}

Collection::Collection() : m_outer(s_active)
{
    s_active = this;
}

Collection::~Collection()
{
    s_active = m_outer;
}

Collection* Collection::Active() { return s_active; }

void Collection::AddMeasure(MeasureScoreElement* measure)
{
    for (Collection* c = this; c; c = c->m_outer)
        if (std::find(c->m_measures.begin(), c->m_measures.end(), measure) == c->m_measures.end())
            c->m_measures.push_back(measure);
}

void Collection::MarkWide()
{
    for (Collection* c = this; c; c = c->m_outer)
        c->m_wide = true;
}

} // namespace ScoreRevision
