/*
 * Works out how many staff steps notes are drawn away from their sounding pitch. Build goes
 * through each staff with one StaffWalk, which carries the open lines from measure to measure,
 * while Walk records the shifted notes in m_steps. Drawing code asks ShownOctaveSteps, which
 * answers from the object last given to SetShownOctaveShifts. Notes are keyed by address, so the
 * table holds only as long as the notes and their lines stay as they were at Build.
 */
#include "model/OctaveShift.h"

#include "model/ChordScoreElement.h"
#include "model/ElementKind.h"
#include "model/MeasureScoreElement.h"
#include "model/NoteScoreElement.h"
#include "model/SpanLineEnds.h"
#include "model/StaffScoreElement.h"
#include "model/Traversal.h"
#include "model/TupletScoreElement.h"

namespace {

// Borrowed, not owned: the object must stay alive until another pointer or nullptr is set.
const OctaveShifts* g_shown = nullptr;

// Steps a start shows its notes moved: "down" (8va) lowers them on the
// staff, "up" (8vb) raises them.
int StepsOfStart(const NoteSpanLine& line)
{
    // An octave is seven diatonic steps, so a Down line of two octaves gives -14.
    const int steps = 7 * line.Octaves();
    return line.type == SpanLineType::Down ? -steps : steps;
}

} // namespace

// The lines open at one point of a staff, in the order they started. Shifts do not add up: with -7
// and then -14 open, Steps gives -14, and -7 again once the second line stops.
struct OctaveShifts::StaffWalk {
    std::vector<std::pair<int, int>> open; // (number, steps)

    int Steps() const { return open.empty() ? 0 : open.back().second; }
    void Apply(const NoteSpanLine& line)
    {
        if (line.kind != SpanLineKind::OctaveShift || line.type == SpanLineType::Continue)
            return;
        // A start whose number is already open replaces the older line; a stop with no open line
        // of its number changes nothing.
        for (auto it = open.begin(); it != open.end(); ++it)
            if (it->first == line.number) {
                open.erase(it);
                break;
            }
        if (line.IsStart())
            open.emplace_back(line.number, StepsOfStart(line));
    }
};

void OctaveShifts::Build(const std::vector<StaffScoreElement*>& staves, const LinesIn& linesIn)
{
    m_steps.clear();
    for (std::size_t s = 0; s < staves.size(); ++s) {
        // A fresh walk for each staff keeps an unstopped line from shifting the next staff.
        StaffWalk walk;
        for (int i = 0; i < staves[s]->GetChildCount(); ++i) {
            ScoreElement* child = staves[s]->GetChild(i);
            if (KindOf(child) != ElementKind::Measure)
                continue;
            auto* measure = static_cast<MeasureScoreElement*>(child);
            // A measure without octave lines may be skipped only while none is open, since a line
            // begun earlier still shifts its notes.
            if (walk.open.empty() && !linesIn(s, i, measure))
                continue;
            Walk(measure, walk);
        }
    }
}

namespace {

bool HoldsOctaveLines(const ScoreElement* parent)
{
    for (int i = 0; i < parent->GetChildCount(); ++i) {
        const ScoreElement* element = parent->GetChild(i);
        if (const auto* timed = dynamic_cast<const TimeSpanningScoreElement*>(element)) {
            for (const NoteSpanLine& line : timed->GetMarks().Lines())
                if (line.kind == SpanLineKind::OctaveShift)
                    return true;
        } else if (HoldsOctaveLines(element)) {
            // Into chords and tuplets.
            return true;
        }
    }
    return false;
}

} // namespace

bool HasOctaveLines(const MeasureScoreElement* measure)
{
    return HoldsOctaveLines(measure);
}

void OctaveShifts::Walk(ScoreElement* parent, StaffWalk& walk)
{
    ForEachChildForward(parent, [&](ScoreElement* element) {
        auto* timed = dynamic_cast<TimeSpanningScoreElement*>(element);
        if (!timed) {
            if (dynamic_cast<ChordScoreElement*>(element) || dynamic_cast<TupletScoreElement*>(element))
                Walk(element, walk);
            return;
        }
        // A note takes the shift in force after the lines before it; what
        // stands after it (at its measure's end) acts after it.
        const std::vector<NoteSpanLine>& lines = timed->GetMarks().Lines();
        // Lines passed over here are applied by the second loop, after the note has taken its
        // shift.
        for (const NoteSpanLine& line : lines)
            if (!line.afterElement && !StopsOnItsStart(line, lines))
                walk.Apply(line);
        // Only nonzero shifts are stored, and StepsOf reads a missing note as 0. Rests can open or
        // close lines but get no entry.
        if (walk.Steps() != 0)
            if (auto* note = dynamic_cast<NoteScoreElement*>(timed))
                m_steps[note] = walk.Steps();
        for (const NoteSpanLine& line : lines)
            if (line.afterElement || StopsOnItsStart(line, lines))
                walk.Apply(line);
    });
}

int OctaveShifts::StepsOf(const NoteScoreElement* note) const
{
    if (m_steps.empty())
        return 0;
    const auto found = m_steps.find(note);
    return found == m_steps.end() ? 0 : found->second;
}

void SetShownOctaveShifts(const OctaveShifts* shifts)
{
    g_shown = shifts;
}

int ShownOctaveSteps(const NoteScoreElement* note)
{
    return g_shown ? g_shown->StepsOf(note) : 0;
}
