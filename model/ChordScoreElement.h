// Notes sounding together; its children are notes.
#pragma once

#include "model/CompositeScoreElement.h"
#include "model/VoiceMember.h"

class ChordScoreElement : public CompositeScoreElement, public VoiceMember {
public:
    void SetVoice(int voice) { SetVoiceOf(voice, this); }
    void Accept(ScoreElementVisitor& visitor) override;
};
