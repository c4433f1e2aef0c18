#include "app/MessageBox.h"

#include <wx/msgdlg.h>

namespace {
MessageBoxHook& Hook()
{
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

MessageBoxHook SetMessageBoxHook(MessageBoxHook hook)
{
    MessageBoxHook previous = Hook();
    Hook() = std::move(hook);
    return previous;
}
