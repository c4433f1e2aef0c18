#include "model/TieLinks.h"

#include <iterator>
#include <vector>

#include "model/ChordScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/NoteScoreElement.h"
#include "model/PitchRules.h"
#include "model/StaffScoreElement.h"
#include "model/TieScoreElement.h"

namespace {

class StaffTies {
public:
    void Walk(ScoreElement* container)
    {
        for (int i = 0; ScoreElement* child = container->GetChild(i); ++i) {
            if (auto* note = dynamic_cast<NoteScoreElement*>(child)) {
                Event(note);
            } else if (dynamic_cast<ChordScoreElement*>(child)) {
                Event(child);
            } else if (!dynamic_cast<TimeSpanningScoreElement*>(child)) {
                Walk(child);
            }
        }
    }

private:
    // A note, or a chord's notes sounding together: their stops meet
    // starts of earlier notes, then their starts wait.
    void Event(ScoreElement* event)
    {
        notes.clear();
        if (auto* note = dynamic_cast<NoteScoreElement*>(event))
            notes.push_back(note);
        else
            for (int i = 0; ScoreElement* child = event->GetChild(i); ++i)
                if (auto* member = dynamic_cast<NoteScoreElement*>(child))
                    notes.push_back(member);
        for (NoteScoreElement* note : notes)
            for (int i = 0; ScoreElement* child = note->GetChild(i); ++i)
                if (auto* tie = dynamic_cast<TieScoreElement*>(child))
                    if (!tie->IsStart())
                        tie->SetPartner(TakeWaiting(note));
        for (NoteScoreElement* note : notes)
            for (int i = 0; ScoreElement* child = note->GetChild(i); ++i)
                if (auto* tie = dynamic_cast<TieScoreElement*>(child))
                    if (tie->IsStart()) {
                        tie->SetPartner(nullptr);
                        waiting.push_back(Waiting{tie, note});
                    }
    }

    TieScoreElement* TakeWaiting(const NoteScoreElement* note)
    {
        for (auto it = waiting.rbegin(); it != waiting.rend(); ++it) {
            if (SamePitch(it->note, note)) {
                TieScoreElement* start = it->tie;
                waiting.erase(std::next(it).base());
                return start;
            }
        }
        return nullptr;
    }

    struct Waiting {
        TieScoreElement* tie;
        const NoteScoreElement* note;
    };
    std::vector<Waiting> waiting;
    std::vector<NoteScoreElement*> notes;
};

} // namespace

void LinkTies(ScoreElement* element)
{
    if (!element || dynamic_cast<TimeSpanningScoreElement*>(element))
        return;
    if (auto* measure = dynamic_cast<MeasureScoreElement*>(element)) {
        // A measure of a staff links with its staff; a lone one by itself.
        if (dynamic_cast<StaffScoreElement*>(measure->GetParent()))
            LinkTies(measure->GetParent());
        else
            StaffTies().Walk(measure);
        return;
    }
    if (dynamic_cast<StaffScoreElement*>(element)) {
        StaffTies().Walk(element);
        return;
    }
    for (int i = 0; ScoreElement* child = element->GetChild(i); ++i)
        LinkTies(child);
}
