#include "ui/ViewDrawing.h"

namespace ViewDrawing {

ScoreDocument* GetScoreDocument()
{
    return nullptr;
}

bool Draw(ScoreDocument* /*document*/, wxDC& /*dc*/)
{
    return false;
}

wxSize GetVirtualSize(const ScoreDocument* /*document*/)
{
    return wxSize(0, 0);
}

} // namespace ViewDrawing
