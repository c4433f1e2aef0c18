#include "musicxml/ImportStems.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "model/BeamStems.h"
#include "model/ChordScoreElement.h"
#include "model/ClefScoreElement.h"
#include "model/ElementKind.h"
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
        // One dispatch per element names its kind (a chain of casts took
        // a good part of a large import).
        ForEachChildForward(parent, [this](ScoreElement* child) {
            switch (KindOf(child)) {
            case ElementKind::Clef: m_clef = static_cast<ClefScoreElement*>(child); break;
            case ElementKind::Chord: Chord(static_cast<ChordScoreElement*>(child)); break;
            case ElementKind::Note: {
                auto* note = static_cast<NoteScoreElement*>(child);
                if (Wanted(note))
                    note->SetStem(Shared(note) ? StemForVoice(VoiceOf(note))
                                               : StemForNote(note->GetType(), StaffPositionOf(note, m_clef)));
                break;
            }
            case ElementKind::Measure:
                m_overlap = std::make_unique<VoiceOverlap>(static_cast<MeasureScoreElement*>(child));
                Walk(child);
                m_overlap.reset();
                break;
            case ElementKind::Rest: break; // its dots and ties hold no notes
            default:
                if (child->GetChildCount() > 0)
                    Walk(child);
                break;
            }
        });
    }

private:
    void Chord(ChordScoreElement* chord)
    {
        std::vector<int> positions;
        int type = DURATION_QUARTER;
        ForEachChildForward(chord, [&](ScoreElement* child) {
            if (KindOf(child) == ElementKind::Note) {
                const auto* note = static_cast<const NoteScoreElement*>(child);
                positions.push_back(StaffPositionOf(note, m_clef));
                type = note->GetType();
            }
        });
        // Whole notes are left stemless by Give; the chord's direction is
        // judged as for a stemmed chord.
        const int direction = Shared(chord) ? StemForVoice(VoiceOf(chord))
                                            : StemForChord(std::min(type, static_cast<int>(DURATION_HALF)), positions);
        ForEachChildForward(chord, [&](ScoreElement* child) {
            if (KindOf(child) == ElementKind::Note)
                Give(static_cast<NoteScoreElement*>(child), direction);
        });
    }

    // Whether the note gets a stem here: one of a length with a stem that
    // the file gave none.
    bool Wanted(const NoteScoreElement* note) const
    {
        const int type = note->GetType();
        return type >= DURATION_64TH && type < DURATION_WHOLE && m_unstemmed.count(note);
    }

    void Give(NoteScoreElement* note, int direction)
    {
        if (Wanted(note))
            note->SetStem(direction);
    }

    bool Shared(const ScoreElement* event) const { return m_overlap && m_overlap->IsShared(event); }

    const std::unordered_set<const NoteScoreElement*>& m_unstemmed;
    const ClefScoreElement* m_clef = nullptr;
    std::unique_ptr<VoiceOverlap> m_overlap;
};

} // namespace

void ChooseMissingStems(StaffScoreElement* staff, const std::unordered_set<const NoteScoreElement*>& unstemmed,
                        bool fileHasBeams)
{
    if (!staff || unstemmed.empty())
        return;
    StemChooser(unstemmed).Walk(staff);
    if (!fileHasBeams)
        return;
    // The notes of a group the file beams go one way: the way its given
    // stems agree on, else the way its farthest head asks for.
    ForEachBeamedGroup(staff, [&unstemmed](const std::vector<ScoreElement*>& group, const ClefScoreElement* clef) {
        AgreeBeamStems(group, clef, [&unstemmed](const NoteScoreElement* note) { return unstemmed.count(note) > 0; });
    });
}
