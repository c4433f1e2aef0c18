#include "render/VoiceOffsets.h"

#include <algorithm>
#include <climits>

#include "model/ConcertPitch.h"
#include "model/ChordScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/NoteScoreElement.h"
#include "model/PitchRules.h"
#include "model/RestScoreElement.h"
#include "model/ScoreCodes.h"
#include "model/StemRules.h"
#include "model/VoiceOverlap.h"

namespace {

const int kMiddle = 4;
// A moved rest stands at least two spaces from the middle line, and clears
// the other voices' heads by this many steps.
const int kRestLeast = 4;
const int kRestClearance = 4;

// The heads of an event: their lowest and highest positions, stem, the
// head kind and dots of its first note (a unison shares a head only when
// both are alike).
struct Heads {
    int low = INT_MAX;
    int high = INT_MIN;
    int stem = STEM_NONE;
    int head = 0;
    int dots = 0;
    bool any = false;
};

// Black, half or whole: heads of one kind can be shared.
int HeadKindOf(const NoteScoreElement* note)
{
    const int type = note->GetWrittenType();
    return type >= DURATION_WHOLE ? 2 : type == DURATION_HALF ? 1 : 0;
}

void AddNote(Heads& heads, const NoteScoreElement* note, const ClefScoreElement* clef)
{
    const int position = ShownStaffPosition(note, clef);
    if (!heads.any) {
        heads.stem = note->GetStem();
        heads.head = HeadKindOf(note);
        heads.dots = CountDots(note);
    }
    heads.any = true;
    heads.low = std::min(heads.low, position);
    heads.high = std::max(heads.high, position);
}

Heads HeadsOf(const ScoreElement* event, const ClefScoreElement* clef)
{
    Heads heads;
    if (const auto* note = dynamic_cast<const NoteScoreElement*>(event)) {
        AddNote(heads, note, clef);
    } else if (dynamic_cast<const ChordScoreElement*>(event)) {
        for (int i = 0; const ScoreElement* child = event->GetChild(i); ++i)
            if (const auto* member = dynamic_cast<const NoteScoreElement*>(child))
                AddNote(heads, member, clef);
    }
    return heads;
}

template <class T>
int Lookup(const std::vector<std::pair<const ScoreElement*, int>>& table, const ScoreElement* element, T fallback)
{
    auto it = std::lower_bound(table.begin(), table.end(), element,
                               [](const std::pair<const ScoreElement*, int>& entry, const ScoreElement* e) {
                                   return entry.first < e;
                               });
    return it != table.end() && it->first == element ? it->second : fallback;
}

// Rests that one glyph can show for both voices: the same onset, length
// and look.
bool AlikeRests(const VoiceEvent& a, const VoiceEvent& b)
{
    const auto* first = dynamic_cast<const RestScoreElement*>(a.element);
    const auto* second = dynamic_cast<const RestScoreElement*>(b.element);
    return first && second && !a.spacer && !b.spacer && a.voice != b.voice && a.onset == b.onset && a.end == b.end &&
           first->IsMeasureRest() == second->IsMeasureRest() &&
           first->GetWrittenType() == second->GetWrittenType() && CountDots(first) == CountDots(second);
}

} // namespace

VoiceOffsets::VoiceOffsets(const MeasureScoreElement* measure, const ClefScoreElement* clef, int headWidth)
{
    const VoiceOverlap overlap(measure);
    if (!overlap.HasVoices())
        return;
    const std::vector<VoiceEvent>& events = overlap.GetEvents();
    std::vector<Heads> heads;
    heads.reserve(events.size());
    for (const VoiceEvent& event : events) {
        heads.push_back(HeadsOf(event.element, clef));
        if (event.shared && heads.back().any)
            m_shared.push_back(event.element);
    }

    // Identical rests of two voices, while no other voice sounds: the first
    // stands in the middle for both.
    std::vector<const ScoreElement*> middle;
    for (size_t i = 0; i < events.size(); ++i)
        for (size_t j = i + 1; j < events.size(); ++j) {
            if (!AlikeRests(events[i], events[j]))
                continue;
            bool third = false;
            for (size_t k = 0; k < events.size() && !third; ++k) {
                const VoiceEvent& other = events[k];
                third = other.voice != events[i].voice && other.voice != events[j].voice && !other.spacer &&
                        other.onset < events[i].end && events[i].onset < other.end;
            }
            const ScoreElement* kept = events[i].element;
            if (third || std::find(m_mergedAway.begin(), m_mergedAway.end(), kept) != m_mergedAway.end())
                continue;
            middle.push_back(kept);
            m_mergedAway.push_back(events[j].element);
        }
    std::sort(m_mergedAway.begin(), m_mergedAway.end());

    // Rests: out of the way of the heads of the other voices that sound
    // while they do.
    for (size_t i = 0; i < events.size(); ++i) {
        const VoiceEvent& rest = events[i];
        if (!rest.shared || !dynamic_cast<const RestScoreElement*>(rest.element))
            continue;
        if (std::find(middle.begin(), middle.end(), rest.element) != middle.end() ||
            std::binary_search(m_mergedAway.begin(), m_mergedAway.end(), rest.element))
            continue;
        const bool up = StemForVoice(rest.voice) == STEM_UP;
        int position = up ? kMiddle + kRestLeast : kMiddle - kRestLeast;
        for (size_t j = 0; j < events.size(); ++j) {
            const VoiceEvent& other = events[j];
            if (other.voice == rest.voice || !heads[j].any || !(other.onset < rest.end) || !(rest.onset < other.end))
                continue;
            position = up ? std::max(position, heads[j].high + kRestClearance)
                          : std::min(position, heads[j].low - kRestClearance);
        }
        // On a line or space as the rest's own place is: whole steps of two.
        if ((position - kMiddle) % 2 != 0)
            position += up ? 1 : -1;
        m_restPositions.emplace_back(rest.element, position);
    }

    // Heads at one onset: an event with its stem down moves right of an
    // event with its stem up when their heads would touch.
    for (size_t i = 0; i < events.size(); ++i) {
        const Heads& down = heads[i];
        if (!events[i].shared || !down.any || down.stem != STEM_DOWN)
            continue;
        for (size_t j = 0; j < events.size(); ++j) {
            const Heads& up = heads[j];
            if (events[j].voice == events[i].voice || !up.any || up.stem != STEM_UP || events[j].onset != events[i].onset)
                continue;
            const int apart = up.low - down.high;
            const bool sharedHead = apart == 0 && up.low == up.high && down.low == down.high && up.head == down.head &&
                                    up.dots == down.dots;
            if (apart <= 1 && !sharedHead) {
                m_shifts.emplace_back(events[i].element, headWidth);
                break;
            }
        }
    }
    auto byElement = [](const std::pair<const ScoreElement*, int>& a, const std::pair<const ScoreElement*, int>& b) {
        return a.first < b.first;
    };
    std::sort(m_shifts.begin(), m_shifts.end(), byElement);
    std::sort(m_restPositions.begin(), m_restPositions.end(), byElement);
    std::sort(m_shared.begin(), m_shared.end());
}

int VoiceOffsets::ShiftOf(const ScoreElement* event) const
{
    return m_shifts.empty() ? 0 : Lookup(m_shifts, event, 0);
}

bool VoiceOffsets::IsMergedAway(const ScoreElement* rest) const
{
    return std::binary_search(m_mergedAway.begin(), m_mergedAway.end(), rest);
}

int VoiceOffsets::RestPositionOf(const ScoreElement* rest) const
{
    return m_restPositions.empty() ? kMiddle : Lookup(m_restPositions, rest, kMiddle);
}

bool VoiceOffsets::SharesTime(const ScoreElement* event) const
{
    return !m_shared.empty() && std::binary_search(m_shared.begin(), m_shared.end(), event);
}
