/*
 * Converts between the attributes of a grace element and a GraceMark. The time attributes are
 * checked as numbers but kept as text, so "33.30" is written back as "33.30" and not reformatted.
 * An empty string stands for an attribute that was absent or refused, and the writer leaves it
 * out.
 */
#include "musicxml/GraceTexts.h"

#include <cmath>

#include "musicxml/MusicXMLValues.h"
#include "musicxml/XmlOutTree.h"

namespace {

const wxString kSlash = L"slash";
const wxString kStealPrevious = L"steal-time-previous";
const wxString kStealFollowing = L"steal-time-following";
const wxString kMakeTime = L"make-time";
// Longer texts are no percentage a file means.
constexpr size_t kLongestPercent = 16;

// The attribute's text when it is a number from 0 to 100 (make-time a
// whole number of divisions, kept as text too); empty otherwise.
std::string PercentText(const XmlNode* grace, const wxString& name)
{
    wxString text;
    // The length is checked before trimming, so surrounding spaces count towards the limit.
    if (!AttributeText(grace, name, &text) || text.length() > kLongestPercent)
        return std::string();
    text.Trim(true).Trim(false);
    double value = 0;
    // NaN is neither below 0 nor above 100, so the range test alone would let it through.
    if (!text.ToCDouble(&value) || !std::isfinite(value) || value < 0 || value > 100)
        return std::string();
    return text.utf8_string();
}

void AddIfSet(XmlOutElement* grace, const wxString& name, const std::string& text)
{
    if (!text.empty())
        grace->AddAttribute(name, wxString::FromUTF8(text));
}

} // namespace

GraceMark ReadGraceMark(const XmlNode* grace)
{
    GraceMark mark;
    mark.grace = true;
    wxString slash;
    if (AttributeText(grace, kSlash, &slash)) {
        slash.Trim(true).Trim(false);
        // Two flags hold three cases: "yes" sets slash, "no" sets slashWritten, and an absent or
        // other value sets neither, so an explicit "no" can be written back.
        mark.slash = slash == MusicXMLAttr::Yes;
        mark.slashWritten = slash == MusicXMLAttr::No;
    }
    mark.stealPrevious = PercentText(grace, kStealPrevious);
    mark.stealFollowing = PercentText(grace, kStealFollowing);
    mark.makeTime = PercentText(grace, kMakeTime);
    return mark;
}

void WriteGraceAttributes(const GraceMark& mark, XmlOutElement* grace)
{
    if (mark.slash)
        grace->AddAttribute(kSlash, MusicXMLAttr::Yes);
    else if (mark.slashWritten)
        grace->AddAttribute(kSlash, MusicXMLAttr::No);
    AddIfSet(grace, kStealPrevious, mark.stealPrevious);
    AddIfSet(grace, kStealFollowing, mark.stealFollowing);
    AddIfSet(grace, kMakeTime, mark.makeTime);
}
