#include "model/VoiceOverlap.h"

#include <algorithm>
#include <map>

#include "model/ChordScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/MusicalTime.h"
#include "model/NoteScoreElement.h"
#include "model/RestScoreElement.h"
#include "model/TupletScoreElement.h"
#include "model/VoiceMember.h"

namespace {

// Events of a container with their onsets, each voice on its own clock;
// a tuplet's members follow each other from the tuplet's onset.
// Each voice's running time; a measure holds few voices.
class VoiceClocks {
public:
    Fraction& operator[](int voice)
    {
        for (auto& [v, time] : m_clocks)
            if (v == voice)
                return time;
        m_clocks.emplace_back(voice, Fraction());
        return m_clocks.back().second;
    }

private:
    std::vector<std::pair<int, Fraction>> m_clocks;
};

void Collect(const ScoreElement* container, VoiceClocks& times, std::vector<VoiceEvent>& events,
             bool inTuplet, int tupletVoice)
{
    for (int i = 0; const ScoreElement* child = container->GetChild(i); ++i) {
        const bool note = dynamic_cast<const NoteScoreElement*>(child) != nullptr;
        const auto* rest = dynamic_cast<const RestScoreElement*>(child);
        const bool chord = dynamic_cast<const ChordScoreElement*>(child) != nullptr;
        const int voice = inTuplet ? tupletVoice : VoiceOf(child);
        if (dynamic_cast<const TupletScoreElement*>(child)) {
            Collect(child, times, events, true, voice);
            continue;
        }
        if (!note && !rest && !chord)
            continue;
        Fraction length = LengthOf(child);
        if (!length.IsValid() || length < Fraction())
            length = Fraction();
        Fraction& time = times[voice];
        VoiceEvent event;
        event.element = child;
        event.voice = voice;
        event.onset = time;
        time += length;
        event.end = time;
        event.spacer = rest && (rest->IsSpacer() || !rest->IsPrinted());
        events.push_back(event);
    }
}

bool ByElement(const std::pair<const ScoreElement*, size_t>& a, const std::pair<const ScoreElement*, size_t>& b)
{
    return a.first < b.first;
}

} // namespace

VoiceOverlap::VoiceOverlap(const MeasureScoreElement* measure)
{
    if (!measure)
        return;
    VoiceClocks times;
    Collect(measure, times, m_events, false, DEFAULT_VOICE);
    // Most measures hold one voice: nothing is shared there.
    bool several = false;
    for (const VoiceEvent& event : m_events)
        several = several || event.voice != m_events.front().voice;
    if (!several)
        return;

    // Each voice's sounding stretches in time order (a voice's events
    // follow each other), to be searched from the other voices.
    std::map<int, std::vector<std::pair<Fraction, Fraction>>> sounding;
    for (const VoiceEvent& event : m_events)
        if (!event.spacer && event.onset < event.end)
            sounding[event.voice].emplace_back(event.onset, event.end);
    m_voices = sounding.size() > 1;
    if (m_voices) {
        for (VoiceEvent& event : m_events) {
            if (event.spacer)
                continue;
            // An event of no length shares the time it stands in.
            const bool timed = event.onset < event.end;
            for (const auto& [voice, stretches] : sounding) {
                if (voice == event.voice)
                    continue;
                // The first stretch that ends after the onset.
                auto it = std::upper_bound(stretches.begin(), stretches.end(), event.onset,
                                           [](const Fraction& t, const std::pair<Fraction, Fraction>& s) {
                                               return t < s.second;
                                           });
                if (it != stretches.end() && (timed ? it->first < event.end : !(event.onset < it->first))) {
                    event.shared = true;
                    break;
                }
            }
        }
    }
    m_index.reserve(m_events.size());
    for (size_t i = 0; i < m_events.size(); ++i)
        m_index.emplace_back(m_events[i].element, i);
    std::sort(m_index.begin(), m_index.end(), ByElement);
}

const VoiceEvent* VoiceOverlap::Find(const ScoreElement* element) const
{
    auto it = std::lower_bound(m_index.begin(), m_index.end(), std::make_pair(element, size_t(0)), ByElement);
    return it != m_index.end() && it->first == element ? &m_events[it->second] : nullptr;
}
