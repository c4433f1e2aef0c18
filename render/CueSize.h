// Grace notes are engraved at cue size: their heads, stems, flags, beams,
// accidentals and dots at two thirds of a normal note's, drawn with the
// music font at two thirds of its point size (GlyphCache).
#pragma once

namespace CueSize {

constexpr int kNumerator = 2;
constexpr int kDenominator = 3;

// A length of a normal note's drawing at cue size, rounded to the nearest
// unit.
constexpr int Scaled(int length)
{
    return length >= 0 ? (length * kNumerator + kDenominator / 2) / kDenominator
                       : -((-length * kNumerator + kDenominator / 2) / kDenominator);
}

} // namespace CueSize
