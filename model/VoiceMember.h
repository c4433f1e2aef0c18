// The voice an event belongs to: notes, rests, chords and tuplets each carry
// one. Voices of a staff sound at once, each a sequence of its own events in
// the measure: an event starts where the earlier events of its voice end
// (model/MusicalTime.h). Voice 1 is the default; a file's voice numbers are
// kept as they are (a piano's left hand often counts from 5).
#pragma once

#include "model/Recorded.h"

class ScoreElement;

// The voice of anything that is not an event (a clef, a key, a measure).
constexpr int DEFAULT_VOICE = 1;
// The highest voice number kept as a file gives it; see MusicXMLImporter
// for what becomes of others.
constexpr int MAX_VOICE_NUMBER = 99;

class VoiceMember {
public:
    int GetVoice() const { return m_voice; }

protected:
    // The element's own setter names the element (`owner`), whose content
    // the voice is (model/ScoreRevision.h).
    void SetVoiceOf(int voice, const ScoreElement* owner) { m_voice.Set(voice, owner); }

    VoiceMember() = default;
    ~VoiceMember() = default;

private:
    Recorded<int> m_voice = DEFAULT_VOICE;
};

// The voice of an event; DEFAULT_VOICE for every other element.
int VoiceOf(const ScoreElement* element);
// The voice an element stands in: an event's own; for a clef, key or time
// signature, that of the next event beside it in its container (of the
// one before when none follows; DEFAULT_VOICE when there is no event), so a
// clef change stands in the voice whose music it precedes.
int AttachedVoiceOf(const ScoreElement* element);
