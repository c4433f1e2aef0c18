/*
 * Reads pedal marks, octave shifts and fingerings from XML elements into model values and writes
 * them back as attributes. For a span line the kind is settled first, because it selects the list
 * of permitted types and decides which other attributes are read. Optional attributes that are
 * absent or unusable leave the caller's value alone, except for the yes/no ones, which become
 * Unset. The writers leave out unset values, so a file gains no attributes it did not have.
 */
#include "musicxml/SpanLineValues.h"

#include <algorithm>
#include <iterator>

#include "app/XmlText.h"
#include "model/NoteMarks.h"
#include "musicxml/KeptText.h"
#include "musicxml/MarkVocabulary.h"
#include "musicxml/MusicXMLCode.h"
#include "musicxml/MusicXMLValues.h"
#include "musicxml/XmlOutTree.h"

namespace {

const wxString kSize = L"size";
const wxString kLine = L"line";
const wxString kSign = L"sign";
const wxString kSubstitution = L"substitution";
const wxString kAlternate = L"alternate";

struct TypeName {
    SpanLineType type;
    const wchar_t* name;
};
const TypeName kPedalTypes[] = {{SpanLineType::Start, L"start"},
                                {SpanLineType::Stop, L"stop"},
                                {SpanLineType::Change, L"change"},
                                {SpanLineType::Continue, L"continue"}};
// This table must have as many entries as kPedalTypes. The code picks one of the two arrays with a
// conditional expression and then walks it, which compiles only while both have the same size.
const TypeName kOctaveTypes[] = {{SpanLineType::Up, L"up"},
                                 {SpanLineType::Down, L"down"},
                                 {SpanLineType::Stop, L"stop"},
                                 {SpanLineType::Continue, L"continue"}};

// Absence and any text other than "yes" or "no" give Unset, which WriteYesNo skips, so an explicit
// "no" survives a round trip and an absent attribute stays absent.
YesNo YesNoOf(const XmlNode* element, const wxString& name)
{
    const wxString text = AttributeText(element, name, wxString());
    return text == MusicXMLAttr::Yes ? YesNo::Yes : text == MusicXMLAttr::No ? YesNo::No : YesNo::Unset;
}

void WriteYesNo(XmlOutElement* element, const wxString& name, YesNo value)
{
    if (value != YesNo::Unset)
        element->AddAttribute(name, value == YesNo::Yes ? MusicXMLAttr::Yes : MusicXMLAttr::No);
}

} // namespace

// The caller should pass a freshly initialised line, since a number or size that is not accepted
// leaves the old value in place.
bool ReadSpanLine(const XmlNode* element, int code, NoteSpanLine& line)
{
    line.kind = code == MXL_PEDAL ? SpanLineKind::Pedal : SpanLineKind::OctaveShift;
    const wxString type = AttributeText(element, MusicXMLAttr::Type, wxString());
    const auto& names = line.kind == SpanLineKind::Pedal ? kPedalTypes : kOctaveTypes;
    const auto found = std::find_if(std::begin(names), std::end(names), [&](const TypeName& n) { return type == n.name; });
    // The type is the one attribute that decides success. "change" is accepted for a pedal but
    // makes an octave shift fail, and "up" does the opposite.
    if (found == std::end(names))
        return false;
    line.type = found->type;
    long number = 0;
    if (AttributeText(element, MusicXMLAttr::Number, wxString()).ToLong(&number) && number >= 1 &&
        number <= MAX_SPAN_LINE_NUMBER)
        line.number = static_cast<int>(number);
    // The size is taken only if it equals one of OCTAVE_SHIFT_SIZES; it is never rounded to the
    // nearest.
    long size = 0;
    if (line.kind == SpanLineKind::OctaveShift && AttributeText(element, kSize, wxString()).ToLong(&size))
        for (int allowed : OCTAVE_SHIFT_SIZES)
            if (size == allowed)
                line.size = allowed;
    if (line.kind == SpanLineKind::Pedal) {
        line.line = YesNoOf(element, kLine);
        line.sign = YesNoOf(element, kSign);
    }
    return true;
}

void WriteSpanLineAttributes(XmlOutElement* element, const NoteSpanLine& line)
{
    const auto& names = line.kind == SpanLineKind::Pedal ? kPedalTypes : kOctaveTypes;
    // A type that does not belong to the line's kind, such as Up on a pedal, matches no entry and
    // is written without a type attribute.
    for (const TypeName& name : names)
        if (name.type == line.type)
            element->AddAttribute(MusicXMLAttr::Type, name.name);
    if (line.number > 0)
        element->AddAttribute(MusicXMLAttr::Number, wxString::Format(L"%d", line.number));
    if (line.size > 0)
        element->AddAttribute(kSize, wxString::Format(L"%d", line.size));
    WriteYesNo(element, kLine, line.line);
    WriteYesNo(element, kSign, line.sign);
}

bool ReadFingering(const XmlNode* element, NoteFingering& fingering, int& cuts)
{
    // Stripping comes before the test, so an element holding only white space counts as empty, and
    // outer spaces do not use up the character limit.
    const wxString text = ElementText(element).Strip(wxString::both);
    if (text.empty())
        return false;
    fingering.text = KeptText(text, MAX_FINGERING_CHARACTERS, cuts).utf8_string();
    fingering.placement = MarkPlacementFromText(AttributeText(element, MusicXMLAttr::Placement, wxString()));
    // Unlike line and sign, these two flags have no unset state: "no" and absence both read as
    // false, and neither is written back.
    fingering.substitution = AttributeText(element, kSubstitution, wxString()) == MusicXMLAttr::Yes;
    fingering.alternate = AttributeText(element, kAlternate, wxString()) == MusicXMLAttr::Yes;
    return true;
}

void WriteFingeringAttributes(XmlOutElement* element, const NoteFingering& fingering)
{
    if (fingering.substitution)
        element->AddAttribute(kSubstitution, MusicXMLAttr::Yes);
    if (fingering.alternate)
        element->AddAttribute(kAlternate, MusicXMLAttr::Yes);
    if (const wxString* placement = MarkPlacementText(fingering.placement))
        element->AddAttribute(MusicXMLAttr::Placement, *placement);
}
