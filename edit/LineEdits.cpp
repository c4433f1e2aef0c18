#include "edit/LineEdits.h"

#include <algorithm>
#include <cstddef>
#include <set>
#include <vector>

#include "model/Appearance.h"
#include "model/ChordScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/StaffScoreElement.h"
#include "model/TimeSpanningScoreElement.h"
#include "model/Traversal.h"
#include "model/TupletScoreElement.h"
#include "model/VoiceMember.h"

namespace {

// Slur and hairpin numbers run from 1 to this.
constexpr int MAX_LINE_NUMBER = 16;

// An element that carries marks, in staff order, and whether it is
// selected (a chord when it or one of its notes is, a triplet's member when
// the triplet is).
struct Event {
    TimeSpanningScoreElement* element;
    bool selected;
};

bool IsSelected(const ScoreElement* element)
{
    return element->GetAppearance()->IsSelected();
}

void AppendEvent(ScoreElement* child, bool inSelected, std::vector<Event>& events)
{
    if (dynamic_cast<TupletScoreElement*>(child)) {
        const bool selected = inSelected || IsSelected(child);
        ForEachChildForward(child, [&](ScoreElement* member) { AppendEvent(member, selected, events); });
    } else if (dynamic_cast<ChordScoreElement*>(child)) {
        bool selected = inSelected || IsSelected(child);
        ForEachChildForward(child, [&selected](ScoreElement* note) { selected = selected || IsSelected(note); });
        if (auto* first = FirstChildOfType<TimeSpanningScoreElement>(child))
            events.push_back({first, selected});
    } else if (auto* event = dynamic_cast<TimeSpanningScoreElement*>(child)) {
        events.push_back({event, inSelected || IsSelected(event)});
    }
}

std::vector<Event> StaffEvents(ScoreElement* staff)
{
    std::vector<Event> events;
    ForEachChildForward(staff, [&events](ScoreElement* measure) {
        if (dynamic_cast<MeasureScoreElement*>(measure))
            ForEachChildForward(measure, [&events](ScoreElement* child) { AppendEvent(child, false, events); });
    });
    return events;
}

std::vector<StaffScoreElement*> Staves(ScoreElement* score)
{
    std::vector<StaffScoreElement*> staves;
    if (score)
        ForEachChildForward(score, [&staves](ScoreElement* child) {
            if (auto* staff = dynamic_cast<StaffScoreElement*>(child))
                staves.push_back(staff);
        });
    return staves;
}

// The events of the first staff with a selection, in the voice of its
// first selected event; empty when nothing is selected.
std::vector<Event> SelectedVoice(ScoreElement* score)
{
    for (StaffScoreElement* staff : Staves(score)) {
        const std::vector<Event> events = StaffEvents(staff);
        const auto first = std::find_if(events.begin(), events.end(), [](const Event& e) { return e.selected; });
        if (first == events.end())
            continue;
        const int voice = VoiceOf(first->element);
        std::vector<Event> voiceEvents;
        std::copy_if(events.begin(), events.end(), std::back_inserter(voiceEvents),
                     [voice](const Event& e) { return VoiceOf(e.element) == voice; });
        return voiceEvents;
    }
    return {};
}

// Which ends a kind of line has: slurs and hairpins share the walk below.
struct SlurEnds {
    using End = NoteSlur;
    static const std::vector<NoteSlur>& Of(const NoteMarks& marks) { return marks.Slurs(); }
    static bool Starts(const NoteSlur& end) { return end.type == SlurType::Start; }
    static bool Stops(const NoteSlur& end) { return end.type == SlurType::Stop; }
    static bool Remove(NoteMarks& marks, const NoteSlur& end) { return marks.RemoveSlur(end); }
};
struct WedgeEnds {
    using End = NoteWedge;
    static const std::vector<NoteWedge>& Of(const NoteMarks& marks) { return marks.Wedges(); }
    static bool Starts(const NoteWedge& end)
    {
        return end.type == WedgeType::Crescendo || end.type == WedgeType::Diminuendo;
    }
    static bool Stops(const NoteWedge& end) { return end.type == WedgeType::Stop; }
    static bool Remove(NoteMarks& marks, const NoteWedge& end) { return marks.RemoveWedge(end); }
};

// The lowest number no line of this kind uses while the span from `first`
// to `last` lasts (one open before it, or one starting or stopping in it);
// 0 when all are taken.
template <class Ends>
int FreeNumber(const std::vector<Event>& events, std::size_t first, std::size_t last)
{
    std::set<int> open;
    std::set<int> taken;
    for (std::size_t i = 0; i <= last; ++i)
        for (const auto& end : Ends::Of(events[i].element->GetMarks())) {
            if (i >= first)
                taken.insert(end.number);
            else if (Ends::Starts(end))
                open.insert(end.number);
            else if (Ends::Stops(end))
                open.erase(end.number);
        }
    for (int number = 1; number <= MAX_LINE_NUMBER; ++number)
        if (!open.count(number) && !taken.count(number))
            return number;
    return 0;
}

// The first and last selected events, or false when there are not two.
bool SelectedSpan(const std::vector<Event>& events, std::size_t& first, std::size_t& last)
{
    std::vector<std::size_t> selected;
    for (std::size_t i = 0; i < events.size(); ++i)
        if (events[i].selected)
            selected.push_back(i);
    if (selected.size() < 2)
        return false;
    first = selected.front();
    last = selected.back();
    return true;
}

template <class Ends>
bool AddLine(const std::vector<Event>& events, typename Ends::End start, typename Ends::End stop,
             bool (NoteMarks::*add)(const typename Ends::End&))
{
    std::size_t first = 0;
    std::size_t last = 0;
    if (!SelectedSpan(events, first, last))
        return false;
    const int number = FreeNumber<Ends>(events, first, last);
    if (number == 0)
        return false;
    start.number = number;
    stop.number = number;
    NoteMarks startMarks = events[first].element->GetMarks();
    NoteMarks stopMarks = events[last].element->GetMarks();
    if (!(startMarks.*add)(start) || !(stopMarks.*add)(stop))
        return false;
    events[first].element->SetMarks(startMarks);
    events[last].element->SetMarks(stopMarks);
    return true;
}

// Takes the end `end` of events[at] away with its partner: for a start, the
// next stop of its number after it; for a stop, the last start of its
// number before it.
template <class Ends>
void RemoveWithPartner(const std::vector<Event>& events, std::size_t at, const typename Ends::End& end)
{
    NoteMarks marks = events[at].element->GetMarks();
    if (!Ends::Remove(marks, end))
        return;
    events[at].element->SetMarks(marks);
    const bool starts = Ends::Starts(end);
    if (!starts && !Ends::Stops(end))
        return;
    const int voice = VoiceOf(events[at].element);
    const auto takePartner = [&](std::size_t i) {
        if (VoiceOf(events[i].element) != voice)
            return false;
        for (const auto& other : Ends::Of(events[i].element->GetMarks()))
            if (other.number == end.number && (starts ? Ends::Stops(other) : Ends::Starts(other))) {
                NoteMarks partner = events[i].element->GetMarks();
                const typename Ends::End copy = other;
                Ends::Remove(partner, copy);
                events[i].element->SetMarks(partner);
                return true;
            }
        return false;
    };
    if (starts) {
        for (std::size_t i = at + 1; i < events.size(); ++i)
            if (takePartner(i))
                return;
    } else {
        for (std::size_t i = at; i-- > 0;)
            if (takePartner(i))
                return;
    }
}

template <class Ends>
bool RemoveLines(const std::vector<Event>& events)
{
    bool changed = false;
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (!events[i].selected)
            continue;
        // Copied: each removal changes the element's marks.
        const std::vector<typename Ends::End> ends = Ends::Of(events[i].element->GetMarks());
        for (const auto& end : ends) {
            RemoveWithPartner<Ends>(events, i, end);
            changed = true;
        }
    }
    return changed;
}

template <class Ends>
void RemoveOneWithPartner(TimeSpanningScoreElement* element, const typename Ends::End& end)
{
    ScoreElement* staff = element->GetParent();
    while (staff && !dynamic_cast<StaffScoreElement*>(staff))
        staff = staff->GetParent();
    std::vector<Event> events;
    if (staff)
        events = StaffEvents(staff);
    const auto at = std::find_if(events.begin(), events.end(), [element](const Event& e) { return e.element == element; });
    if (at == events.end()) {
        // Outside a staff's events (a chord note other than the first):
        // only this end.
        NoteMarks marks = element->GetMarks();
        if (Ends::Remove(marks, end))
            element->SetMarks(marks);
        return;
    }
    RemoveWithPartner<Ends>(events, static_cast<std::size_t>(at - events.begin()), end);
}

} // namespace

void RemoveSlurWithPartner(TimeSpanningScoreElement* element, const NoteSlur& end)
{
    RemoveOneWithPartner<SlurEnds>(element, end);
}

void RemoveHairpinWithPartner(TimeSpanningScoreElement* element, const NoteWedge& end)
{
    RemoveOneWithPartner<WedgeEnds>(element, end);
}

bool SlurSelection(ScoreElement* score)
{
    NoteSlur start;
    NoteSlur stop;
    stop.type = SlurType::Stop;
    return AddLine<SlurEnds>(SelectedVoice(score), start, stop, &NoteMarks::AddSlur);
}

bool HairpinSelection(ScoreElement* score, WedgeType type)
{
    NoteWedge start;
    start.type = type;
    NoteWedge stop;
    stop.type = WedgeType::Stop;
    // A hairpin over notes reaches the end of the last one, not its onset.
    stop.afterElement = true;
    return AddLine<WedgeEnds>(SelectedVoice(score), start, stop, &NoteMarks::AddWedge);
}

bool RemoveSelectedLines(ScoreElement* score)
{
    bool changed = false;
    for (StaffScoreElement* staff : Staves(score)) {
        const std::vector<Event> events = StaffEvents(staff);
        changed |= RemoveLines<SlurEnds>(events);
        changed |= RemoveLines<WedgeEnds>(events);
    }
    return changed;
}
