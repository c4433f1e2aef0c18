// The main window's commands that open dialogs, documents or the printer.
#include "ui/OrvaneFrame.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/mimetype.h>
#include <wx/utils.h>

#include "app/LanguageManager.h"
#include "app/MessageBox.h"
#include "model/DocumentScoreElement.h"
#include "ui/AboutDlg.h"
#include "ui/MusicInformationDlg.h"

bool OrvaneFrame::OpenWithShell(const wxString& name)
{
    const wxString path = wxGetCwd() + "/" + name;
    if (!wxFileName::FileExists(path))
        return false;
    // The desktop's default application for the file's type; the path is
    // passed as one argument, never through a shell.
    return wxLaunchDefaultApplication(path);
}

void OrvaneFrame::OpenDocumentOrComplain(const char* fileKey)
{
    if (!OpenWithShell(CatalogueText("MenuHelpAbout", fileKey)))
        ShowMessageBox(CatalogueText("MenuHelpAbout", "HelpErrorMsg"), CatalogueText("Orvane", "Title"), wxOK);
}

void OrvaneFrame::OnHelpIndex(wxCommandEvent& /*event*/)
{
    OpenDocumentOrComplain("HelpFile");
}

void OrvaneFrame::OnLicense(wxCommandEvent& /*event*/)
{
    OpenDocumentOrComplain("LicenseFile");
}

void OrvaneFrame::OnAddMeasure(wxCommandEvent& /*event*/) {}
void OrvaneFrame::OnRemoveMeasure(wxCommandEvent& /*event*/) {}
void OrvaneFrame::OnPrintPreview(wxCommandEvent& /*event*/) {}
void OrvaneFrame::OnPrint(wxCommandEvent& /*event*/) {}
void OrvaneFrame::OnLayout(wxCommandEvent& /*event*/) {}
void OrvaneFrame::OnPageSettings(wxCommandEvent& /*event*/) {}
void OrvaneFrame::OnClef(wxCommandEvent& /*event*/) {}
void OrvaneFrame::OnMeter(wxCommandEvent& /*event*/) {}
void OrvaneFrame::OnKey(wxCommandEvent& /*event*/) {}

void OrvaneFrame::OnInformation(wxCommandEvent& /*event*/)
{
    MusicInformationDlg dialog(this, DocumentScoreElement::GetInstance()->GetMusicInformation(), wxID_ANY,
                               wxString(), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE);
    if (dialog.ShowModal() == wxID_OK)
        RefreshDocument();
}

void OrvaneFrame::OnAbout(wxCommandEvent& /*event*/)
{
    AboutDlg dialog(this, 1, wxString(), wxDefaultPosition, wxDefaultSize,
                    wxDEFAULT_DIALOG_STYLE | wxDIALOG_NO_PARENT);
    dialog.ShowModal();
}
