/*
 * Shows modal message boxes, unless a hook set through SetMessageBoxHook is in place, in which
 * case both ShowMessageBox forms return the hook's answer without opening a window.
 */
#include "app/MessageBox.h"

#include <wx/msgdlg.h>
#include <wx/stockitem.h>

namespace {
MessageBoxHook& Hook()
{
    // Built on first use, so a hook can be installed even while other static objects are being
    // constructed.
    static MessageBoxHook hook;
    return hook;
}
} // namespace

int ShowMessageBox(const wxString& message, const wxString& caption, long style, wxWindow* parent)
{
    if (Hook())
        return Hook()(message, caption, style);
    return wxMessageBox(message, caption, style, parent);
}

int ShowMessageBox(const wxString& message, const wxString& caption, long style, const MessageBoxLabels& labels,
                   wxWindow* parent)
{
    if (Hook())
        return Hook()(message, caption, style);
    wxMessageDialog dialog(parent, message, caption, style);
    // Both labels are set together, so an empty one has to be filled with the stock text.
    const wxString yes = labels.yes.empty() ? wxString(wxGetStockLabel(wxID_YES)) : labels.yes;
    const wxString no = labels.no.empty() ? wxString(wxGetStockLabel(wxID_NO)) : labels.no;
    if (style & wxCANCEL)
        dialog.SetYesNoCancelLabels(yes, no, labels.cancel.empty() ? wxString(wxGetStockLabel(wxID_CANCEL)) : labels.cancel);
    else
        dialog.SetYesNoLabels(yes, no);
    // The dialog answers with ids; the box's answers are wxYES, wxNO, wxCANCEL.
    switch (dialog.ShowModal()) {
    case wxID_YES: return wxYES;
    case wxID_NO: return wxNO;
    case wxID_OK: return wxOK;
    // Cancel and other ids count as wxCANCEL, even when the box has no Cancel button.
    default: return wxCANCEL;
    }
}

MessageBoxHook SetMessageBoxHook(MessageBoxHook hook)
{
    MessageBoxHook previous = Hook();
    Hook() = std::move(hook);
    return previous;
}
