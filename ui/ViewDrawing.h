#pragma once
#include <wx/gdicmn.h>

class ScoreDocument;
class wxDC;

// The view's access to the score document: the pages, the title block and
// the renderer's pass.
namespace ViewDrawing {
ScoreDocument* GetScoreDocument();
// Draws the score; returns true when the pages changed since the last call.
bool Draw(ScoreDocument* document, wxDC& dc);
wxSize GetVirtualSize(const ScoreDocument* document);
// ScoreDocument::GetPagePitch ((0, 0) without a document).
wxSize GetPagePitch(const ScoreDocument* document);
// How many pages stand side by side (the next pass places them).
void SetPagesAcross(ScoreDocument* document, int pages);
int GetPagesAcross(const ScoreDocument* document);
// ScoreDocument::FollowPage (the point unchanged without a document).
wxRealPoint FollowPage(const ScoreDocument* document, const wxRealPoint& point, int across);
} // namespace ViewDrawing
