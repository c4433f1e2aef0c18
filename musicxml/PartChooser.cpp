#include "musicxml/PartChooser.h"

#include "musicxml/ChoosePartDlg.h"
#include "musicxml/MusicXMLImporter.h"

namespace {

PartChooserHook& Hook()
{
    static PartChooserHook hook;
    return hook;
}

} // namespace

unsigned ChoosePart(wxWindow* parent, const std::vector<wxString>& labels)
{
    if (Hook())
        return Hook()(parent, labels);
    ChoosePartDlg dialog(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE);
    dialog.SetPartLabels(labels);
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

bool ChooseWhatToImport(MusicXMLImporter& importer, wxWindow* parent)
{
    const std::vector<wxString> labels = importer.GetChoiceLabels();
    if (labels.size() < 2)
        return true;
    const unsigned choice = ChoosePart(parent, labels);
    if (choice == 0)
        return false;
    importer.SetChoice(choice);
    return true;
}
