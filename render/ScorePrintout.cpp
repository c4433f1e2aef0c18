#include "render/ScorePrintout.h"

#include <cairo.h>
#include <wx/dcgraph.h>
#include <wx/graphics.h>

#include "render/ScoreDocument.h"
#include "render/ScorePage.h"

ScorePrintout::ScorePrintout(const wxString& title) : wxPrintout(title) {}

void ScorePrintout::GetPageInfo(int* minPage, int* maxPage, int* selPageFrom, int* selPageTo)
{
    const int count = ScoreDocument::GetInstance()->GetPageCount();
    *minPage = 1;
    *maxPage = count;
    *selPageFrom = 1;
    *selPageTo = count;
}

bool ScorePrintout::HasPage(int page)
{
    return page >= 1 && page <= ScoreDocument::GetInstance()->GetPageCount();
}

bool ScorePrintout::OnPrintPage(int page)
{
    wxDC* dc = GetDC();
    if (!dc)
        return false;
    ScoreDocument* document = ScoreDocument::GetInstance();
    // The score may have lost pages since the page range was given (the
    // preview stays open while the user edits).
    const ScorePage* scorePage = document->GetPage(page);
    if (!scorePage)
        return false;
    const wxRect sheet = scorePage->GetPageRect();

    wxSize device = dc->GetSize();
    // A graphics context made over a bare surface does not know its size;
    // the page size given to the printout does.
    if (device.x <= 0 || device.y <= 0)
        GetPageSizePixels(&device.x, &device.y);
    if (device.x <= 0 || device.y <= 0 || sheet.width <= 0 || sheet.height <= 0)
        return false;

    const double sx = static_cast<double>(device.x) / sheet.width;
    const double sy = static_cast<double>(device.y) / sheet.height;
    dc->SetDeviceOrigin(static_cast<wxCoord>(-(sx * sheet.x)), static_cast<wxCoord>(-(sy * sheet.y)));
    dc->SetUserScale(sx, sy);
    document->Draw(*dc);
    return true;
}

void ScorePrintout::OnPreparePrinting()
{
    LayOut();
}

int ScorePrintout::LayOut()
{
    cairo_surface_t* scrap = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cairo = cairo_create(scrap);
    {
        wxGCDC dc(wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(cairo));
        dc.SetMapMode(wxMM_LOMETRIC);
        // The first pass lays out on the pages the last one left (the
        // title block's, the page setup's); where lines break by the
        // width, the second can end on another page count.
        ScoreDocument::GetInstance()->Draw(dc);
        ScoreDocument::GetInstance()->Draw(dc);
    }
    cairo_destroy(cairo);
    cairo_surface_destroy(scrap);
    return ScoreDocument::GetInstance()->GetPageCount();
}
