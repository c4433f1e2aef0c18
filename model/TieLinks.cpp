/*
 * Pairs the tie ends of a staff in one walk in reading order. Each stop takes the latest waiting
 * start of its pitch, and each start then joins the waiting list. LinkTies picks the staff to walk
 * and uses a new StaffTies for each, so no start is carried from one staff to another.
 */
#include "model/TieLinks.h"

#include <iterator>
#include <vector>

#include "model/ElementKind.h"
#include "model/NoteScoreElement.h"
#include "model/PitchRules.h"
#include "model/TieScoreElement.h"

namespace {

class StaffTies {
public:
    void Walk(ScoreElement* container)
    {
        for (int i = 0; ScoreElement* child = container->GetChild(i); ++i) {
            switch (KindOf(child)) {
            case ElementKind::Note: Event(child, true); break;
            case ElementKind::Chord: Event(child, false); break;
            case ElementKind::Measure:
            case ElementKind::Tuplet: Walk(child); break;
            default: break;
            }
        }
    }

private:
    struct End {
        TieScoreElement* tie;
        const NoteScoreElement* note;
    };

    // A note, or a chord's notes sounding together: their stops meet
    // starts of earlier notes, then their starts wait.
    void Event(ScoreElement* event, bool single)
    {
        m_ends.clear();
        if (single)
            CollectEnds(static_cast<NoteScoreElement*>(event));
        else
            for (int i = 0; ScoreElement* child = event->GetChild(i); ++i)
                if (KindOf(child) == ElementKind::Note)
                    CollectEnds(static_cast<NoteScoreElement*>(child));
        // Stops go before starts, so a note in the middle of a chain, with a stop and a start, is
        // tied to the earlier note and not to itself.
        for (const End& end : m_ends)
            if (!end.tie->IsStart())
                end.tie->SetPartner(TakeWaiting(end.note));
        for (const End& end : m_ends)
            if (end.tie->IsStart()) {
                // Drops the link from an earlier run; if no stop takes this start, it stays
                // without a partner.
                end.tie->SetPartner(nullptr);
                m_waiting.push_back(end);
            }
    }

    void CollectEnds(const NoteScoreElement* note)
    {
        for (int i = 0; ScoreElement* child = note->GetChild(i); ++i)
            if (KindOf(child) == ElementKind::Tie)
                m_ends.push_back(End{static_cast<TieScoreElement*>(child), note});
    }

    TieScoreElement* TakeWaiting(const NoteScoreElement* note)
    {
        for (auto it = m_waiting.rbegin(); it != m_waiting.rend(); ++it) {
            if (SamePitch(it->note, note)) {
                TieScoreElement* start = it->tie;
                // A reverse iterator's base() points one past its element, so it is advanced first
                // to erase the element just matched. Taking it out keeps a second stop from
                // claiming the same start.
                m_waiting.erase(std::next(it).base());
                return start;
            }
        }
        return nullptr;
    }

    std::vector<End> m_waiting;
    std::vector<End> m_ends;
};

} // namespace

void LinkTies(ScoreElement* element)
{
    if (!element)
        return;
    switch (KindOf(element)) {
    case ElementKind::Measure:
        // A measure of a staff links with its staff; a lone one by itself.
        if (element->GetParent() && KindOf(element->GetParent()) == ElementKind::Staff)
            LinkTies(element->GetParent());
        else
            StaffTies().Walk(element);
        break;
    case ElementKind::Staff: StaffTies().Walk(element); break;
    case ElementKind::Document:
        for (int i = 0; ScoreElement* child = element->GetChild(i); ++i)
            LinkTies(child);
        break;
    default: break;
    }
}
