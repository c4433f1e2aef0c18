// Import and Export: what the document does with MusicXML files.
#include "ui/OrvaneDocument.h"

bool OrvaneDocument::OnOpenDocument(const wxString& /*path*/)
{
    return false;
}

bool OrvaneDocument::OnSaveDocument(const wxString& /*path*/)
{
    return false;
}
