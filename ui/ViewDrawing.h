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
} // namespace ViewDrawing
