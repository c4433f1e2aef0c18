// A clef change, as engravers draw it: at two thirds of the size of the
// clef that opens a line; one that opens a measure within a system stands
// before the measure's barline, at the end of the measure before, which
// keeps room for it; one within a measure takes its place among the music
// with the room of any other symbol.
#pragma once

class ClefScoreElement;
class MeasureScoreElement;

namespace ClefChange {

// Between the change's ink and the barline after it.
constexpr int kBarlineGap = 8;

// The glyph of a change for the glyph of a clef (the TAB and percussion
// clefs, which have no smaller form, keep theirs).
int GlyphOf(int clefCode);

// The clef that opens the measure, before its music; nullptr without one.
const ClefScoreElement* OpeningClefOf(const MeasureScoreElement* measure);

} // namespace ClefChange
