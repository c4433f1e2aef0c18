/*
 * Finds the voice of an element by casting it to VoiceMember; elements that are not one take a
 * sibling's voice or the default.
 */
#include "model/VoiceMember.h"

#include "model/ScoreElement.h"

int VoiceOf(const ScoreElement* element)
{
    // A null element fails the cast too, giving DEFAULT_VOICE.
    const auto* member = dynamic_cast<const VoiceMember*>(element);
    return member ? member->GetVoice() : DEFAULT_VOICE;
}

int AttachedVoiceOf(const ScoreElement* element)
{
    if (const auto* member = dynamic_cast<const VoiceMember*>(element))
        return member->GetVoice();
    const ScoreElement* parent = element->GetParent();
    if (!parent)
        return DEFAULT_VOICE;
    const int index = parent->IndexOf(element);
    // Later siblings win: a clef between notes of voices 1 and 2 gets 2.
    for (int i = index + 1; const ScoreElement* next = parent->GetChild(i); ++i)
        if (const auto* member = dynamic_cast<const VoiceMember*>(next))
            return member->GetVoice();
    for (int i = index - 1; i >= 0; --i)
        if (const auto* member = dynamic_cast<const VoiceMember*>(parent->GetChild(i)))
            return member->GetVoice();
    return DEFAULT_VOICE;
}
