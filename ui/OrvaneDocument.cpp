#include "ui/OrvaneDocument.h"

#include "model/NewScore.h"
#include "ui/OrvaneFrame.h"
#include "ui/OrvaneView.h"

wxIMPLEMENT_DYNAMIC_CLASS(OrvaneDocument, wxDocument);

OrvaneDocument::~OrvaneDocument() = default;

bool OrvaneDocument::OnNewDocument()
{
    NewScore::Build();
    UpdateAllViews();
    if (auto* view = wxDynamicCast(GetFirstView(), OrvaneView))
        if (view->GetMainFrame())
            view->GetMainFrame()->SetZoom(100);
    return wxDocument::OnNewDocument();
}
