/*
 * Asks the user which part or staff of an imported file to take, and passes the answer to the
 * importer. ChooseWhatToImport gathers the labels and the question, and ChoosePart gets the answer
 * from the installed hook or, without one, from the modal dialog. The hook is shared by the whole
 * program and stays until it is replaced.
 */
#include "musicxml/PartChooser.h"

#include "musicxml/CatalogueMessage.h"
#include "musicxml/ChoosePartDlg.h"
#include "musicxml/MusicXMLImporter.h"

namespace {

// A local static is built on first use, so a hook can be installed even while other globals are
// still being initialised.
PartChooserHook& Hook()
{
    static PartChooserHook hook;
    return hook;
}

} // namespace

unsigned ChoosePart(wxWindow* parent, const std::vector<wxString>& labels, const wxString& question)
{
    if (Hook())
        return Hook()(parent, labels);
    ChoosePartDlg dialog(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE);
    if (!question.empty())
        dialog.SetQuestion(question);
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

wxString PartQuestion(unsigned parts, unsigned staves)
{
    const wxString count = wxString::Format("%u", parts);
    const wxString staffCount = wxString::Format("%u", staves);
    // One part with 2 staves is asked about by staves alone, 3 parts on 3 staves by parts alone,
    // and 2 parts on 3 staves by both counts.
    if (parts == 1)
        return CatalogueMessage("ChoosePartDlg", "OnePartStaves", {staffCount});
    if (staves == parts)
        return CatalogueMessage("ChoosePartDlg", "Parts", {count});
    return CatalogueMessage("ChoosePartDlg", "PartsStaves", {count, staffCount});
}

bool ChooseWhatToImport(MusicXMLImporter& importer, wxWindow* parent)
{
    const std::vector<wxString> labels = importer.GetChoiceLabels();
    // Returning true here leaves the importer's choice as it was.
    if (labels.size() < 2)
        return true;
    unsigned staves = 0;
    for (unsigned part = 1; part <= importer.GetPartCount(); ++part)
        staves += importer.GetStaffCount(part);
    const unsigned choice = ChoosePart(parent, labels, PartQuestion(importer.GetPartCount(), staves));
    if (choice == 0)
        return false;
    importer.SetChoice(choice);
    return true;
}
