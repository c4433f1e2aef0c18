// Prints a printout onto a PDF file, one PDF page per printed page, through
// a graphics context on a cairo PDF surface: no print system, no dialog and
// no display needed. The tests and orvane-render use it; the Print command
// goes through the toolkit's printing instead.
#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

class wxPrintout;

// Prints every page of the printout's selected range onto `fileName` on
// paper of `paperMillimetres`. False, with the reason in `error` when it is
// given, if the file cannot be written or the printout fails.
bool PrintToPdf(wxPrintout& printout, const wxString& fileName, const wxSize& paperMillimetres,
                wxString* error = nullptr);
