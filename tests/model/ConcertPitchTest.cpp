// Written and sounding pitch of transposing parts.
#include <gtest/gtest.h>

#include "model/ConcertPitch.h"

namespace {

// The steps and semitones lead from the written to the sounding pitch, negative for down;
// octaveChange comes on top. With (-1, -2, -1) a written D4 goes to C4 and then to C3.
Transposition Interval(int diatonic, int chromatic, int octaveChange = 0)
{
    Transposition t;
    t.diatonic = diatonic;
    t.chromatic = chromatic;
    t.octaveChange = octaveChange;
    return t;
}

TEST(ConcertPitch, WrittenPitchesSoundAndComeBackSpelledByStep)
{
    struct Case {
        const char* name;
        Transposition t;
        SpelledPitch written;
        SpelledPitch sounding;
    };
    // The step count picks the letter and the semitones pick the alteration: F4 with (-1, -2) goes
    // one letter down to E, and two semitones below F is E flat, hence alteration -1.
    const Case cases[] = {
        {"B flat clarinet D4", Interval(-1, -2), {'D', 4, 0}, {'C', 4, 0}},
        {"B flat clarinet F4", Interval(-1, -2), {'F', 4, 0}, {'E', 4, -1}},
        {"B flat clarinet F#4", Interval(-1, -2), {'F', 4, 1}, {'E', 4, 0}},
        {"B flat clarinet C4 crosses the octave", Interval(-1, -2), {'C', 4, 0}, {'B', 3, -1}},
        {"A clarinet C5", Interval(-2, -3), {'C', 5, 0}, {'A', 4, 0}},
        {"horn in F G4", Interval(-4, -7), {'G', 4, 0}, {'C', 4, 0}},
        {"bass clarinet D4", Interval(-1, -2, -1), {'D', 4, 0}, {'C', 3, 0}},
        {"E flat alto saxophone A4", Interval(-5, -9), {'A', 4, 0}, {'C', 4, 0}},
        {"piccolo an octave up", Interval(0, 0, 1), {'B', 4, -1}, {'B', 5, -1}},
        {"none", Interval(0, 0), {'G', 2, 2}, {'G', 2, 2}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SoundingPitch(c.written, c.t), c.sounding) << c.name;
        // The same row is read backwards, so its spelling must survive the round trip.
        EXPECT_EQ(WrittenPitch(c.sounding, c.t), c.written) << c.name;
    }
}

} // namespace
