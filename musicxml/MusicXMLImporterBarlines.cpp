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
// put it) written the way MusicXML spells them ("1, 2"). False when the
// text holds more passes, or larger ones, than any piece repeats.
bool EndingPasses(const wxString& text, wxString& passes)
{
    passes.clear();
    int count = 0;
    long value = -1;
    const auto close = [&]() {
        if (value > 0) {
            if (++count > MAX_ENDING_PASSES)
                return false;
            passes += (passes.empty() ? "" : ", ") + wxString::Format("%ld", value);
        }
        value = -1;
        return true;
    };
    for (wxUniChar c : text) {
        if (c >= '0' && c <= '9') {
            value = (value < 0 ? 0 : value * 10) + (c - '0');
            if (value > MAX_ENDING_PASS)
                return false;
        } else if (!close()) {
            return false;
        }
    }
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
    MeasureSide& side = location == MusicXMLAttr::Left ? m_walk.measure->GetLeft() : m_walk.measure->GetRight();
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
