// Import and Export: what the document does with MusicXML files.
#include "ui/OrvaneDocument.h"

#include "app/LanguageManager.h"
#include "app/MessageBox.h"
#include "model/ScoreDeleter.h"
#include "musicxml/CatalogueMessage.h"
#include "musicxml/MusicXMLExporter.h"
#include "musicxml/MusicXMLImporter.h"
#include "musicxml/PartChooser.h"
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
    ScoreDeleter().DeleteAll();
    MusicXMLImporter importer(path);
    if (!ChooseWhatToImport(importer, GetDocumentWindow()))
        return false;
    if (!importer.Import()) {
        // Nothing was read: the score stays empty and the document is
        // discarded by the toolkit.
        ShowFileError(DescribeImportError(importer.GetError(), path), GetDocumentWindow());
        return false;
    }
    UpdateAllViews();
    if (auto* view = wxDynamicCast(GetFirstView(), OrvaneView))
        if (view->GetMainFrame())
            view->GetMainFrame()->SetZoom(100);
    return wxDocument::OnOpenDocument(path);
}

bool OrvaneDocument::OnSaveDocument(const wxString& path)
{
    MusicXMLExporter exporter(path);
    const bool saved = exporter.Export();
    if (!saved)
        ShowFileError(CatalogueMessage("MusicXMLExporter", "WriteFailed", {path, exporter.GetFailureReason()}),
                      GetDocumentWindow());
    UpdateAllViews();
    return saved;
}
