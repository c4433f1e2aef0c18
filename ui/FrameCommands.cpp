// The main window's commands that open dialogs, documents or the printer.
#include "ui/OrvaneFrame.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/mimetype.h>
#include <wx/utils.h>

#include "app/LanguageManager.h"
#include "app/MessageBox.h"
#include "edit/AddMeasureDlg.h"
#include "edit/InsertClefDlg.h"
#include "edit/InsertKeyDlg.h"
#include "edit/InsertMeterDlg.h"
#include "edit/RemoveMeasureDlg.h"
#include "model/DocumentScoreElement.h"
#include "model/ScoreCodes.h"
#include "ui/AboutDlg.h"
#include "ui/CommandIds.h"
#include "ui/MusicInformationDlg.h"

namespace {

// An insert dialog was confirmed: its tool becomes current, for writing.
void InsertWithTool(OrvaneFrame* frame, int tool)
{
    frame->SetTool(tool);
    frame->SetEditMode(CommandId::InsertionMode);
}

} // namespace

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

void OrvaneFrame::OnAddMeasure(wxCommandEvent& /*event*/)
{
    AddMeasureDlg dialog(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE);
    if (dialog.ShowModal() == wxID_OK)
        RefreshDocument();
}

void OrvaneFrame::OnRemoveMeasure(wxCommandEvent& /*event*/)
{
    RemoveMeasureDlg dialog(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE);
    if (dialog.ShowModal() == wxID_OK)
        RefreshDocument();
}

void OrvaneFrame::OnPrintPreview(wxCommandEvent& /*event*/) {}
void OrvaneFrame::OnPrint(wxCommandEvent& /*event*/) {}
void OrvaneFrame::OnLayout(wxCommandEvent& /*event*/) {}
void OrvaneFrame::OnPageSettings(wxCommandEvent& /*event*/) {}
void OrvaneFrame::OnClef(wxCommandEvent& /*event*/)
{
    InsertClefDlg dialog(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE);
    if (dialog.ShowModal() != wxID_OK)
        return;
    if (dialog.GetClef() == CLEF_G || dialog.GetClef() == CLEF_F)
        m_clef = dialog.GetClef();
    InsertWithTool(this, CommandId::Clef);
}

void OrvaneFrame::OnMeter(wxCommandEvent& /*event*/)
{
    InsertMeterDlg dialog(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE);
    if (dialog.ShowModal() != wxID_OK || dialog.GetNumerator() == 0 || dialog.GetDenominator() == 0)
        return;
    m_meterBeats = dialog.GetNumerator();
    m_meterBeatType = dialog.GetDenominator();
    InsertWithTool(this, CommandId::Meter);
}

void OrvaneFrame::OnKey(wxCommandEvent& /*event*/)
{
    InsertKeyDlg dialog(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE);
    if (dialog.ShowModal() != wxID_OK || dialog.GetKey() == 0)
        return;
    m_key = dialog.GetKey();
    InsertWithTool(this, CommandId::Key);
}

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
