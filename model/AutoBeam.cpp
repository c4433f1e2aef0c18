/*
 * Groups the short notes of a measure into beams by its time signature and writes the beam marks
 * onto the notes. BeamRuleOf turns the signature into a BeamRule, BeamEventsOf flattens the
 * measure into timed events, and MeasureBeamer walks these, keeping one open group per voice. A
 * group that closes with two or more events gets its marks from GroupMarks; a single one has its
 * marks cleared. Events whose beams are not automatic keep them and end the group. The staff walk
 * carries clef and meter from measure to measure, while the single-measure call looks them up.
 */
#include "model/AutoBeam.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

#include "model/BeamStems.h"
#include "model/Beams.h"
#include "model/ChordScoreElement.h"
#include "model/ClefScoreElement.h"
#include "model/DocumentScoreElement.h"
#include "model/ElementKind.h"
#include "model/MeasureScoreElement.h"
#include "model/MeterScoreElement.h"
#include "model/MusicalTime.h"
#include "model/NoteScoreElement.h"
#include "model/RestScoreElement.h"
#include "model/ScoreCodes.h"
#include "model/SignaturesInForce.h"
#include "model/StaffScoreElement.h"
#include "model/Traversal.h"
#include "model/TupletScoreElement.h"
#include "model/VoiceMember.h"

namespace {

// What a walk keeps per voice: a measure rarely holds more than a few, so a
// short list searched in order.
template <class T>
T& OfVoice(std::vector<std::pair<int, T>>& entries, int voice, const T& start)
{
    for (auto& entry : entries)
        if (entry.first == voice)
            return entry.second;
    // Adding an entry may move the others, so a reference answered earlier must not be used after
    // a call that adds a voice to the same list.
    entries.emplace_back(voice, start);
    return entries.back().second;
}

std::vector<Fraction> Repeat(const Fraction& group, int count)
{
    // A count below 1 still gives one group, so the list is never empty.
    return std::vector<Fraction>(static_cast<size_t>(std::max(count, 1)), group);
}

using Event = BeamEvent;

} // namespace

void SetBeamMarks(ScoreElement* element, const BeamMarks& marks)
{
    // Notes and rests carry marks themselves; for a chord, each of its notes gets the same marks.
    const ElementKind kind = KindOf(element);
    if (kind == ElementKind::Note || kind == ElementKind::Rest) {
        static_cast<TimeSpanningScoreElement*>(element)->SetBeams(marks);
        return;
    }
    ForEachChildForward(element, [&marks](ScoreElement* child) {
        if (auto* note = dynamic_cast<NoteScoreElement*>(child))
            note->SetBeams(marks);
    });
}

namespace {

// Walks a measure (or a tuplet) in order, each voice on its own time. It
// looks at every event of the score in every edit's step: one kind test per
// child.
void Collect(ScoreElement* container, Fraction onset, const ScoreElement* tuplet, int voice,
             const ClefScoreElement*& clef, std::vector<Event>& events)
{
    // Onsets per voice matter only at measure level. Within a tuplet the members follow one
    // another on `onset`, which is a copy, so the caller's time does not move.
    std::vector<std::pair<int, Fraction>> onsets;
    ForEachChildForward(container, [&](ScoreElement* child) {
        const ElementKind kind = KindOf(child);
        if (kind == ElementKind::Clef) {
            // The clef is a reference shared with the nested calls, so a change inside a tuplet
            // also holds for the events after it.
            clef = static_cast<ClefScoreElement*>(child);
            return;
        }
        int own = voice;
        TimeSpanningScoreElement* holder = nullptr;
        switch (kind) {
        case ElementKind::Note:
        case ElementKind::Rest:
            holder = static_cast<TimeSpanningScoreElement*>(child);
            own = holder->GetVoice();
            break;
        case ElementKind::Chord:
            // The chord's first note speaks for it in duration, grace and beams. A chord without
            // notes has no holder: it gives no event, but its length still counts.
            holder = FirstChildOfType<NoteScoreElement>(child);
            own = static_cast<ChordScoreElement*>(child)->GetVoice();
            break;
        case ElementKind::Tuplet:
            own = static_cast<TupletScoreElement*>(child)->GetVoice();
            break;
        default:
            return; // takes no time
        }
        // Members follow the voice of their tuplet, whatever voice they carry.
        if (tuplet)
            own = voice;
        // The reference stays good through the recursion below, because the nested call fills a
        // list of its own.
        Fraction& at = tuplet ? onset : OfVoice(onsets, own, onset);
        const Fraction length = LengthOf(child);
        if (kind == ElementKind::Tuplet) {
            Collect(child, at, child, own, clef, events);
        } else if (holder && !holder->GetGrace().grace) {
            // Grace notes keep the beams they were given, outside the
            // beat's groups.
            Event event;
            event.element = child;
            event.onset = at;
            event.length = length;
            event.tuplet = tuplet;
            event.voice = own;
            event.clef = clef;
            // A rest gets level 0 whatever its length, so it always breaks a beam.
            event.levels = kind == ElementKind::Rest ? 0 : BeamLevelsOf(holder->GetWrittenType());
            event.automatic = holder->GetBeams().IsAutomatic();
            events.push_back(event);
        }
        at += length;
    });
}

// Index of the span of `spans` (consecutive lengths from 0) holding `time`.
int SpanIndex(const std::vector<Fraction>& spans, const Fraction& time)
{
    // A span holds its start but not its end. With spans 1/2 and 1/2, time 3/8 gives 0 and 1/2
    // gives 1. Times at or past the end all give the number of spans, so they count as one further
    // span.
    Fraction end;
    for (size_t i = 0; i < spans.size(); ++i) {
        end += spans[i];
        if (time < end)
            return static_cast<int>(i);
    }
    return static_cast<int>(spans.size());
}

int StepIndex(const Fraction& step, const Fraction& time)
{
    if (!step.IsPositive() || !time.IsValid())
        return 0;
    const Fraction count = time / step;
    // Integer division drops the remainder: time 3/8 with step 1/4 is 3/2, so index 1. A step or
    // time that cannot be used gives 0, which puts everything in one sub-beat.
    return count.IsValid() ? static_cast<int>(count.GetNumerator() / count.GetDenominator()) : 0;
}

// Serves one measure: it refers to the rule and events without copying them, so both must outlive
// it.
class MeasureBeamer {
public:
    MeasureBeamer(const BeamRule& rule, std::vector<Event>& events) : m_rule(rule), m_events(events) {}

    void Run()
    {
        // The spans and the voice test look at all events, so both must be settled before the
        // first group closes.
        m_spans = Spans();
        for (const Event& event : m_events)
            m_amongVoices = m_amongVoices || event.voice != m_events.front().voice;
        // Each voice beams on its own: the open group of every voice, and
        // the voice's event before the one at hand.
        std::vector<std::pair<int, std::vector<size_t>>> groups;
        std::vector<std::pair<int, size_t>> previous;
        // An index past the last event stands for "no event yet" in a voice.
        const size_t none = m_events.size();
        for (size_t i = 0; i < m_events.size(); ++i) {
            const Event& event = m_events[i];
            std::vector<size_t>& group = OfVoice(groups, event.voice, std::vector<size_t>());
            size_t& before = OfVoice(previous, event.voice, none);
            const bool adjacent = before != none && !group.empty() && group.back() == before;
            before = i;
            // Beams set by hand stay untouched, and notes on either side of them do not join
            // across.
            if (!event.automatic) {
                Close(group);
                continue;
            }
            // Rests and notes of a quarter or longer end the group, and any marks they still carry
            // from an earlier state are cleared.
            if (event.levels == 0) {
                Close(group);
                SetBeamMarks(event.element, BeamMarks());
                continue;
            }
            if (!group.empty() && !Joins(m_events[group.back()], event, adjacent))
                Close(group);
            group.push_back(i);
        }
        // What is still open is closed at the end of the measure, so no group crosses a barline.
        for (auto& entry : groups)
            Close(entry.second);
    }

private:
    // The rule's groups, with a group holding sixteenths or shorter split
    // by the beat when the rule says so.
    std::vector<Fraction> Spans() const
    {
        std::vector<Fraction> spans;
        Fraction start;
        for (const Fraction& group : m_rule.groups) {
            const Fraction end = start + group;
            bool shortNotes = false;
            // Events of every voice count, so sixteenths in one voice split the group for the
            // others too. Tuplet members do not count, as they are grouped by their tuplet.
            for (const Event& event : m_events)
                shortNotes = shortNotes || (!event.tuplet && event.levels >= 2 && event.onset >= start && event.onset < end);
            // In 4/4 a sixteenth in the first half turns groups 1/2, 1/2 into spans 1/4, 1/4, 1/2.
            // The beat must be positive or the loop would not end, and a group must be a whole
            // number of beats or the later spans would shift.
            if (m_rule.splitShortByBeat && shortNotes && m_rule.beat.IsPositive()) {
                for (Fraction at = start; at < end; at += m_rule.beat)
                    spans.push_back(m_rule.beat);
            } else {
                spans.push_back(group);
            }
            start = end;
        }
        return spans;
    }

    bool Joins(const Event& previous, const Event& event, bool adjacent) const
    {
        if (!adjacent)
            return false;
        // Members of the same tuplet join even across a span's edge, and never join a note outside
        // it.
        if (previous.tuplet || event.tuplet)
            return previous.tuplet == event.tuplet;
        return SpanIndex(m_spans, previous.onset) == SpanIndex(m_spans, event.onset);
    }

    int SubBeatOf(const Event& event) const
    {
        // A tuplet's members share one sub-beat: its secondary beams run
        // through.
        return event.tuplet ? -1 : StepIndex(m_rule.subBeat, event.onset);
    }

    void Close(std::vector<size_t>& group)
    {
        // A note left alone may still carry marks from a former group, so they are cleared. An
        // empty group passes through unchanged.
        if (group.size() == 1)
            SetBeamMarks(m_events[group.front()].element, BeamMarks());
        if (group.size() >= 2)
            Beam(group);
        group.clear();
    }

    void Beam(const std::vector<size_t>& group)
    {
        std::vector<int> levels;
        std::vector<int> subBeats;
        for (size_t k : group) {
            levels.push_back(m_events[k].levels);
            subBeats.push_back(SubBeatOf(m_events[k]));
        }
        const std::vector<BeamMarks> marks = GroupMarks(levels, subBeats);
        std::vector<ScoreElement*> elements;
        for (size_t k = 0; k < group.size(); ++k) {
            SetBeamMarks(m_events[group[k]].element, marks[k]);
            elements.push_back(m_events[group[k]].element);
        }
        // The group's stems go one way, on the notes as in the drawing;
        // where other voices sound, the voices' stems stay.
        if (!m_amongVoices)
            AgreeBeamStems(elements, m_events[group.front()].clef);
    }

    const BeamRule& m_rule;
    std::vector<Event>& m_events;
    std::vector<Fraction> m_spans;
    // Set when the measure holds events of more than one voice.
    bool m_amongVoices = false;
};

} // namespace

// Works level by level, level 1 being the eighth beam, and cuts the group into runs of notes that
// have the level. Six sixteenths in 3/8, with sub-beats 0 0 1 1 2 2, get one beam through at level
// 1 and three pairs at level 2. A note alone in its run gets a hook: a dotted eighth and a
// sixteenth in one sub-beat, levels 1 and 2, put a backward hook on the sixteenth.
std::vector<BeamMarks> GroupMarks(const std::vector<int>& levels, const std::vector<int>& subBeats)
{
    const size_t count = levels.size();
    std::vector<BeamMarks> marks(count);
    if (count < 2)
        return marks;
    // Notes without a given sub-beat count as sub-beat 0.
    auto subBeat = [&subBeats](size_t k) { return k < subBeats.size() ? subBeats[k] : 0; };
    for (int level = 1; level <= BEAM_LEVELS; ++level) {
        size_t k = 0;
        while (k < count) {
            if (levels[k] < level) {
                ++k;
                continue;
            }
            size_t end = k + 1;
            // Only the first level runs on across sub-beats; the others break there.
            while (end < count && levels[end] >= level && (level == 1 || subBeat(end) == subBeat(end - 1)))
                ++end;
            if (end - k >= 2) {
                marks[k].Set(level, BEAM_BEGIN);
                for (size_t j = k + 1; j + 1 < end; ++j)
                    marks[j].Set(level, BEAM_CONTINUE);
                marks[end - 1].Set(level, BEAM_END);
            } else {
                // A lone short note points its beamlet into its own beat:
                // forward when it opens the group or its beat.
                const bool opens = k == 0 || subBeat(k - 1) != subBeat(k);
                // The last note has nothing to its right to point to, so its hook goes backward
                // even when it opens a sub-beat.
                const bool closes = k + 1 == count;
                marks[k].Set(level, opens && !closes ? BEAM_FORWARD_HOOK : BEAM_BACKWARD_HOOK);
            }
            k = end;
        }
    }
    return marks;
}

std::vector<BeamEvent> BeamEventsOf(MeasureScoreElement* measure, const ClefScoreElement* clef)
{
    std::vector<BeamEvent> events;
    // `clef` is the one in force as the measure begins. Changes met on the way move only this
    // function's copy of the pointer.
    Collect(measure, Fraction(), nullptr, DEFAULT_VOICE, clef, events);
    return events;
}

BeamRule BeamRuleFor(int beats, int beatType)
{
    // An unusable signature is treated as 4/4, which also keeps zero out of the fraction below.
    if (beats <= 0 || beatType <= 0) {
        beats = 4;
        beatType = 4;
    }
    const Fraction unit = Fraction::Of(1, beatType);
    const Fraction quarter = Fraction::Of(1, 4);
    BeamRule rule;
    // The order of the tests matters: 6/8, 9/8 and 12/8 are taken here, so the odd counts further
    // down never include a larger multiple of three.
    if (beatType >= 8 && beats % 3 == 0 && beats > 3) {
        // Compound time: by the dotted beat.
        rule.groups = Repeat(unit * Fraction::Whole(3), beats / 3);
        rule.subBeat = unit * Fraction::Whole(3);
    } else if (beatType >= 8 && beats == 3) {
        // 3/8: the whole bar, sixteenths broken by the eighth.
        rule.groups = {unit * Fraction::Whole(3)};
        rule.subBeat = unit;
    } else if (beatType >= 8 && beats % 2 == 1) {
        // Additive times: 5 as 3+2, 7 as 2+2+3, and so on.
        if (beats == 5) {
            rule.groups = {unit * Fraction::Whole(3), unit * Fraction::Whole(2)};
        } else {
            // 11/8 gives (11 - 3) / 2 = 4 pairs and a closing three: 2+2+2+2+3.
            rule.groups = Repeat(unit * Fraction::Whole(2), (beats - 3) / 2);
            rule.groups.push_back(unit * Fraction::Whole(3));
        }
        rule.subBeat = unit;
    } else if (beatType >= 8) {
        // 2/8, 4/8...: by the quarter.
        rule.groups = Repeat(unit * Fraction::Whole(2), beats / 2);
        rule.subBeat = unit * Fraction::Whole(2);
    } else if (beatType == 4 && beats == 4) {
        // Eighths by the half bar, never across its middle; shorter notes
        // by the beat.
        rule.groups = Repeat(Fraction::Of(1, 2), 2);
        rule.subBeat = quarter;
        rule.beat = quarter;
        rule.splitShortByBeat = true;
    } else {
        // By the beat; secondary beams broken at the quarter in 2/2 and
        // other long beats.
        rule.groups = Repeat(unit, beats);
        // 3/4 gives three groups of 1/4; 2/2 gives two groups of 1/2 with sub-beats of 1/4.
        rule.subBeat = unit < quarter ? unit : quarter;
    }
    return rule;
}

BeamRule BeamRuleOf(const MeterScoreElement* meter)
{
    if (!meter)
        return BeamRuleFor(4, 4);
    const int beats = meter->GetBeats();
    const int beatType = meter->GetBeatType();
    // An additive numerator groups by its parts, as written.
    std::vector<int> parts;
    int sum = 0;
    const std::string& written = meter->GetBeatParts();
    for (size_t at = 0; at < written.size();) {
        const size_t plus = std::min(written.find('+', at), written.size());
        int part = 0;
        // A character that is not a digit sets the part to beats + 1. That ends the loop and makes
        // the sum miss, so the text is not used. Stopping once a part exceeds beats also keeps
        // long digit strings from overflowing.
        for (size_t k = at; k < plus && part <= beats; ++k)
            part = std::isdigit(static_cast<unsigned char>(written[k])) ? part * 10 + (written[k] - '0') : beats + 1;
        parts.push_back(part);
        sum += part;
        at = plus + 1;
    }
    // The parts count only if they add up to the numerator and none is zero, as the empty one in
    // "3++2" is. With "2+3" over 8 the groups become 2/8 and 3/8, where BeamRuleFor would give 3/8
    // and 2/8.
    const bool additive = parts.size() >= 2 && beatType > 0 && sum == beats &&
                          std::find(parts.begin(), parts.end(), 0) == parts.end();
    if (!additive)
        return BeamRuleFor(beats, beatType);
    const Fraction unit = Fraction::Of(1, beatType);
    BeamRule rule;
    for (int part : parts)
        rule.groups.push_back(unit * Fraction::Whole(part));
    // Eighths and shorter units are their own sub-beat; longer ones are capped at a quarter.
    rule.subBeat = beatType >= 8 ? unit : Fraction::Of(1, 4) < unit ? Fraction::Of(1, 4) : unit;
    return rule;
}

int BeamLevelsOf(int writtenType)
{
    if (writtenType > DURATION_EIGHTH)
        return 0;
    // Shorter values have lower codes: an eighth gives 1 beam and the next code down gives 2, up
    // to BEAM_LEVELS.
    return std::min(BEAM_LEVELS, DURATION_EIGHTH - writtenType + 1);
}

namespace {

void BeamUnder(MeasureScoreElement* measure, const MeterScoreElement* meter, const ClefScoreElement* clef)
{
    const BeamRule rule = BeamRuleOf(meter);
    std::vector<Event> events = BeamEventsOf(measure, clef);
    MeasureBeamer(rule, events).Run();
}

} // namespace

void AutoBeamMeasure(MeasureScoreElement* measure)
{
    BeamUnder(measure, MeterInForce(measure), InForceAtMeasure(measure).clef);
}

void AutoBeamStaff(StaffScoreElement* staff)
{
    // One walk in order: the time signature and clef in force run along.
    SignaturesInForce inForce;
    ForEachChildForward(staff, [&inForce](ScoreElement* child) {
        if (auto* measure = dynamic_cast<MeasureScoreElement*>(child)) {
            // The clef is taken before the step and the meter after it. Collect meets the
            // measure's own clef changes as it walks, so it must start from the clef that held
            // before them.
            const ClefScoreElement* clef = inForce.clef;
            inForce = NextMeasureInForce(inForce, measure);
            BeamUnder(measure, inForce.meter, clef);
        }
    });
}

void AutoBeamScore(DocumentScoreElement* score)
{
    ForEachChildForward(score, [](ScoreElement* child) {
        if (auto* staff = dynamic_cast<StaffScoreElement*>(child))
            AutoBeamStaff(staff);
    });
}
