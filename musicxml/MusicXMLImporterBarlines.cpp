// Reading a measure's number and pickup flag, and its barlines: styles,
// repeat signs and endings.

#include "model/MeasureScoreElement.h"
#include "musicxml/MusicXMLCommon.h"
#include "musicxml/MusicXMLImporter.h"
#include "musicxml/MusicXMLValues.h"
#include "app/XmlText.h"

namespace {

// Measure numbers longer than this are not numbers a reader shows; the
// measure is then numbered after the one before it.
constexpr size_t MAX_NUMBER_LENGTH = 32;
// An ending stands for at most this many passes, each numbered up to
// MAX_ENDING_PASS; anything beyond is taken for a broken file.
constexpr int MAX_ENDING_PASSES = 16;
constexpr long MAX_ENDING_PASS = 999;
constexpr long MAX_REPEAT_TIMES = 99;
// What an error message quotes of a long attribute value.
constexpr size_t QUOTED_LENGTH = 40;

// A token as XML Schema keeps it: blanks at the ends dropped, runs of
// blanks inside made one space.
wxString Token(const wxString& text)
{
    wxString token;
    bool blank = false;
    for (wxUniChar c : text) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            blank = !token.empty();
        } else {
            if (blank)
                token += ' ';
            token += c;
            blank = false;
        }
    }
    return token;
}

// The passes of an ending's number ("1", "1, 2", "1. 2." as some writers
// put it, "1-3" for the passes 1 to 3) written the way MusicXML spells them
// ("1, 2, 3"). False when the text is no such list (a sign, a letter, a
// range running backwards, a pass 0) or holds more passes, or larger ones,
// than any piece repeats.
bool EndingPasses(const wxString& text, wxString& passes)
{
    passes.clear();
    int count = 0;
    long value = -1;
    long rangeStart = -1; // the first pass of a range whose end is being read
    const auto add = [&](long pass) {
        if (++count > MAX_ENDING_PASSES)
            return false;
        passes += (passes.empty() ? "" : ", ") + wxString::Format("%ld", pass);
        return true;
    };
    // Ends the number being read: a pass, or the end of a range.
    const auto close = [&]() {
        if (value == 0)
            return false;
        if (rangeStart > 0) {
            if (value < rangeStart)
                return false;
            for (long pass = rangeStart + 1; pass <= value; ++pass)
                if (!add(pass))
                    return false;
            rangeStart = -1;
        } else if (value > 0 && !add(value)) {
            return false;
        }
        value = -1;
        return true;
    };
    for (wxUniChar c : text) {
        if (c >= '0' && c <= '9') {
            value = (value < 0 ? 0 : value * 10) + (c - '0');
            if (value > MAX_ENDING_PASS)
                return false;
        } else if (c == '-') {
            // A range needs a pass before it and one after it.
            if (value <= 0 || rangeStart > 0)
                return false;
            const long start = value;
            if (!close())
                return false;
            rangeStart = start;
        } else if (c == ',' || c == '.' || c == ' ' || c == '\t') {
            if (rangeStart > 0 && value < 0)
                continue; // blanks inside "1 - 3"
            if (!close())
                return false;
        } else {
            return false;
        }
    }
    // A range must have its end.
    if (rangeStart > 0 && value < 0)
        return false;
    return close();
}

wxString Quoted(const wxString& name, const wxString& value)
{
    const wxString shown = value.length() > QUOTED_LENGTH ? value.Left(QUOTED_LENGTH) + wxString(L"\u2026") : value;
    return name + "=\"" + shown + "\"";
}

} // namespace

void MusicXMLImporter::ReadMeasureNumber(const XmlNode* measure)
{
    const wxString number = Token(AttributeText(measure, MusicXMLAttr::Number, wxString()));
    if (number.length() <= MAX_NUMBER_LENGTH)
        m_walk.measure->SetNumber(number);
    m_walk.measure->SetImplicit(AttributeText(measure, MusicXMLAttr::Implicit, wxString()) == MusicXMLAttr::Yes);
}

bool MusicXMLImporter::ReadBarline(const XmlNode* barline)
{
    // A barline in the middle of a measure has no place in the model.
    const wxString location = AttributeText(barline, MusicXMLAttr::Location, MusicXMLAttr::Right);
    if (location != MusicXMLAttr::Left && location != MusicXMLAttr::Right)
        return true;
    MeasureSide& side = location == MusicXMLAttr::Left ? m_walk.measure->BuildLeft() : m_walk.measure->BuildRight();
    side.given = true;
    for (const XmlNode* child = barline->GetChildren(); child; child = child->GetNext()) {
        switch (CodeOf(child)) {
        case MXL_BAR_STYLE: side.style = BarStyleFromText(ElementText(child).Strip(wxString::both)); break;
        case MXL_REPEAT: {
            const wxString direction = AttributeText(child, MusicXMLAttr::Direction, wxString());
            side.repeat = direction == MusicXMLAttr::Forward    ? REPEAT_FORWARD
                          : direction == MusicXMLAttr::Backward ? REPEAT_BACKWARD
                                                                : REPEAT_NONE;
            long times = 0;
            side.repeatTimes = 0;
            if (AttributeText(child, MusicXMLAttr::Times, wxString()).ToLong(&times) && times > 0
                && times <= MAX_REPEAT_TIMES)
                side.repeatTimes = static_cast<int>(times);
            break;
        }
        case MXL_ENDING:
            if (!ReadEnding(child, side))
                return false;
            break;
        default: break;
        }
    }
    return true;
}

bool MusicXMLImporter::ReadEnding(const XmlNode* ending, MeasureSide& side)
{
    const wxString number = AttributeText(ending, MusicXMLAttr::Number, wxString());
    wxString passes;
    if (!EndingPasses(number, passes)) {
        m_error.kind = ImportFailure::BadAttribute;
        m_error.name = ElementName(ending);
        m_error.value = Quoted(MusicXMLAttr::Number, number);
        m_error.line = ending->GetLineNumber();
        return false;
    }
    const int type = EndingTypeFromText(AttributeText(ending, MusicXMLAttr::Type, wxString()));
    if (type != ENDING_NONE) {
        side.ending = type;
        side.endingNumber = passes;
    }
    return true;
}
