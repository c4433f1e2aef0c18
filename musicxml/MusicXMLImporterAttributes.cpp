// Reading `attributes` (divisions, key, time, clef) and checking values.
#include <algorithm>

#include "model/ClefScoreElement.h"
#include "model/KeyScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/MeterScoreElement.h"
#include "model/ScoreCodes.h"
#include "musicxml/DurationText.h"
#include "musicxml/ImportDurations.h"
#include "musicxml/MusicXMLCommon.h"
#include "musicxml/MusicXMLImporter.h"
#include "musicxml/MusicXMLValues.h"
#include "musicxml/TimeSignatureText.h"
#include "app/XmlText.h"

namespace {

// Ranges beyond which a value is taken for a broken file rather than music.
constexpr long long MAX_BEATS = 999;
constexpr long long MAX_BEAT_TYPE = 1024;
constexpr long long MAX_CLEF_LINE = 9;
// Used with both signs, so the accepted octave changes run from -3 to 3.
constexpr long long MAX_CLEF_OCTAVE_CHANGE = 3;
// Longer mode names are no mode a key has.
constexpr size_t MAX_MODE_LENGTH = 32;
// A cap rather than a reason to refuse the file: ReadMeasureStyle lowers a larger count to this
// one.
constexpr long long MAX_MULTIPLE_REST = 100000;

} // namespace

// Records the failure with the element's name, the offending text and its line in the file. The
// result is false in every case, so a reader can return the call directly and end the import in
// one statement.
bool MusicXMLImporter::BadValue(const XmlNode* element, const wxString& value)
{
    m_error.kind = ImportFailure::BadValue;
    m_error.name = ElementName(element);
    m_error.value = value;
    m_error.line = element->GetLineNumber();
    return false;
}

// BadValue fills in the name, text and line and sets its own kind, so the specific kind has to be
// assigned after that call or it would be overwritten.
bool MusicXMLImporter::DurationError(ImportFailure kind, const XmlNode* element)
{
    BadValue(element, ElementText(element));
    m_error.kind = kind;
    return false;
}

// Tries the text as plain digits first and turns to ReadDurationText for the rest. That second
// reading also tells apart the ways a duration can be wrong, so that each gets its own error kind.
bool MusicXMLImporter::ReadDuration(const XmlNode* element, long long low, long long high, long long& value)
{
    // Most durations are plain digits, read without building a wxString.
    long long plain = 0;
    // Digits outside the range are not refused here: they fall through, so that the slower reading
    // can say whether the number is too large or impossible.
    if (ReadPlainDigits(ElementBytes(element), plain) && plain >= low && plain <= high) {
        value = plain;
        return true;
    }
    // The same excess means different things to the user: a `divisions` that is too large is
    // reported as too fine a resolution, any other element as a duration that is too long.
    const bool divisions = CodeOf(element) == MXL_DIVISIONS;
    switch (ReadDurationText(ElementText(element), low, high, value)) {
    case DurationReading::Whole: return true;
    case DurationReading::Fractional: return DurationError(ImportFailure::FractionalDuration, element);
    case DurationReading::TooLarge:
        return DurationError(divisions ? ImportFailure::DivisionsTooFine : ImportFailure::DurationTooLong, element);
    case DurationReading::Impossible: break;
    }
    return BadValue(element, ElementText(element));
}

// On failure `value` may already hold the out-of-range number, so callers must test the result
// before using it.
bool MusicXMLImporter::ReadInRange(const XmlNode* element, long long low, long long high, long long& value)
{
    long long plain = 0;
    if (ReadPlainDigits(ElementBytes(element), plain) && plain >= low && plain <= high) {
        value = plain;
        return true;
    }
    const wxString& text = ElementText(element);
    value = ReadNumber(text);
    // BadValue runs only when the range test fails, and its false then becomes the result.
    return (value >= low && value <= high) || BadValue(element, text);
}

// The last note or rest read may still be held outside the tree. Flush puts it in place first;
// without that, a signature that follows a note in the file would land before it in the measure.
void MusicXMLImporter::AddToMeasure(ScoreElement* element)
{
    Flush();
    m_walk.measure->Add(element);
}

// Handles the children in file order and stops at the first one that fails, with m_error already
// set. Divisions are taken whatever staff is being read, while the other kinds pass through
// ForChosenStaff.
bool MusicXMLImporter::ReadAttributes(const XmlNode* attributes)
{
    for (const XmlNode* child = attributes->GetChildren(); child; child = child->GetNext()) {
        switch (CodeOf(child)) {
        case MXL_DIVISIONS: {
            long long divisions = 0;
            if (!ReadDuration(child, 1, MAX_IMPORT_DIVISIONS, divisions))
                return false;
            // A value within the range can still be refused by the durations object; that gets an
            // error kind of its own.
            if (!m_walk.durations->SetFileDivisions(divisions))
                return DurationError(ImportFailure::DivisionsCombined, child);
            break;
        }
        // A key, time or clef numbered for another staff is not this one's.
        case MXL_KEY:
            if (ForChosenStaff(child))
                ReadKey(child);
            break;
        case MXL_TIME:
            if (ForChosenStaff(child) && !ReadTime(child))
                return false;
            break;
        case MXL_CLEF:
            if (ForChosenStaff(child) && !ReadClef(child))
                return false;
            break;
        case MXL_MEASURE_STYLE:
            if (ForChosenStaff(child))
                ReadMeasureStyle(child);
            break;
        default: break;
        }
    }
    return true;
}

void MusicXMLImporter::ReadMeasureStyle(const XmlNode* style)
{
    // A count that is no positive number is no multi-measure rest; one
    // beyond any score's length is limited to it.
    for (const XmlNode* child = style->GetChildren(); child; child = child->GetNext())
        if (CodeOf(child) == MXL_MULTIPLE_REST) {
            const long long count = ReadNumber(ElementText(child));
            if (count > 0)
                m_walk.measure->SetMultipleRest(static_cast<int>(std::min(count, MAX_MULTIPLE_REST)));
        }
}

// Has no failure result: fifths beyond the limit are pulled back to it and an unusable mode is
// skipped, so a key never stops the import.
void MusicXMLImporter::ReadKey(const XmlNode* key)
{
    auto* element = new KeyScoreElement();
    AddToMeasure(element);
    for (const XmlNode* child = key->GetChildren(); child; child = child->GetNext()) {
        switch (CodeOf(child)) {
        case MXL_FIFTHS:
            // std::clamp needs all three arguments of one type, hence the casts of the limits to
            // the long long that is compared.
            element->SetFifths(static_cast<int>(std::clamp(ReadNumber(ElementText(child)), static_cast<long long>(-MAX_KEY_FIFTHS), static_cast<long long>(MAX_KEY_FIFTHS))));
            break;
        case MXL_MODE: {
            // Blanks around the word are dropped before the test, so " minor " is kept as "minor",
            // while text with a blank inside it, such as "a b", leaves the mode unset.
            const wxString mode = ElementText(child).Strip(wxString::both);
            if (mode.length() <= MAX_MODE_LENGTH && mode.find_first_of(" \t\r\n") == wxString::npos)
                element->SetMode(mode);
            break;
        }
        default: break;
        }
    }
}

bool MusicXMLImporter::ReadTime(const XmlNode* time)
{
    auto* element = new MeterScoreElement();
    // Added before its children are read, so an early return on a bad value leaves the element in
    // the measure, to go with the rest of the discarded staff, and not loose.
    AddToMeasure(element);
    element->SetSymbol(TimeSymbolFromText(AttributeText(time, MusicXMLAttr::Symbol, wxString())));
    long long value = 0;
    for (const XmlNode* child = time->GetChildren(); child; child = child->GetNext()) {
        switch (CodeOf(child)) {
        case MXL_BEATS: {
            // An additive numerator keeps its parts; a plain one is read as
            // a number, as before.
            std::string parts;
            // Both conditions are needed: a numerator without parts, or one ReadNumerator refuses,
            // goes on to ReadInRange, which accepts it as a plain number or records the error.
            if (ReadNumerator(ElementText(child), MAX_BEATS, value, parts) && !parts.empty()) {
                element->SetBeats(static_cast<int>(value));
                element->SetBeatParts(parts);
                break;
            }
            if (!ReadInRange(child, 1, MAX_BEATS, value))
                return false;
            element->SetBeats(static_cast<int>(value));
            break;
        }
        case MXL_BEAT_TYPE:
            if (!ReadInRange(child, 1, MAX_BEAT_TYPE, value))
                return false;
            element->SetBeatType(static_cast<int>(value));
            break;
        default: break;
        }
    }
    return true;
}

// Only the line and the octave change can fail the import; the sign is converted without a check
// here. A line of 9 passes, for example, while 10 ends the reading with a BadValue error.
bool MusicXMLImporter::ReadClef(const XmlNode* clef)
{
    auto* element = new ClefScoreElement();
    AddToMeasure(element);
    long long value = 0;
    for (const XmlNode* child = clef->GetChildren(); child; child = child->GetNext()) {
        switch (CodeOf(child)) {
        case MXL_SIGN: element->SetSign(ClefSignFromText(ElementText(child))); break;
        case MXL_LINE:
            if (!ReadInRange(child, 0, MAX_CLEF_LINE, value))
                return false;
            element->SetLine(static_cast<int>(value));
            break;
        case MXL_CLEF_OCTAVE_CHANGE:
            if (!ReadInRange(child, -MAX_CLEF_OCTAVE_CHANGE, MAX_CLEF_OCTAVE_CHANGE, value))
                return false;
            element->SetOctaveChange(static_cast<int>(value));
            break;
        default: break;
        }
    }
    return true;
}
