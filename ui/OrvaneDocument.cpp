#include "ui/OrvaneDocument.h"

#include "ui/OrvaneFrame.h"
#include "ui/OrvaneView.h"

wxIMPLEMENT_DYNAMIC_CLASS(OrvaneDocument, wxDocument);

OrvaneDocument::~OrvaneDocument() = default;

bool OrvaneDocument::OnNewDocument()
{
    UpdateAllViews();
    if (auto* view = wxDynamicCast(GetFirstView(), OrvaneView))
        if (view->GetMainFrame())
            view->GetMainFrame()->SetZoom(100);
    return wxDocument::OnNewDocument();
}

bool OrvaneDocument::OnOpenDocument(const wxString& /*path*/)
{
    return false;
}

bool OrvaneDocument::OnSaveDocument(const wxString& /*path*/)
{
    return false;
}
