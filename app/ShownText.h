// The longest text the program lays out and draws: text shaping costs grow
// faster than the text (a run of combining marks on one base most of all),
// so a title of a hundred thousand marks froze the editor. Texts from files
// are bounded before they are kept, and every text before it is drawn.
#pragma once

#include <wx/string.h>

// Characters kept of one text.
constexpr size_t SHOWN_TEXT_MAX_CHARACTERS = 2000;
// Combining marks kept on one base character (more are dropped).
constexpr int SHOWN_TEXT_MAX_MARKS = 8;

// `text` cut to SHOWN_TEXT_MAX_CHARACTERS (an ellipsis marks the cut) with
// every run of combining marks cut to SHOWN_TEXT_MAX_MARKS; `cut` tells
// whether anything was taken away.
wxString BoundedText(const wxString& text, bool* cut = nullptr);
