// Which events of a measure sound while another voice of the same staff
// sounds too. Where two voices share time, engravers turn the stems of the
// odd voices up and of the even ones down, move rests out of the other
// voice's way and set heads a second apart side by side.
//
// An event is a note, rest or chord standing in the measure or in a tuplet
// of it; a spacer (a gap a voice leaves) sounds nothing and shares nothing.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "model/Fraction.h"

class MeasureScoreElement;
class ScoreElement;

struct VoiceEvent {
    const ScoreElement* element = nullptr;
    int voice = 1;
    Fraction onset;
    Fraction end;
    bool spacer = false;
    // Another voice sounds somewhere between its onset and its end.
    bool shared = false;
};

class VoiceOverlap {
public:
    explicit VoiceOverlap(const MeasureScoreElement* measure);

    // The measure's events in reading order.
    const std::vector<VoiceEvent>& GetEvents() const { return m_events; }
    // The event of `element` in a measure of several voices; nullptr when
    // it is none of the measure's or the measure holds one voice only.
    const VoiceEvent* Find(const ScoreElement* element) const;
    bool IsShared(const ScoreElement* element) const
    {
        const VoiceEvent* event = Find(element);
        return event && event->shared;
    }
    // Whether the measure holds events of more than one voice that sound.
    bool HasVoices() const { return m_voices; }

private:
    std::vector<VoiceEvent> m_events;
    // Indices into m_events, by element address.
    std::vector<std::pair<const ScoreElement*, std::size_t>> m_index;
    bool m_voices = false;
};
