// The OK and Cancel row shared by the editing dialogs.
#pragma once

#include <wx/string.h>

class wxButton;
class wxDialog;
class wxSizer;

// Creates the Cancel button, then the OK button (the default button, with
// the window name `okName`), labelled from the catalogue's Common group, and
// adds them as a row at the bottom of `column`, OK first; the column is kept
// wide enough for the dialog's title (set before), so the title bar shows it
// whole. Returns OK.
wxButton* AddOkCancelRow(wxDialog* dialog, wxSizer* column, const wxString& okName = "OK");
