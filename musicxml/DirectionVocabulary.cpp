/*
 * Defines the attribute names and the check that decides whether a playback tempo can be kept as
 * the text it was read as.
 */
#include "musicxml/DirectionVocabulary.h"

namespace DirectionAttr {
const wxString FontStyle = L"font-style";
const wxString FontWeight = L"font-weight";
const wxString DefaultX = L"default-x";
const wxString DefaultY = L"default-y";
const wxString RelativeX = L"relative-x";
const wxString RelativeY = L"relative-y";
const wxString Enclosure = L"enclosure";
const wxString Tempo = L"tempo";
const wxString Parentheses = L"parentheses";
} // namespace DirectionAttr

bool IsSoundTempo(const wxString& text)
{
    double tempo = 0;
    // The length is tested first, so longer text is refused without being parsed; "0", "-60" and
    // "1000.5" fail the range.
    return text.length() <= 16 && text.ToCDouble(&tempo) && tempo > 0 && tempo <= MAX_SOUND_TEMPO;
}
