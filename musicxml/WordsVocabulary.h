// The texts of lyrics and chord symbols in MusicXML, shared by the reader
// and the writer: syllabic values, extend types, placements, degree types,
// and the attribute names they use.
#pragma once

#include <wx/string.h>

#include "model/ChordSymbol.h"
#include "model/NoteLyrics.h"

// Attribute names and values beside MusicXMLAttr's (MusicXMLValues.h).
namespace WordsAttr {
extern const wxString Text;
extern const wxString Below;
extern const wxString Justify;
extern const wxString Valign;
extern const wxString Center;
extern const wxString Top;
extern const wxString Bottom;
} // namespace WordsAttr

// The credit types of a title block besides the title.
namespace CreditType {
extern const wxString Subtitle;
extern const wxString Composer;
extern const wxString Lyricist;
extern const wxString Rights;
} // namespace CreditType

// "single", "begin", "middle", "end"; nullptr for Unset.
const wxString* SyllabicText(Syllabic syllabic);
// Unset for any other text.
Syllabic SyllabicFromText(const wxString& text);

// The `type` of an `extend` ("start", "stop", "continue"); nullptr for a
// plain one (and Absent).
const wxString* ExtendTypeText(LyricExtend extend);
// An `extend` element's kind from its `type` (absent: Plain).
LyricExtend ExtendFromType(const wxString& type, bool given);

// "add", "alter", "subtract"; false for any other text.
const wxString& DegreeTypeText(ChordDegree::Type type);
bool DegreeTypeFromText(const wxString& text, ChordDegree::Type& type);
