#include "ui/ViewDrawing.h"

#include "render/ScoreDocument.h"

namespace ViewDrawing {

ScoreDocument* GetScoreDocument()
{
    return ScoreDocument::GetInstance();
}

bool Draw(ScoreDocument* document, wxDC& dc)
{
    if (!document)
        return false;
    document->Draw(dc);
    const bool changed = document->GetPagesChanged();
    document->SetPagesChanged(false);
    return changed;
}

wxSize GetVirtualSize(const ScoreDocument* document)
{
    return document ? document->GetVirtualSize() : wxSize(0, 0);
}

} // namespace ViewDrawing
