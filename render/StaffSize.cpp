/*
 * Converts staff sizes between text in millimetres and whole tenths, and words the message for a
 * refused size. Parse sets its result only on success, so a caller's earlier size survives to be
 * shown as the one kept.
 */
#include "render/StaffSize.h"

#include <cmath>

#include "app/LanguageManager.h"

namespace StaffSize {

bool Parse(const wxString& millimetres, int& tenths)
{
    const wxString text = wxString(millimetres).Trim().Trim(false);
    double value = 0;
    if (text.empty() || !text.ToCDouble(&value) || !std::isfinite(value))
        return false;
    // Rounding comes before the range check: 7.25 becomes 73, and 4.96 becomes 50 and is accepted.
    const long long rounded = std::llround(value * 10);
    if (rounded < kMinimum || rounded > kMaximum)
        return false;
    tenths = static_cast<int>(rounded);
    return true;
}

wxString Text(int tenths)
{
    return tenths % 10 == 0 ? wxString::Format("%d", tenths / 10) : wxString::Format("%d.%d", tenths / 10, tenths % 10);
}

wxString RefusalMessage(const wxString& fileName, const wxString& given, int kept)
{
    wxString message = CatalogueText("StaffSize", "Refused");
    message.Replace("%1", fileName);
    message.Replace("%2", wxString(given).Trim().Trim(false).Left(40));
    message.Replace("%3", Text(StaffSize::kMinimum));
    message.Replace("%4", Text(StaffSize::kMaximum));
    message.Replace("%5", Text(kept));
    return message;
}

} // namespace StaffSize
