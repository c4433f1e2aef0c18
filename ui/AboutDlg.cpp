/*
 * Builds a modest dialog entirely in its constructor: catalogue texts, a picture and one button
 * stacked in a single sizer, which then decides the window's size.
 */
#include "ui/AboutDlg.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "app/LanguageManager.h"
#include "musicxml/CatalogueMessage.h"
#include "ui/ToolPictures.h"

AboutDlg::AboutDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                   long style)
    : wxDialog(parent, id, title, pos, size, style, "dialog")
{
    // Replaces the `title` given to the base class, so the caller's text does not stay.
    SetTitle(CatalogueText("MenuHelpAbout", "Title"));
    SetIcon(wxNullIcon);
    // The picture across the top, the version under it, and a button that
    // Enter and Escape both press.
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(new wxStaticBitmap(this, wxID_ANY, GetAboutBitmap(), wxPoint(0, 0), wxDefaultSize, 0,
                                   "staticBitmap"));
    column->Add(new wxStaticText(this, wxID_ANY, CatalogueMessage("MenuHelpAbout", "Version", {ORVANE_VERSION}),
                                 wxDefaultPosition, wxDefaultSize, 0, "lblVersion"),
                0, wxALIGN_CENTRE_HORIZONTAL | wxTOP, 8);
    // No handler is bound here: wxDialog itself closes on a button with wxID_OK.
    auto* ok = new wxButton(this, wxID_OK, CatalogueText("Common", "OK"), wxDefaultPosition, wxDefaultSize, 0,
                            wxDefaultValidator, "OK");
    column->Add(ok, 0, wxALIGN_CENTRE_HORIZONTAL | wxALL, 8);
    ok->SetDefault();
    SetEscapeId(wxID_OK);
    // Comes after every Add, since the fit measures the items present; it overrides `size`.
    SetSizerAndFit(column);
    // Needs the fitted size, so it follows the fit; `pos` gives way to it.
    CentreOnParent(wxBOTH);
}
