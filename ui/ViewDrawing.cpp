/*
 * Passes the view's calls on to the score document and gives a neutral answer when there is none,
 * so that callers need no null check of their own.
 */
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
    // Read after drawing, so that a change made during this pass counts too, and then cleared, so
    // that it is reported only once.
    const bool changed = document->GetPagesChanged();
    document->SetPagesChanged(false);
    return changed;
}

wxSize GetVirtualSize(const ScoreDocument* document)
{
    return document ? document->GetVirtualSize() : wxSize(0, 0);
}

wxSize GetPagePitch(const ScoreDocument* document)
{
    return document ? document->GetPagePitch() : wxSize(0, 0);
}

void SetPagesAcross(ScoreDocument* document, int pages)
{
    // A count that is already set is not passed on again.
    if (document && document->GetPagesAcross() != pages)
        document->SetPagesAcross(pages);
}

wxRealPoint FollowPage(const ScoreDocument* document, const wxRealPoint& point, int across)
{
    return document ? document->FollowPage(point, across) : point;
}

int GetPagesAcross(const ScoreDocument* document)
{
    return document ? document->GetPagesAcross() : 1;
}

} // namespace ViewDrawing
