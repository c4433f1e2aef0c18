#include "edit/DialogButtons.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/sizer.h>

#include "app/LanguageManager.h"

namespace {
// Room the title bar gives its buttons and edges, in pixels.
const int kTitleBarButtons = 110;
} // namespace

wxButton* AddOkCancelRow(wxDialog* dialog, wxSizer* column, const wxString& okName)
{
    auto* cancel = new wxButton(dialog, wxID_CANCEL, CatalogueText("Common", "Cancel"), wxDefaultPosition,
                                wxDefaultSize, 0, wxDefaultValidator, "Cancel");
    auto* ok = new wxButton(dialog, wxID_OK, CatalogueText("Common", "OK"), wxDefaultPosition, wxDefaultSize, 0,
                            wxDefaultValidator, okName);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->AddStretchSpacer();
    row->Add(ok, 0, wxRIGHT, 8);
    row->Add(cancel, 0);
    column->Add(row, 0, wxEXPAND | wxALL, 12);
    ok->SetDefault();
    // The window manager cuts a title that is wider than the window: keep
    // room for it, in the bold face title bars use, beside the close box.
    wxFont titleFont = dialog->GetFont();
    titleFont.MakeBold();
    int titleWidth = 0;
    dialog->GetTextExtent(dialog->GetTitle(), &titleWidth, nullptr, nullptr, nullptr, &titleFont);
    column->Add(titleWidth + kTitleBarButtons, 0);
    return ok;
}
