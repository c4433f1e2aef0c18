// What stands at one side of a measure, as a MusicXML `barline` gives it:
// the style of the barline, a repeat sign and the start or end of an ending
// (a first or second time bar).
#pragma once

#include <wx/string.h>

// Barline styles, in the order of the MusicXML `bar-style` values;
// BAR_STYLE_UNSET when the side gives none (a plain barline).
enum BarStyle : int {
    BAR_STYLE_UNSET = 0,
    BAR_REGULAR,
    BAR_DOTTED,
    BAR_DASHED,
    BAR_HEAVY,
    BAR_LIGHT_LIGHT,
    BAR_LIGHT_HEAVY,
    BAR_HEAVY_LIGHT,
    BAR_HEAVY_HEAVY,
    BAR_TICK,
    BAR_SHORT,
    BAR_NONE
};
constexpr int BAR_STYLE_COUNT = 12;

// A repeat sign: forward at the left side of the repeated passage,
// backward at its right side.
enum RepeatDirection : int { REPEAT_NONE = 0, REPEAT_FORWARD, REPEAT_BACKWARD };

// Where an ending's bracket begins or ends; a discontinued ending has no
// hook at its end.
enum EndingType : int { ENDING_NONE = 0, ENDING_START, ENDING_STOP, ENDING_DISCONTINUE };

struct MeasureSide {
    // The side was given (the export writes a `barline` for it).
    bool given = false;
    int style = BAR_STYLE_UNSET;
    int repeat = REPEAT_NONE;
    // How often a backward repeat is played; 0 when not said.
    int repeatTimes = 0;
    int ending = ENDING_NONE;
    // The passes the ending is played in, written as "1" or "1, 2".
    wxString endingNumber;

    // Nothing to write or draw beyond a plain barline.
    bool IsPlain() const { return style == BAR_STYLE_UNSET && repeat == REPEAT_NONE && ending == ENDING_NONE; }

    bool operator==(const MeasureSide& other) const
    {
        return given == other.given && style == other.style && repeat == other.repeat
            && repeatTimes == other.repeatTimes && ending == other.ending && endingNumber == other.endingNumber;
    }
    bool operator!=(const MeasureSide& other) const { return !(*this == other); }
};
