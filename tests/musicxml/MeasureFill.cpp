/*
 * Walks the first part of a MusicXML file once and adds up note durations measure by measure. An
 * attributes element met on the way changes the scale or the time signature for what follows, so
 * the children must be read in document order. A file that does not load gives an empty map.
 */
#include "MeasureFill.h"

#include <cstdlib>

#include <wx/xml/xml.h>

namespace {

long ChildNumber(const wxXmlNode* element, const char* name)
{
    for (const wxXmlNode* child = element->GetChildren(); child; child = child->GetNext())
        if (child->GetName() == name)
            return std::strtol(child->GetNodeContent().utf8_str(), nullptr, 10);
    return 0;
}

bool HasChild(const wxXmlNode* element, const char* name)
{
    for (const wxXmlNode* child = element->GetChildren(); child; child = child->GetNext())
        if (child->GetName() == name)
            return true;
    return false;
}

} // namespace

std::map<int, std::pair<long, long>> MeasureFill(const std::string& path)
{
    std::map<int, std::pair<long, long>> fill;
    wxXmlDocument document;
    if (!document.Load(path))
        return fill;
    // Declared outside the measure loop because a signature or scale holds until a later measure
    // changes it.
    long divisions = 1, beats = 4, beatType = 4;
    int number = 0;
    for (const wxXmlNode* part = document.GetRoot()->GetChildren(); part; part = part->GetNext()) {
        if (part->GetName() != "part")
            continue;
        for (const wxXmlNode* measure = part->GetChildren(); measure; measure = measure->GetNext()) {
            long used = 0;
            for (const wxXmlNode* item = measure->GetChildren(); item; item = item->GetNext()) {
                if (item->GetName() == "attributes") {
                    for (const wxXmlNode* a = item->GetChildren(); a; a = a->GetNext()) {
                        if (a->GetName() == "divisions")
                            divisions = std::strtol(a->GetNodeContent().utf8_str(), nullptr, 10);
                        if (a->GetName() == "time") {
                            beats = ChildNumber(a, "beats");
                            beatType = ChildNumber(a, "beat-type");
                        }
                    }
                } else if (item->GetName() == "note" && !HasChild(item, "chord")) {
                    // An element without a duration, such as a grace note, adds 0.
                    used += ChildNumber(item, "duration");
                }
            }
            // Multiplying before dividing keeps whole numbers exact: 6/8 with 1 division gives 1 *
            // 4 * 6 / 8 = 3. The key counts measures by position, not by their number attribute.
            fill[++number] = {used, divisions * 4 * beats / beatType};
        }
        break;
    }
    return fill;
}

