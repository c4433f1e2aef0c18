/*
 * Translates a note's written symbols between MusicXML text and model codes, in both directions.
 * The shape, mark and quarter-tone conversions each use one table for reading and writing, so the
 * two sides stay in step. Readers hand back plain codes, writers add attributes to an element the
 * caller supplies, and nothing is kept between calls.
 */
#include "musicxml/NoteSymbols.h"

#include "app/XmlText.h"
#include "model/NoteAccidentScoreElement.h"
#include "model/NoteHeads.h"
#include "model/ScoreCodes.h"
#include "musicxml/MusicXMLValues.h"
#include "musicxml/XmlOutTree.h"

namespace {

// Indexed by NoteheadShape.
const wxString kShapeTexts[NOTEHEAD_SHAPE_COUNT] = {
    L"normal", L"slash", L"triangle", L"diamond", L"square", L"cross", L"x", L"circle-x", L"inverted triangle",
    L"arrow down", L"arrow up", L"circled", L"slashed", L"back slashed", L"cluster", L"circle dot",
    L"left triangle", L"rectangle", L"none", L"do", L"re", L"mi", L"fa", L"fa up", L"so", L"la", L"ti", L"other"};

const wxString kFilled = L"filled";

struct MarkAttribute {
    int bit;
    const wchar_t* name;
};
// The parentheses entry must stay first: reading and writing an explicit "no" take its name from
// kMarks[0].
const MarkAttribute kMarks[] = {{ACCIDENTAL_MARK_PARENTHESES, L"parentheses"},
                                {ACCIDENTAL_MARK_BRACKET, L"bracket"},
                                {ACCIDENTAL_MARK_CAUTIONARY, L"cautionary"},
                                {ACCIDENTAL_MARK_EDITORIAL, L"editorial"}};

} // namespace

int NoteheadShapeFromText(const wxString& text)
{
    for (int i = 0; i < NOTEHEAD_SHAPE_COUNT; ++i)
        if (kShapeTexts[i] == text)
            return i;
    return NOTEHEAD_OTHER;
}

// NOTEHEAD_NORMAL gets no text although the table holds one, so a caller can tell that a plain
// head needs nothing written.
const wxString* NoteheadShapeText(int shape)
{
    return shape > NOTEHEAD_NORMAL && shape < NOTEHEAD_SHAPE_COUNT ? &kShapeTexts[shape] : nullptr;
}

int NoteheadFillOf(const XmlNode* notehead)
{
    const wxString filled = AttributeText(notehead, kFilled, wxString());
    if (filled == MusicXMLAttr::Yes)
        return NOTEHEAD_FILLED;
    return filled == MusicXMLAttr::No ? NOTEHEAD_HOLLOW : NOTEHEAD_FILL_BY_TYPE;
}

void WriteNoteheadFill(XmlOutElement* notehead, int fill)
{
    if (fill == NOTEHEAD_FILLED || fill == NOTEHEAD_HOLLOW)
        notehead->AddAttribute(kFilled, fill == NOTEHEAD_FILLED ? MusicXMLAttr::Yes : MusicXMLAttr::No);
}

int AccidentalMarksOf(const XmlNode* accidental)
{
    int marks = 0;
    for (const MarkAttribute& mark : kMarks)
        if (AttributeText(accidental, mark.name, wxString()) == MusicXMLAttr::Yes)
            marks |= mark.bit;
    // Parentheses have three states: "yes" sets one bit, "no" another, and absence neither. With
    // parentheses="no" and cautionary="yes" the result is ACCIDENTAL_MARK_CAUTIONARY |
    // ACCIDENTAL_MARK_NO_PARENTHESES.
    if (AttributeText(accidental, kMarks[0].name, wxString()) == MusicXMLAttr::No)
        marks |= ACCIDENTAL_MARK_NO_PARENTHESES;
    return marks;
}

void WriteAccidentalMarks(XmlOutElement* accidental, int marks)
{
    for (const MarkAttribute& mark : kMarks)
        if (marks & mark.bit)
            accidental->AddAttribute(mark.name, MusicXMLAttr::Yes);
    // The two parentheses bits must not be set together, since both write the same attribute.
    if (marks & ACCIDENTAL_MARK_NO_PARENTHESES)
        accidental->AddAttribute(kMarks[0].name, MusicXMLAttr::No);
}

int QuarterToneOfAlterText(const wxString& text)
{
    double alter = 0;
    if (!text.Strip(wxString::both).ToCDouble(&alter))
        return -1;
    // Numbers are compared rather than texts, so "0.50" matches "0.5". Exact equality is sound
    // because halves have exact binary values. "-1.5" matches the fourth text and gives
    // ACCIDENTAL_QUARTER_SHARP + 3, while "1" matches none and gives -1.
    for (int code = ACCIDENTAL_QUARTER_SHARP; code <= ACCIDENTAL_THREE_QUARTERS_FLAT; ++code) {
        double quarter = 0;
        if (QuarterToneAlterText(code)->ToCDouble(&quarter) && quarter == alter)
            return code;
    }
    return -1;
}

const wxString* QuarterToneAlterText(int accidentalCode)
{
    static const wxString texts[] = {L"0.5", L"-0.5", L"1.5", L"-1.5"};
    if (accidentalCode < ACCIDENTAL_QUARTER_SHARP || accidentalCode > ACCIDENTAL_THREE_QUARTERS_FLAT)
        return nullptr;
    return &texts[accidentalCode - ACCIDENTAL_QUARTER_SHARP];
}
