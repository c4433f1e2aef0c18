/*
 * Walks a measure once, keeping a map of the latest accidental at each step and octave. What the
 * map holds when a note is reached is stored for that note, and Before only looks it up.
 */
#include "model/MeasureAccidentals.h"

#include "model/ChordScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/NoteScoreElement.h"
#include "model/TupletScoreElement.h"

namespace {

// One staff position of one octave: the step's letter and the octave.
std::uint64_t PositionKey(const NoteScoreElement* note)
{
    // The step sits above the 32 bits of the octave; the unsigned cast keeps a negative octave
    // from spreading into it.
    return static_cast<std::uint64_t>(static_cast<unsigned char>(note->GetStep())) << 32 |
           static_cast<std::uint32_t>(note->GetOctave());
}

} // namespace

MeasureAccidentals::MeasureAccidentals(const MeasureScoreElement* measure) : m_measure(measure)
{
    std::unordered_map<std::uint64_t, NoteAccidentScoreElement*> inForce;
    if (measure)
        Walk(measure, inForce);
}

void MeasureAccidentals::Walk(const ScoreElement* container, std::unordered_map<std::uint64_t, NoteAccidentScoreElement*>& inForce)
{
    for (int i = 0; ScoreElement* child = container->GetChild(i); ++i) {
        if (auto* note = dynamic_cast<const NoteScoreElement*>(child)) {
            const std::uint64_t key = PositionKey(note);
            // Looked up before the note's own accidental is recorded, so a note never finds
            // itself: in F sharp, F, F natural of one octave, the third finds the sharp.
            const auto found = inForce.find(key);
            if (found != inForce.end())
                m_before.emplace(note, found->second);
            if (NoteAccidentScoreElement* accident = note->GetAccident())
                inForce[key] = accident;
        } else if (dynamic_cast<const ChordScoreElement*>(child) || dynamic_cast<const TupletScoreElement*>(child)) {
            // The same map is passed down, so an accidental inside a chord or tuplet also counts
            // for the notes after it.
            Walk(child, inForce);
        }
    }
}

NoteAccidentScoreElement* MeasureAccidentals::Before(const NoteScoreElement* note) const
{
    const auto found = m_before.find(note);
    return found == m_before.end() ? nullptr : found->second;
}
