#include "ui/OrvaneDocument.h"

#include "model/DocumentScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/ScoreDeleter.h"
#include "model/StaffScoreElement.h"
#include "ui/OrvaneFrame.h"
#include "ui/OrvaneView.h"

wxIMPLEMENT_DYNAMIC_CLASS(OrvaneDocument, wxDocument);

namespace {
constexpr int kNewScoreMeasures = 40;
}

OrvaneDocument::~OrvaneDocument() = default;

bool OrvaneDocument::OnNewDocument()
{
    ScoreDeleter().DeleteAll();
    auto* staff = new StaffScoreElement();
    for (int i = 0; i < kNewScoreMeasures; ++i)
        staff->Add(new MeasureScoreElement());
    DocumentScoreElement::GetInstance()->Add(staff);
    UpdateAllViews();
    if (auto* view = wxDynamicCast(GetFirstView(), OrvaneView))
        if (view->GetMainFrame())
            view->GetMainFrame()->SetZoom(100);
    return wxDocument::OnNewDocument();
}
