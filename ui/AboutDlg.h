#pragma once
#include <wx/dialog.h>

// Shows the program's picture; closed with its close box or Escape.
class AboutDlg : public wxDialog
{
public:
    AboutDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
             long style);
};
