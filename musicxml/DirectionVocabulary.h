// The attribute names of text directions in MusicXML, shared by the reader
// and the writer (musicxml/ImportDirections.cpp, ExportDirections.cpp).
#pragma once

#include <wx/string.h>

namespace DirectionAttr {
extern const wxString FontStyle;
extern const wxString FontWeight;
extern const wxString DefaultX;
extern const wxString DefaultY;
extern const wxString RelativeX;
extern const wxString RelativeY;
extern const wxString Enclosure;
extern const wxString Tempo;
extern const wxString Parentheses;
} // namespace DirectionAttr

// A playback tempo within what a player can follow (a positive number of
// at most MAX_SOUND_TEMPO quarters per minute), written back as read;
// false for anything else.
constexpr double MAX_SOUND_TEMPO = 1000.0;
bool IsSoundTempo(const wxString& text);
