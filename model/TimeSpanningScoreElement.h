// Base of the elements with a duration (notes and rests). Both start as a
// quarter (code 4, 16 divisions); creators set them.
#pragma once

#include "model/CompositeScoreElement.h"
#include "model/Recorded.h"

class TimeSpanningScoreElement : public CompositeScoreElement {
public:
    // Length in divisions (a quarter is 16; see model/ScoreCodes.h).
    int GetDuration() const { return m_duration; }
    void SetDuration(int duration) { m_duration.Set(duration); }
    // Duration code 0 (64th) to 6 (whole). Setting it also makes it the
    // written type.
    int GetType() const { return m_type; }
    void SetType(int type)
    {
        m_type.Set(type);
        m_writtenType.Set(type);
    }
    // The type as a file wrote it, WRITTEN_TYPE_1024TH to WRITTEN_TYPE_MAXIMA
    // (ScoreCodes.h): a breve or a 128th keeps its type through an import
    // and an export, while GetType gives the nearest duration code (whole,
    // 64th) for everything the editor does with it.
    int GetWrittenType() const { return m_writtenType; }
    void SetWrittenType(int writtenType);

protected:
    TimeSpanningScoreElement();

private:
    Recorded<int> m_duration;
    Recorded<int> m_type;
    Recorded<int> m_writtenType;
};
