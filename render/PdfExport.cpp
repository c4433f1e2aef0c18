#include "render/PdfExport.h"

#include <memory>

#include <cairo-pdf.h>
#include <cairo.h>
#include <wx/dcgraph.h>
#include <wx/graphics.h>
#include <wx/print.h>

#include "app/AtomicFile.h"
#include "render/CairoFileOutput.h"
#include "render/PageSetup.h"

namespace {

const double kPointsPerInch = 72.0;
const double kMillimetresPerInch = 25.4;
// Device units of the printout: fine enough that whole units place pages
// to a few hundredths of a millimetre.
const int kDotsPerInch = 600;
// What a screen is assumed to show; the printout is told, nothing depends on it.
const int kScreenDotsPerInch = 96;

struct CairoDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
    void operator()(cairo_t* cairo) const { cairo_destroy(cairo); }
};
using Surface = std::unique_ptr<cairo_surface_t, CairoDeleter>;
using Cairo = std::unique_ptr<cairo_t, CairoDeleter>;

bool Fail(wxString* error, const wxString& reason)
{
    if (error)
        *error = reason;
    return false;
}

wxString CairoError(cairo_status_t status)
{
    return wxString::FromUTF8(cairo_status_to_string(status));
}

// Runs the printout's pages onto the context; the printout's DC is set only
// while this runs.
bool PrintPages(wxPrintout& printout, cairo_t* cairo, wxString* error)
{
    wxGCDC dc(wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(cairo));
    printout.SetDC(&dc);
    struct ClearDC {
        wxPrintout& printout;
        ~ClearDC() { printout.SetDC(nullptr); }
    } clearDC{printout};

    printout.OnPreparePrinting();
    int minPage = 0, maxPage = 0, fromPage = 0, toPage = 0;
    printout.GetPageInfo(&minPage, &maxPage, &fromPage, &toPage);
    printout.OnBeginPrinting();
    bool printed = printout.OnBeginDocument(fromPage, toPage);
    if (!printed)
        Fail(error, "the printout refused to start the document");
    for (int page = fromPage; printed && page <= toPage; ++page) {
        if (!printout.HasPage(page))
            continue;
        if (!printout.OnPrintPage(page)) {
            printed = Fail(error, wxString::Format("page %d could not be printed", page));
            break;
        }
        dc.GetGraphicsContext()->Flush();
        cairo_show_page(cairo);
    }
    if (printed)
        printout.OnEndDocument();
    printout.OnEndPrinting();
    return printed;
}

} // namespace

bool PrintToPdf(wxPrintout& printout, const wxString& fileName, const wxSize& paperMillimetres, wxString* error)
{
    if (paperMillimetres.x <= 0 || paperMillimetres.y <= 0)
        return Fail(error, "the paper has no size");
    // Pages are laid out on paper of the page setup's limits; a larger one
    // would not fit the printout's whole device units either.
    if (paperMillimetres.x > PageSetup::kMaxPaperMm || paperMillimetres.y > PageSetup::kMaxPaperMm)
        return Fail(error, wxString::Format("the paper of %d x %d mm is larger than %d mm a side", paperMillimetres.x,
                                            paperMillimetres.y, PageSetup::kMaxPaperMm));
    const double widthPoints = paperMillimetres.x * kPointsPerInch / kMillimetresPerInch;
    const double heightPoints = paperMillimetres.y * kPointsPerInch / kMillimetresPerInch;
    // The file appears only once complete; a failure keeps the old one.
    AtomicFile file(fileName);
    if (!file.Open())
        return Fail(error, file.GetReason());
    Surface surface(cairo_pdf_surface_create_for_stream(&WriteToAtomicFile, &file, widthPoints, heightPoints));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        return Fail(error, CairoError(cairo_surface_status(surface.get())));
    Cairo cairo(cairo_create(surface.get()));
    cairo_scale(cairo.get(), kPointsPerInch / kDotsPerInch, kPointsPerInch / kDotsPerInch);

    const int widthDots = static_cast<int>(paperMillimetres.x * kDotsPerInch / kMillimetresPerInch + 0.5);
    const int heightDots = static_cast<int>(paperMillimetres.y * kDotsPerInch / kMillimetresPerInch + 0.5);
    printout.SetPPIScreen(kScreenDotsPerInch, kScreenDotsPerInch);
    printout.SetPPIPrinter(kDotsPerInch, kDotsPerInch);
    printout.SetPageSizePixels(widthDots, heightDots);
    printout.SetPageSizeMM(paperMillimetres.x, paperMillimetres.y);
    printout.SetPaperRectPixels(wxRect(0, 0, widthDots, heightDots));

    const bool printed = PrintPages(printout, cairo.get(), error);
    cairo.reset();
    cairo_surface_finish(surface.get());
    const cairo_status_t status = cairo_surface_status(surface.get());
    surface.reset();
    if (!printed)
        return false;
    if (file.GetError())
        return Fail(error, file.GetReason());
    if (status != CAIRO_STATUS_SUCCESS)
        return Fail(error, CairoError(status));
    if (!file.Commit())
        return Fail(error, file.GetReason());
    return true;
}
