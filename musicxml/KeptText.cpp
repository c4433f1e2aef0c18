/*
 * Bounds a text, then cuts it to the caller's limit (0 sets none), counting one cut at most.
 */
#include "musicxml/KeptText.h"

#include "app/ShownText.h"

wxString KeptText(const wxString& text, std::size_t maxCharacters, int& cuts)
{
    bool bounded = false;
    wxString kept = BoundedText(text, &bounded);
    if (maxCharacters > 0 && kept.length() > maxCharacters) {
        // One character fewer is kept to make room for the ellipsis.
        kept = kept.Left(maxCharacters - 1) + L"\u2026";
        bounded = true;
    }
    cuts += bounded;
    return kept;
}
