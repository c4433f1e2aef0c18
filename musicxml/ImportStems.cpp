#include "musicxml/ImportStems.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "model/BeamStems.h"
#include "model/ChordScoreElement.h"
#include "model/ClefScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/NoteScoreElement.h"
#include "model/PitchRules.h"
#include "model/ScoreCodes.h"
#include "model/StaffScoreElement.h"
#include "model/StemRules.h"
#include "model/Traversal.h"
#include "model/VoiceMember.h"
#include "model/VoiceOverlap.h"

namespace {

class StemChooser {
public:
    explicit StemChooser(const std::unordered_set<const NoteScoreElement*>& unstemmed) : m_unstemmed(unstemmed) {}

    // Walks measures, triplets and chords in reading order, following the
    // clef changes on the way. Where another voice sounds at the same time
    // the voice decides the stem, elsewhere the heads' place.
    void Walk(ScoreElement* parent)
    {
        ForEachChildForward(parent, [this](ScoreElement* child) {
            if (auto* clef = dynamic_cast<ClefScoreElement*>(child))
                m_clef = clef;
            else if (auto* chord = dynamic_cast<ChordScoreElement*>(child))
                Chord(chord);
            else if (auto* note = dynamic_cast<NoteScoreElement*>(child))
                Give(note, Shared(note) ? StemForVoice(VoiceOf(note))
                                        : StemForNote(note->GetType(), StaffPositionOf(note, m_clef)));
            else if (auto* measure = dynamic_cast<MeasureScoreElement*>(child)) {
                m_overlap = std::make_unique<VoiceOverlap>(measure);
                Walk(child);
                m_overlap.reset();
            } else if (child->GetChildCount() > 0 && !dynamic_cast<TimeSpanningScoreElement*>(child))
                Walk(child);
        });
    }

private:
    void Chord(ChordScoreElement* chord)
    {
        std::vector<int> positions;
        int type = DURATION_QUARTER;
        ForEachChildForward(chord, [&](ScoreElement* child) {
            if (auto* note = dynamic_cast<NoteScoreElement*>(child)) {
                positions.push_back(StaffPositionOf(note, m_clef));
                type = note->GetType();
            }
        });
        // Whole notes are left stemless by Give; the chord's direction is
        // judged as for a stemmed chord.
        const int direction = Shared(chord) ? StemForVoice(VoiceOf(chord))
                                            : StemForChord(std::min(type, static_cast<int>(DURATION_HALF)), positions);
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

    bool Shared(const ScoreElement* event) const { return m_overlap && m_overlap->IsShared(event); }

    const std::unordered_set<const NoteScoreElement*>& m_unstemmed;
    const ClefScoreElement* m_clef = nullptr;
    std::unique_ptr<VoiceOverlap> m_overlap;
};

} // namespace

void ChooseMissingStems(StaffScoreElement* staff, const std::unordered_set<const NoteScoreElement*>& unstemmed)
{
    if (!staff || unstemmed.empty())
        return;
    StemChooser(unstemmed).Walk(staff);
    // The notes of a group the file beams go one way: the way its given
    // stems agree on, else the way its farthest head asks for.
    ForEachBeamedGroup(staff, [&unstemmed](const std::vector<ScoreElement*>& group) {
        AgreeBeamStems(group, [&unstemmed](const NoteScoreElement* note) { return unstemmed.count(note) > 0; });
    });
}
