#include "musicxml/ImportStems.h"

#include <cstdlib>

#include "model/ChordScoreElement.h"
#include "model/ClefScoreElement.h"
#include "model/NoteScoreElement.h"
#include "model/PitchRules.h"
#include "model/ScoreCodes.h"
#include "model/StaffScoreElement.h"
#include "model/Traversal.h"

namespace {

const int kMiddleLine = 4;

class StemChooser {
public:
    explicit StemChooser(const std::unordered_set<const NoteScoreElement*>& unstemmed) : m_unstemmed(unstemmed) {}

    // Walks measures, triplets and chords in reading order, following the
    // clef changes on the way.
    void Walk(ScoreElement* parent)
    {
        ForEachChildForward(parent, [this](ScoreElement* child) {
            if (auto* clef = dynamic_cast<ClefScoreElement*>(child))
                m_clef = clef;
            else if (auto* chord = dynamic_cast<ChordScoreElement*>(child))
                Chord(chord);
            else if (auto* note = dynamic_cast<NoteScoreElement*>(child))
                Give(note, DirectionFor(StaffPositionOf(note, m_clef)));
            else if (child->GetChildCount() > 0 && !dynamic_cast<TimeSpanningScoreElement*>(child))
                Walk(child);
        });
    }

private:
    static int DirectionFor(int position) { return position >= kMiddleLine ? STEM_DOWN : STEM_UP; }

    void Chord(ChordScoreElement* chord)
    {
        int farthest = kMiddleLine;
        ForEachChildForward(chord, [&](ScoreElement* child) {
            if (auto* note = dynamic_cast<NoteScoreElement*>(child)) {
                // Of two members as far from the middle line, the upper decides.
                const int position = StaffPositionOf(note, m_clef);
                const int distance = std::abs(position - kMiddleLine);
                const int best = std::abs(farthest - kMiddleLine);
                if (distance > best || (distance == best && position > farthest))
                    farthest = position;
            }
        });
        const int direction = DirectionFor(farthest);
        ForEachChildForward(chord, [&](ScoreElement* child) {
            if (auto* note = dynamic_cast<NoteScoreElement*>(child))
                Give(note, direction);
        });
    }

    void Give(NoteScoreElement* note, int direction)
    {
        const int type = note->GetType();
        if (type >= DURATION_64TH && type < DURATION_WHOLE && m_unstemmed.count(note))
            note->SetStem(direction);
    }

    const std::unordered_set<const NoteScoreElement*>& m_unstemmed;
    const ClefScoreElement* m_clef = nullptr;
};

} // namespace

void ChooseMissingStems(StaffScoreElement* staff, const std::unordered_set<const NoteScoreElement*>& unstemmed)
{
    if (staff && !unstemmed.empty())
        StemChooser(unstemmed).Walk(staff);
}
