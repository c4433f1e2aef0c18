// A text read from a file within what the program shows: bounded as every
// shown text (app/ShownText.h), then cut to `maxCharacters` with an
// ellipsis; `cuts` counts one when anything was taken away (the import
// report tells it).
#pragma once

#include <cstddef>

#include <wx/string.h>

wxString KeptText(const wxString& text, std::size_t maxCharacters, int& cuts);
