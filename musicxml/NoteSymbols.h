// How the written symbols of a note travel in a file: the notehead's shape
// and fill, the marks of an accidental (parentheses, brackets, cautionary,
// editorial) and the alteration a quarter-tone sign sounds.
#pragma once

#include <wx/string.h>

class XmlNode;
class XmlOutElement;

// `notehead` text to NoteheadShape (model/NoteHeads.h); an unknown text is
// NOTEHEAD_OTHER. The text of a shape; nullptr for NOTEHEAD_NORMAL and
// codes outside the table.
int NoteheadShapeFromText(const wxString& text);
const wxString* NoteheadShapeText(int shape);

// The `filled` attribute of a `notehead` as a NoteheadFill, and back.
int NoteheadFillOf(const XmlNode* notehead);
void WriteNoteheadFill(XmlOutElement* notehead, int fill);

// The AccidentalMark bits an `accidental` element's attributes set, and the
// attributes that write them.
int AccidentalMarksOf(const XmlNode* accidental);
void WriteAccidentalMarks(XmlOutElement* accidental, int marks);

// The `alter` text a quarter-tone accidental code sounds ("0.5", "-1.5"...),
// nullptr for the codes whose alteration is whole semitones.
const wxString* QuarterToneAlterText(int accidentalCode);
// The quarter-tone accidental a `alter` text stands for ("0.5", "-1.5"),
// -1 for any other text.
int QuarterToneOfAlterText(const wxString& text);
