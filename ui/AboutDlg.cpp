#include "ui/AboutDlg.h"

#include <wx/statbmp.h>

#include "app/LanguageManager.h"
#include "ui/ToolPictures.h"

AboutDlg::AboutDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                   long style)
    : wxDialog(parent, id, title, pos, size, style, "dialog")
{
    SetClientSize(288, 130);
    SetTitle(CatalogueText("MenuHelpAbout", "Title"));
    CentreOnParent(wxBOTH);
    SetIcon(wxNullIcon);
    new wxStaticBitmap(this, wxID_ANY, GetAboutBitmap(), wxPoint(0, 0), wxDefaultSize, 0, "staticBitmap");
}
