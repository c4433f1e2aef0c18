/*
 * Carries a tuplet's bracket and number display between its model codes and the attributes of its
 * start mark. Reading always sets both values on the tuplet, so earlier settings do not linger.
 * Writing accepts a null tuplet and treats it as one with default display.
 */
#include "musicxml/TupletDisplay.h"

#include "app/XmlText.h"
#include "model/TupletScoreElement.h"
#include "musicxml/MusicXMLValues.h"
#include "musicxml/XmlOutTree.h"

namespace {

// `show-number` texts by TupletNumber code.
const wchar_t* const kShowNumber[] = {L"actual", L"both", L"none"};

} // namespace

void ReadTupletDisplay(const XmlNode* mark, TupletScoreElement* tuplet)
{
    const wxString bracket = AttributeText(mark, MusicXMLAttr::Bracket, wxString());
    tuplet->SetBracket(bracket == MusicXMLAttr::Yes  ? TUPLET_BRACKET_YES
                       : bracket == MusicXMLAttr::No ? TUPLET_BRACKET_NO
                                                     : TUPLET_BRACKET_AUTO);
    const wxString number = AttributeText(mark, MusicXMLAttr::ShowNumber, wxString());
    int code = TUPLET_NUMBER_ACTUAL;
    // The position in kShowNumber is itself the code, so the table must follow the order of the
    // TupletNumber codes. "none" is at place 2 and gives code 2; an unknown text keeps
    // TUPLET_NUMBER_ACTUAL.
    for (int i = 0; i < 3; ++i)
        if (number == kShowNumber[i])
            code = i;
    tuplet->SetShowNumber(code);
}

void WriteTupletDisplay(const TupletScoreElement* tuplet, bool forRest, XmlOutElement* mark)
{
    const int bracket = tuplet ? tuplet->GetBracket() : TUPLET_BRACKET_AUTO;
    // An explicit "no" is tested first and so wins over forRest. With the automatic setting,
    // forRest alone is enough to write "yes".
    if (bracket == TUPLET_BRACKET_NO)
        mark->AddAttribute(MusicXMLAttr::Bracket, MusicXMLAttr::No);
    else if (bracket == TUPLET_BRACKET_YES || forRest)
        mark->AddAttribute(MusicXMLAttr::Bracket, MusicXMLAttr::Yes);
    const int number = tuplet ? tuplet->GetShowNumber() : TUPLET_NUMBER_ACTUAL;
    if (number > TUPLET_NUMBER_ACTUAL && number <= TUPLET_NUMBER_NONE)
        mark->AddAttribute(MusicXMLAttr::ShowNumber, kShowNumber[number]);
}
