// How a tuplet is marked, as engravers do it: its number in the font's
// italic tuplet digits (both numbers when the file asks), a bracket on the
// side of the stems (above for rests alone), parallel to the line from its
// first to its last note and clear of every head, stem and beam between;
// no bracket where one beam covers exactly its members (unless the file
// asks for one), nothing at all when the file hides bracket and number.
#pragma once

#include <vector>

#include <wx/gdicmn.h>
#include <wx/string.h>

class TupletScoreElement;

// One member of a tuplet as drawn: the x it is centred on, the y of its
// head nearest the bracket's side (its reference for the slope), and how
// high and low its ink reaches (heads, stems, beams, the rest glyph).
struct TupletMemberSpan {
    int x = 0;
    int head = 0;
    int top = 0;
    int bottom = 0;
};

namespace TupletBrackets {

// The bracket's line starts and ends this far beyond the first and last
// members' centres, keeps this clearance from their ink, and its hooks
// are this long (towards the notes).
constexpr int kOverhang = 17;
constexpr int kClearance = 12;
constexpr int kHook = 20;
// Half the room left in the line round the number.
constexpr int kNumberMargin = 6;
// The steepest slope a bracket takes (rise per unit of run, in 1/100).
constexpr int kMaxSlopePercent = 25;

// Whether one beam joins the tuplet's members, from its first to its
// last, and nothing beyond them.
bool BeamCoversExactly(const TupletScoreElement* tuplet);
bool ShowsBracket(const TupletScoreElement* tuplet);
bool ShowsNumber(const TupletScoreElement* tuplet);
// "3", or "3:2" when the file asks for both numbers.
wxString NumberText(const TupletScoreElement* tuplet);

// The bracket's line from its start to its end, above (or below) the
// members: parallel to their first and last heads, slope limited, clear
// of every member's ink. `members` is not empty.
void PlaceLine(const std::vector<TupletMemberSpan>& members, bool above, wxPoint& from, wxPoint& to);

} // namespace TupletBrackets
