// The texts MusicXML uses for part and group symbols and group barlines.
#pragma once

#include <wx/string.h>

#include "model/PartInfo.h"

// "brace", "bracket", "line", "square"; anything else (with "none") reads
// as None.
GroupSymbol GroupSymbolFromText(const wxString& text);
// The text of a symbol; null for None.
const wxString* GroupSymbolText(GroupSymbol symbol);
// "no" and "Mensurstrich"; anything else (with "yes") reads as Yes.
GroupBarline GroupBarlineFromText(const wxString& text);
const wxString& GroupBarlineText(GroupBarline barline);
