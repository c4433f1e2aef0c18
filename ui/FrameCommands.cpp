// The main window's commands that open dialogs, documents or the printer.
#include "ui/OrvaneFrame.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/mimetype.h>
#include <wx/print.h>
#include <wx/printdlg.h>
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
#include "render/LayoutEditDlg.h"
#include "render/PageSetup.h"
#include "render/ScoreLayout.h"
#include "render/ScorePrintout.h"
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

void OrvaneFrame::OnPrint(wxCommandEvent& /*event*/)
{
    const wxString title = CatalogueText("PrintDlg", "Title");
    wxPrinter printer(&m_printData);
    ScorePrintout printout(title);
    if (printer.Print(this, &printout, true)) {
        // The next print or preview starts from the settings just used.
        m_printData = printer.GetPrintDialogData();
        return;
    }
    const char* message = wxPrinter::GetLastError() == wxPRINTER_ERROR ? "PrinterError" : "PrintCancel";
    ShowMessageBox(CatalogueText("PrintDlg", message), title, wxOK);
}

void OrvaneFrame::OnPrintPreview(wxCommandEvent& /*event*/)
{
    const wxString title = CatalogueText("PreviewDlg", "Title");
    // The preview owns both printouts; its frame, once made, owns the preview.
    auto* preview = new wxPrintPreview(new ScorePrintout(title), new ScorePrintout(CatalogueText("PrintDlg", "Title")),
                                       &m_printData);
    if (!preview->IsOk()) {
        delete preview;
        ShowMessageBox(CatalogueText("PreviewDlg", "PreviewError"), title, wxOK);
        return;
    }
    auto* frame = new wxPreviewFrame(preview, this, title, wxDefaultPosition, wxDefaultSize, wxDEFAULT_FRAME_STYLE,
                                     "frame");
    // Not modal: the score stays editable while the preview is open (pages
    // it no longer has are left blank). Initialising sizes the frame to the
    // page, so it is centred afterwards.
    frame->InitializeWithModality(wxPreviewFrame_NonModal);
    frame->Centre(wxBOTH);
    frame->Show(true);
}

void OrvaneFrame::OnLayout(wxCommandEvent& /*event*/)
{
    ScoreLayout* layout = ScoreLayout::GetInstance();
    layout->Load(true);
    LayoutEditDlg dialog(this, layout, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                         wxDEFAULT_DIALOG_STYLE);
    if (dialog.ShowModal() == wxID_OK)
        RefreshDocument();
}

void OrvaneFrame::OnPageSettings(wxCommandEvent& /*event*/)
{
    PageSetup* setup = PageSetup::GetInstance();
    wxPageSetupDialogData* data = setup->GetPageSetupData();
    if (!data)
        return;
    wxPageSetupDialog dialog(this, data);
    if (dialog.ShowModal() != wxID_OK)
        return;
    setup->SetPageSetupData(dialog.GetPageSetupDialogData());
    setup->Save();
    RefreshDocument();
}
