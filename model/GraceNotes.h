// Grace notes: notes (and chords of them) written small before or after
// their main note that take no time in the measure. A note carries whether
// it is one and how the file wrote it; every note of a grace chord carries
// the same mark. A value type held by TimeSpanningScoreElement as one
// recorded field.
#pragma once

#include <string>

class ScoreElement;

struct GraceMark {
    bool grace = false;
    // An acciaccatura: the stem crossed by a slash (`slash="yes"`).
    bool slash = false;
    // `slash="no"` as the file wrote it (kept so the export says it again).
    bool slashWritten = false;
    // steal-time-previous, steal-time-following (percentages of the
    // neighbour's time) and make-time, as the file wrote them; empty when
    // it gave none. Kept for playback.
    std::string stealPrevious;
    std::string stealFollowing;
    std::string makeTime;

    bool operator==(const GraceMark& o) const
    {
        return grace == o.grace && slash == o.slash && slashWritten == o.slashWritten
               && stealPrevious == o.stealPrevious && stealFollowing == o.stealFollowing && makeTime == o.makeTime;
    }
    bool operator!=(const GraceMark& o) const { return !(*this == o); }
};

// Whether the element is a grace note or rest, or a chord of grace notes.
bool IsGrace(const ScoreElement* element);
// Whether it is an acciaccatura (a grace with a slash), or a chord of them.
bool IsAcciaccatura(const ScoreElement* element);
// Whether it is a grace note (or chord) whose file gave it time from the
// note before (steal-time-previous): one played after that note.
bool StealsFromPrevious(const ScoreElement* element);
