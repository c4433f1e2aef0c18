// Import: what the document does with the MusicXML file it opens.
#include "ui/OrvaneDocument.h"

#include "app/FileNames.h"
#include "app/LanguageManager.h"
#include "app/MessageBox.h"
#include "model/ScoreDeleter.h"
#include "musicxml/CatalogueMessage.h"
#include "musicxml/MusicXMLExporter.h"
#include "musicxml/MusicXMLImporter.h"
#include "render/ScoreLayout.h"
#include "ui/OrvaneDocManager.h"
#include "ui/OrvaneFrame.h"
#include "ui/OrvaneView.h"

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
    // The file's staff size becomes the layout's; one that cannot be is
    // said, and the staff keeps its size.
    ScoreLayout* layout = ScoreLayout::GetInstance();
    layout->Load();
    wxString refusal;
    layout->TakeFileStaffSize(ShownFileName(path), importer->GetStaffMillimetres(), true, refusal);
    UpdateAllViews();
    if (auto* view = wxDynamicCast(GetFirstView(), OrvaneView))
        if (OrvaneFrame* frame = view->GetMainFrame()) {
            frame->SetZoom(100);
            // What the import left out, counted; an empty line when nothing.
            const wxString report = DescribeImportReport(importer->GetReport());
            frame->SetStatusText(refusal.empty() ? report : report.empty() ? refusal : report + " " + refusal);
        }
    // What the toolkit's own opening does after reading the file, without
    // reading it a second time.
    SetFilename(path, true);
    SetLeftOut(path, DescribeImportReport(importer->GetReport()));
    MarkSaved();
    SetDocumentSaved(true);
    UpdateAllViews();
    return true;
}

wxString OrvaneDocument::GetUserReadableName() const
{
    return ShownFileName(wxDocument::GetUserReadableName());
}

