// Import and Export: what the document does with MusicXML files.
#include "ui/OrvaneDocument.h"

#include "app/FileNames.h"
#include "app/LanguageManager.h"
#include "app/MessageBox.h"
#include "model/ScoreDeleter.h"
#include "musicxml/CatalogueMessage.h"
#include "musicxml/MusicXMLExporter.h"
#include "musicxml/MusicXMLImporter.h"
#include "ui/OrvaneDocManager.h"
#include "ui/OrvaneFrame.h"
#include "ui/OrvaneView.h"

namespace {

void ShowFileError(const wxString& message, wxWindow* parent)
{
    ShowMessageBox(message, CatalogueText("Orvane", "Title"), wxOK | wxICON_ERROR, parent);
}

} // namespace

bool OrvaneDocument::OnOpenDocument(const wxString& path)
{
    auto* manager = dynamic_cast<OrvaneDocManager*>(GetDocumentManager());
    // The document manager has usually read the file and asked for the part
    // already, before the previous document closed.
    std::unique_ptr<MusicXMLImporter> importer = manager ? manager->TakePreparedImport(path) : nullptr;
    if (!importer || !importer->IsRead()) {
        importer = std::make_unique<MusicXMLImporter>(path);
        if (!OrvaneDocManager::ReadForImport(*importer, GetDocumentWindow())) {
            // The toolkit discards this document, and no other is open.
            ScoreDeleter().DeleteAll();
            return false;
        }
    }
    ScoreDeleter().DeleteAll();
    importer->Place();
    UpdateAllViews();
    if (auto* view = wxDynamicCast(GetFirstView(), OrvaneView))
        if (OrvaneFrame* frame = view->GetMainFrame()) {
            frame->SetZoom(100);
            // What the import left out, counted; an empty line when nothing.
            frame->SetStatusText(DescribeImportReport(importer->GetReport()));
        }
    // What the toolkit's own opening does after reading the file, without
    // reading it a second time.
    SetFilename(path, true);
    Modify(false);
    SetDocumentSaved(true);
    UpdateAllViews();
    return true;
}

wxString OrvaneDocument::GetUserReadableName() const
{
    return ShownFileName(wxDocument::GetUserReadableName());
}

bool OrvaneDocument::OnSaveDocument(const wxString& path)
{
    MusicXMLExporter exporter(path);
    const bool saved = exporter.Export();
    if (saved) {
        if (auto* manager = dynamic_cast<OrvaneDocManager*>(GetDocumentManager()))
            manager->RememberFolderOf(path);
    }
    if (!saved)
        ShowFileError(CatalogueMessage("MusicXMLExporter", "WriteFailed", {ShownFileName(path), exporter.GetFailureReason()}),
                      GetDocumentWindow());
    UpdateAllViews();
    return saved;
}
