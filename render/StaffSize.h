// The height of a staff on the page, from its bottom line to its top line:
// 5 to 10 mm (10 mm unless the layout or a file says otherwise), kept in
// tenths of a millimetre. The score is laid out for a 10 mm staff (lines
// 2.5 mm apart, StaffGeometry) and drawn at StaffScale of that: everything
// of the music, glyphs, lines, spacing and the room between systems,
// shrinks with it, while the paper, its margins and the title block stay.
#pragma once

#include <wx/string.h>

namespace StaffSize {

constexpr int kMinimum = 50;
constexpr int kMaximum = 100;
constexpr int kDefault = 100;

// Text in millimetres ("7", "7.5", "10.0") to tenths of a millimetre:
// false, with `tenths` untouched, for anything else or a size outside
// kMinimum..kMaximum.
bool Parse(const wxString& millimetres, int& tenths);
// Tenths of a millimetre as the file writes them: "7.5", "10".
wxString Text(int tenths);
// What the user reads when `fileName` gives a staff size `given` that is
// refused, the staff keeping `kept` (catalogue group "StaffSize").
wxString RefusalMessage(const wxString& fileName, const wxString& given, int kept);
// The drawing's scale for a staff of that size.
inline double Scale(int tenths) { return tenths / static_cast<double>(kDefault); }

} // namespace StaffSize
