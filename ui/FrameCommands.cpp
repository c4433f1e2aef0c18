// The main window's commands that open dialogs, documents or the printer.
#include "ui/OrvaneFrame.h"

#include <memory>

#include <wx/display.h>
#include <wx/filefn.h>
#include <wx/log.h>
#include <wx/filename.h>
#include <wx/menuitem.h>
#include <wx/mimetype.h>
#include <wx/print.h>
#include <wx/generic/prntdlgg.h>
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
#include "musicxml/CatalogueMessage.h"
#include "render/LayoutEditDlg.h"
#include "render/PageSetup.h"
#include "render/ScoreLayout.h"
#include "render/ScorePrintout.h"
#include "ui/AboutDlg.h"
#include "ui/CommandIds.h"
#include "ui/DocumentViewer.h"
#include "ui/MusicInformationDlg.h"
#include "ui/OrvaneCanvas.h"
#include "ui/OrvaneView.h"

namespace {

// An insert dialog was confirmed: its tool becomes current, for writing.
void InsertWithTool(OrvaneFrame* frame, int tool)
{
    frame->SetTool(tool);
    frame->SetEditMode(CommandId::InsertionMode);
}

} // namespace

namespace {

// Whether the desktop names an application for files like `path`.
bool DesktopOpens(const wxString& path)
{
    wxLogNull quiet;
    const std::unique_ptr<wxFileType> type(
        wxTheMimeTypesManager->GetFileTypeFromExtension(wxFileName(path).GetExt()));
    wxString command;
    return type && type->GetOpenCommand(&command, wxFileType::MessageParameters(path)) && !command.empty();
}

} // namespace

bool OrvaneFrame::OpenWithShell(const wxString& name, const wxString& title)
{
    const wxString path = wxGetCwd() + "/" + name;
    if (!wxFileName::FileExists(path))
        return false;
    // The desktop's default application for the file's type (the path is
    // passed as one argument, never through a shell); when there is none,
    // the program shows the document itself.
    if (DesktopOpens(path) && wxLaunchDefaultApplication(path))
        return true;
    ShowDocumentInside(path, title.empty() ? wxFileName(name).GetName() : title);
    return true;
}

DocumentViewer* OrvaneFrame::ShowDocumentInside(const wxString& path, const wxString& title)
{
    auto* viewer = new DocumentViewer(this, path, title + " - " + CatalogueText("Orvane", "Title"));
    viewer->Show();
    return viewer;
}

void OrvaneFrame::OpenDocumentOrComplain(const char* fileKey, const char* menuKey)
{
    // The window is named as the menu item that opened it.
    const wxString title = wxStripMenuCodes(CatalogueText("MenuHelpAbout", menuKey), wxStrip_All);
    if (!OpenWithShell(CatalogueText("MenuHelpAbout", fileKey), title))
        ShowMessageBox(CatalogueText("MenuHelpAbout", "HelpErrorMsg"), CatalogueText("Orvane", "Title"), wxOK);
}

void OrvaneFrame::OnHelpIndex(wxCommandEvent& /*event*/)
{
    OpenDocumentOrComplain("HelpFile", "Index");
}

void OrvaneFrame::OnLicense(wxCommandEvent& /*event*/)
{
    OpenDocumentOrComplain("LicenseFile", "License");
}

void OrvaneFrame::RunMeasureDialog(wxDialog& dialog)
{
    // The dialog's OK makes a step of the history, which marks the document.
    if (dialog.ShowModal() != wxID_OK)
        return;
    RefreshDocument();
}

void OrvaneFrame::OnAddMeasure(wxCommandEvent& /*event*/)
{
    AddMeasureDlg dialog(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE);
    RunMeasureDialog(dialog);
}

void OrvaneFrame::OnRemoveMeasure(wxCommandEvent& /*event*/)
{
    RemoveMeasureDlg dialog(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE);
    RunMeasureDialog(dialog);
}

void OrvaneFrame::OnClef(wxCommandEvent& /*event*/)
{
    InsertClefDlg dialog(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE);
    // Each insert dialog opens on the choice last confirmed in it.
    if (m_clef >= 0)
        dialog.ShowClef(m_clef);
    if (dialog.ShowModal() != wxID_OK)
        return;
    if (dialog.GetClef() == CLEF_G || dialog.GetClef() == CLEF_F)
        m_clef = dialog.GetClef();
    InsertWithTool(this, CommandId::Clef);
}

void OrvaneFrame::OnMeter(wxCommandEvent& /*event*/)
{
    InsertMeterDlg dialog(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE);
    if (m_meterBeats > 0 && m_meterBeatType > 0)
        dialog.ShowMeter(m_meterBeats, m_meterBeatType);
    if (dialog.ShowModal() != wxID_OK || dialog.GetNumerator() == 0 || dialog.GetDenominator() == 0)
        return;
    m_meterBeats = dialog.GetNumerator();
    m_meterBeatType = dialog.GetDenominator();
    InsertWithTool(this, CommandId::Meter);
}

void OrvaneFrame::OnKey(wxCommandEvent& /*event*/)
{
    InsertKeyDlg dialog(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE);
    if (m_key != 0)
        dialog.ShowKey(m_key);
    if (dialog.ShowModal() != wxID_OK || dialog.GetKey() == 0)
        return;
    m_key = dialog.GetKey();
    InsertWithTool(this, CommandId::Key);
}

void OrvaneFrame::OnInformation(wxCommandEvent& /*event*/)
{
    MusicInformationDlg dialog(this, DocumentScoreElement::GetInstance()->GetMusicInformation(), wxID_ANY,
                               wxString(), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE);
    if (dialog.ShowModal() != wxID_OK)
        return;
    // A changed title block is a step of the history like any other.
    RefreshDocument();
}

void OrvaneFrame::OnAbout(wxCommandEvent& /*event*/)
{
    AboutDlg dialog(this, 1, wxString(), wxDefaultPosition, wxDefaultSize,
                    wxDEFAULT_DIALOG_STYLE | wxDIALOG_NO_PARENT);
    dialog.ShowModal();
}

void OrvaneFrame::ApplyPageSetupToPrinter()
{
    // Print and preview use the paper and orientation of the page setup.
    const wxPrintData& page = PageSetup::GetInstance()->GetPageSetupData()->GetPrintData();
    wxPrintData& printer = m_printData.GetPrintData();
    printer.SetPaperId(page.GetPaperId());
    printer.SetPaperSize(PageSetup::GetInstance()->GetPageSetupData()->GetPaperSize());
    printer.SetOrientation(page.GetOrientation());
}

void OrvaneFrame::OnPrint(wxCommandEvent& /*event*/)
{
    ApplyPageSetupToPrinter();
    const wxString title = CatalogueText("PrintDlg", "Title");
    wxPrinter printer(&m_printData);
    ScorePrintout printout(title);
    if (printer.Print(this, &printout, true)) {
        // The next print or preview starts from the settings just used.
        m_printData = printer.GetPrintDialogData();
        return;
    }
    // Cancelled by the user, who needs no telling; a printer's failure is
    // reported.
    if (wxPrinter::GetLastError() == wxPRINTER_CANCELLED)
        return;
    ShowMessageBox(CatalogueText("PrintDlg", "PrinterError"), title, wxOK);
}

void OrvaneFrame::OnPrintPreview(wxCommandEvent& /*event*/)
{
    ApplyPageSetupToPrinter();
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
    // page, portrait or landscape alike; it gets most of the screen, so
    // that the toolkit's first zoom shows a whole page, then is centred.
    frame->InitializeWithModality(wxPreviewFrame_NonModal);
    const int display = wxDisplay::GetFromWindow(this);
    const wxRect screen = wxDisplay(display == wxNOT_FOUND ? 0u : static_cast<unsigned>(display)).GetClientArea();
    wxSize size = frame->GetSize();
    size.IncTo(wxSize(screen.width * 4 / 5, screen.height * 9 / 10));
    frame->SetSize(size);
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
    // The toolkit's generic page setup dialog edits paper, orientation and
    // margins together (the desktop's own dialog has no margins). Margins
    // that leave no room are refused, and the dialog comes back with them.
    wxPageSetupDialogData edited(*data);
    for (;;) {
        wxGenericPageSetupDialog dialog(this, &edited);
        dialog.SetTitle(CatalogueText("PageSetup", "Title"));
        if (dialog.ShowModal() != wxID_OK)
            return;
        edited = dialog.GetPageSetupDialogData();
        if (PageSetup::MarginsFit(edited))
            break;
        ShowMessageBox(CatalogueMessage("PageSetup", "MarginsTooLarge", {wxString::Format("%d", PageSetup::kMinimumRoom)}),
                       CatalogueText("Orvane", "Title"), wxOK | wxICON_WARNING, this);
    }
    setup->SetPageSetupData(edited);
    setup->Save();
    ApplyPageSetupToPrinter();
    RefreshDocument();
}
