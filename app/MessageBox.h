#pragma once
#include <functional>

#include <wx/string.h>

class wxWindow;

// Every modal message box of the program goes through here, so tests and
// headless tools can record messages instead of blocking on a dialog.
using MessageBoxHook = std::function<int(const wxString& message, const wxString& caption, long style)>;

int ShowMessageBox(const wxString& message, const wxString& caption, long style, wxWindow* parent = nullptr);
// The same with buttons of its own: the labels of Yes, No and Cancel (an
// empty label keeps the toolkit's). The hook sees it as a plain box.
struct MessageBoxLabels {
    wxString yes;
    wxString no;
    wxString cancel;
};
int ShowMessageBox(const wxString& message, const wxString& caption, long style, const MessageBoxLabels& labels,
                   wxWindow* parent = nullptr);
// Installs a hook (an empty function restores the real message box); returns the previous one.
MessageBoxHook SetMessageBoxHook(MessageBoxHook hook);
