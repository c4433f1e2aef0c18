#include "model/AutoBeam.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <map>

#include "model/BeamStems.h"
#include "model/Beams.h"
#include "model/ChordScoreElement.h"
#include "model/DocumentScoreElement.h"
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

std::vector<Fraction> Repeat(const Fraction& group, int count)
{
    return std::vector<Fraction>(static_cast<size_t>(std::max(count, 1)), group);
}

using Event = BeamEvent;

// The element that carries the event's marks: the note or rest, or a
// chord's first note.
TimeSpanningScoreElement* MarkHolder(ScoreElement* element)
{
    if (auto* event = dynamic_cast<TimeSpanningScoreElement*>(element))
        return event;
    return FirstChildOfType<NoteScoreElement>(element);
}

} // namespace

void SetBeamMarks(ScoreElement* element, const BeamMarks& marks)
{
    if (auto* event = dynamic_cast<TimeSpanningScoreElement*>(element)) {
        event->SetBeams(marks);
        return;
    }
    ForEachChildForward(element, [&marks](ScoreElement* child) {
        if (auto* note = dynamic_cast<NoteScoreElement*>(child))
            note->SetBeams(marks);
    });
}

namespace {

// Walks a measure (or a tuplet) in order, each voice on its own time.
void Collect(ScoreElement* container, Fraction onset, const ScoreElement* tuplet, int voice,
             std::vector<Event>& events)
{
    std::map<int, Fraction> onsets;
    ForEachChildForward(container, [&](ScoreElement* child) {
        const int own = tuplet ? voice : VoiceOf(child);
        Fraction& at = tuplet ? onset : onsets.emplace(own, onset).first->second;
        const bool chord = dynamic_cast<ChordScoreElement*>(child) != nullptr;
        if (dynamic_cast<TupletScoreElement*>(child)) {
            Collect(child, at, child, own, events);
        } else if (chord || dynamic_cast<TimeSpanningScoreElement*>(child)) {
            TimeSpanningScoreElement* holder = MarkHolder(child);
            if (holder) {
                Event event;
                event.element = child;
                event.onset = at;
                event.length = LengthOf(child);
                event.tuplet = tuplet;
                event.voice = own;
                const bool rest = dynamic_cast<RestScoreElement*>(child) != nullptr;
                event.levels = rest ? 0 : BeamLevelsOf(holder->GetWrittenType());
                event.automatic = holder->GetBeams().IsAutomatic();
                events.push_back(event);
            }
        }
        at += LengthOf(child);
    });
}

// Index of the span of `spans` (consecutive lengths from 0) holding `time`.
int SpanIndex(const std::vector<Fraction>& spans, const Fraction& time)
{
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
    return count.IsValid() ? static_cast<int>(count.GetNumerator() / count.GetDenominator()) : 0;
}

class MeasureBeamer {
public:
    MeasureBeamer(const BeamRule& rule, std::vector<Event>& events) : m_rule(rule), m_events(events) {}

    void Run()
    {
        m_spans = Spans();
        // Each voice beams on its own: the open group of every voice, and
        // the voice's event before the one at hand.
        std::map<int, std::vector<size_t>> groups;
        std::map<int, size_t> previous;
        for (size_t i = 0; i < m_events.size(); ++i) {
            const Event& event = m_events[i];
            std::vector<size_t>& group = groups[event.voice];
            const auto before = previous.find(event.voice);
            const bool adjacent = before != previous.end() && !group.empty() && group.back() == before->second;
            previous[event.voice] = i;
            if (!event.automatic) {
                Close(group);
                continue;
            }
            if (event.levels == 0) {
                Close(group);
                SetBeamMarks(event.element, BeamMarks());
                continue;
            }
            if (!group.empty() && !Joins(m_events[group.back()], event, adjacent))
                Close(group);
            group.push_back(i);
        }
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
            for (const Event& event : m_events)
                shortNotes = shortNotes || (!event.tuplet && event.levels >= 2 && event.onset >= start && event.onset < end);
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
        // The group's stems go one way, on the notes as in the drawing.
        AgreeBeamStems(elements);
    }

    const BeamRule& m_rule;
    std::vector<Event>& m_events;
    std::vector<Fraction> m_spans;
};

} // namespace

std::vector<BeamMarks> GroupMarks(const std::vector<int>& levels, const std::vector<int>& subBeats)
{
    const size_t count = levels.size();
    std::vector<BeamMarks> marks(count);
    if (count < 2)
        return marks;
    auto subBeat = [&subBeats](size_t k) { return k < subBeats.size() ? subBeats[k] : 0; };
    for (int level = 1; level <= BEAM_LEVELS; ++level) {
        size_t k = 0;
        while (k < count) {
            if (levels[k] < level) {
                ++k;
                continue;
            }
            size_t end = k + 1;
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
                const bool closes = k + 1 == count;
                marks[k].Set(level, opens && !closes ? BEAM_FORWARD_HOOK : BEAM_BACKWARD_HOOK);
            }
            k = end;
        }
    }
    return marks;
}

std::vector<BeamEvent> BeamEventsOf(MeasureScoreElement* measure)
{
    std::vector<BeamEvent> events;
    Collect(measure, Fraction(), nullptr, DEFAULT_VOICE, events);
    return events;
}

BeamRule BeamRuleFor(int beats, int beatType)
{
    if (beats <= 0 || beatType <= 0) {
        beats = 4;
        beatType = 4;
    }
    const Fraction unit = Fraction::Of(1, beatType);
    const Fraction quarter = Fraction::Of(1, 4);
    BeamRule rule;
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
        for (size_t k = at; k < plus && part <= beats; ++k)
            part = std::isdigit(static_cast<unsigned char>(written[k])) ? part * 10 + (written[k] - '0') : beats + 1;
        parts.push_back(part);
        sum += part;
        at = plus + 1;
    }
    const bool additive = parts.size() >= 2 && beatType > 0 && sum == beats &&
                          std::find(parts.begin(), parts.end(), 0) == parts.end();
    if (!additive)
        return BeamRuleFor(beats, beatType);
    const Fraction unit = Fraction::Of(1, beatType);
    BeamRule rule;
    for (int part : parts)
        rule.groups.push_back(unit * Fraction::Whole(part));
    rule.subBeat = beatType >= 8 ? unit : Fraction::Of(1, 4) < unit ? Fraction::Of(1, 4) : unit;
    return rule;
}

int BeamLevelsOf(int writtenType)
{
    if (writtenType > DURATION_EIGHTH)
        return 0;
    return std::min(BEAM_LEVELS, DURATION_EIGHTH - writtenType + 1);
}

namespace {

void BeamUnder(MeasureScoreElement* measure, const MeterScoreElement* meter)
{
    const BeamRule rule = BeamRuleOf(meter);
    std::vector<Event> events = BeamEventsOf(measure);
    MeasureBeamer(rule, events).Run();
}

} // namespace

void AutoBeamMeasure(MeasureScoreElement* measure)
{
    BeamUnder(measure, MeterInForce(measure));
}

void AutoBeamStaff(StaffScoreElement* staff)
{
    // One walk in order: the time signature in force runs along.
    SignaturesInForce inForce;
    ForEachChildForward(staff, [&inForce](ScoreElement* child) {
        if (auto* measure = dynamic_cast<MeasureScoreElement*>(child)) {
            inForce = NextMeasureInForce(inForce, measure);
            BeamUnder(measure, inForce.meter);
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
