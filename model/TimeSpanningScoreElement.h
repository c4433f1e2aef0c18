// Base of the elements with a duration (notes and rests). Both start as a
// quarter (code 4, 16 divisions); creators set them.
#pragma once

#include "model/CompositeScoreElement.h"

class TimeSpanningScoreElement : public CompositeScoreElement {
public:
    // Length in divisions (a quarter is 16; see model/ScoreCodes.h).
    int GetDuration() const { return m_duration; }
    void SetDuration(int duration) { m_duration = duration; }
    // Duration code 0 (64th) to 6 (whole).
    int GetType() const { return m_type; }
    void SetType(int type) { m_type = type; }

protected:
    TimeSpanningScoreElement();

private:
    int m_duration;
    int m_type;
};
