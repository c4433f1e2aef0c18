// `<defaults><scaling>`: `millimeters` for `tenths` tenths of a staff
// space; a staff is 40 tenths high, so its height in millimetres is
// millimeters x 40 / tenths. Whether that size is one the layout takes is
// for the layout to say (render/StaffSize.h).
#include "musicxml/MusicXMLImporter.h"

#include <cmath>

#include "app/XmlText.h"
#include "musicxml/MusicXMLCode.h"

namespace {

const double kTenthsPerStaff = 40;

bool PositiveNumber(const wxString& text, double& value)
{
    const wxString trimmed = wxString(text).Trim().Trim(false);
    return !trimmed.empty() && trimmed.ToCDouble(&value) && std::isfinite(value) && value > 0;
}

} // namespace

void MusicXMLImporter::ReadDefaults(const XmlNode* defaults)
{
    for (const XmlNode* child = defaults->GetChildren(); child; child = child->GetNext()) {
        if (CodeOf(child) != MXL_SCALING)
            continue;
        wxString millimeters;
        wxString tenths;
        for (const XmlNode* number = child->GetChildren(); number; number = number->GetNext()) {
            if (CodeOf(number) == MXL_MILLIMETERS)
                millimeters = ElementText(number);
            else if (CodeOf(number) == MXL_TENTHS)
                tenths = ElementText(number);
        }
        double perTenths = 0;
        double count = 0;
        const double height = PositiveNumber(millimeters, perTenths) && PositiveNumber(tenths, count)
                                  ? perTenths * kTenthsPerStaff / count
                                  : NAN;
        if (std::isfinite(height) && height < 1e6)
            m_staffMillimetres = wxString::FromCDouble(height, 2);
        else
            m_staffMillimetres = wxString(millimeters).Trim().Trim(false).Left(20) + " mm / " +
                                 wxString(tenths).Trim().Trim(false).Left(20);
    }
}
