#include "musicxml/PartChooser.h"

#include "musicxml/ChoosePartDlg.h"

namespace {

PartChooserHook& Hook()
{
    static PartChooserHook hook;
    return hook;
}

} // namespace

unsigned ChoosePart(wxWindow* parent, unsigned partCount)
{
    if (Hook())
        return Hook()(parent, partCount);
    ChoosePartDlg dialog(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxCAPTION);
    dialog.SetPartCount(partCount);
    if (dialog.ShowModal() != wxID_OK)
        return 0;
    return static_cast<unsigned>(dialog.GetSelectedPart());
}

PartChooserHook SetPartChooserHook(PartChooserHook hook)
{
    PartChooserHook previous = Hook();
    Hook() = std::move(hook);
    return previous;
}
