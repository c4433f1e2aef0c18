// orvane-render: lays out a score with the editor's own drawing code and
// writes it as pictures, without a window or a display.
//
//   orvane-render [--part N] [--staff S] IN.xml OUT.png|OUT.svg|OUT.pdf
//
// PNG: one picture per page, at 150 dots per inch on white paper, as the
// page is printed (no sheet outline or shadow, no selection colour). A score
// of one page is written to OUT.png itself; a longer one to OUT-1.png,
// OUT-2.png, ... (and no OUT.png). The written names are listed on stdout.
// SVG: one file holding every page, stacked in one column as the editor
// shows them, at real size.
// PDF: one PDF page per score page on the page setup's paper, printed
// through the editor's printout as the Print command prints (fonts embedded).
//
// IN.xml is read with the editor's importer; --part N chooses the part of a
// file with several parts and --staff S the staff of a part with several (the
// first by default).
//
// The music font (OrvaneMusic.ttf), its glyph boxes (FontBoundingBox.xml),
// the catalogue (Language.idm, which names the music font) and the settings
// files (PageSetup.xml, Layout.xml) are read from the working directory, as
// the editor reads them: run it in build/run. Without a display it needs no
// X server at all, but then cannot measure the music font when
// FontBoundingBox.xml is missing (run the editor once to create it).
//
// Every output file is written to a temporary file beside it and renamed
// over the target only when complete: a failure (a full disk, a read-only
// file system, a folder in the way) leaves the old file as it was, and the
// message gives the system's reason ("cannot write OUT: no space left on
// device").
//
// Exit status: 0 when everything was written, 1 for bad arguments (--part
// must be a positive whole number), 2 when a file could not be written, 3
// when IN.xml could not be read (or has no part N); the reason is on stderr.
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <cairo-svg.h>
#include <cairo.h>
#include <wx/app.h>
#include <wx/dcgraph.h>
#include <wx/filefn.h>
#include <wx/gdicmn.h>
#include <wx/graphics.h>
#include <wx/init.h>
#include <wx/log.h>

#include "app/AtomicFile.h"
#include "app/LanguageManager.h"
#include "app/MessageBox.h"
#include "app/MusicFont.h"
#include "musicxml/ImportPart.h"
#include "render/CairoFileOutput.h"
#include "render/PageSetup.h"
#include "render/PdfExport.h"
#include "render/ScoreDocument.h"
#include "render/ScorePage.h"
#include "render/ScorePrintout.h"
#include "render/TextFont.h"
#include "ToolArguments.h"

namespace {

const double kDotsPerInch = 150.0;
// The cairo device behind wxGCDC counts points: 72 per inch.
const double kPointsPerInch = 72.0;
const double kUnitsPerInch = 254.0; // drawing units are tenths of a millimetre

const char* const kTool = "orvane-render";

struct Options {
    unsigned long part = 1;
    unsigned long staff = 1;
    wxString input;
    wxString output;
};

void Usage()
{
    std::fprintf(stderr, "usage: orvane-render [--part N] [--staff S] IN.xml OUT.png|OUT.svg|OUT.pdf\n");
}

bool ParseArguments(int argc, char** argv, Options& options)
{
    std::vector<wxString> files;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--part" || argument == "--staff") {
            if (i + 1 >= argc
                || !ReadCountOption(kTool, argument.c_str(), argv[i + 1], argument == "--part" ? options.part : options.staff))
                return false;
            ++i;
        } else {
            files.push_back(FileNameFromBytes(argv[i]));
        }
    }
    if (files.size() != 2)
        return false;
    options.input = files[0];
    options.output = files[1];
    const wxString lower = options.output.Lower();
    return lower.EndsWith(".png") || lower.EndsWith(".svg") || lower.EndsWith(".pdf");
}

// Draws the whole score onto a cairo surface, with the drawing plane's point
// (left, top) at the surface's origin and the given pixels per point.
void DrawOnSurface(cairo_surface_t* surface, double scale, const wxPoint& topLeft)
{
    cairo_t* cairo = cairo_create(surface);
    cairo_set_source_rgb(cairo, 1, 1, 1);
    cairo_paint(cairo);
    {
        wxGCDC dc(wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(cairo));
        dc.SetMapMode(wxMM_LOMETRIC);
        dc.SetUserScale(scale, scale);
        const double unitsToDevice = scale * kPointsPerInch / kUnitsPerInch;
        dc.SetDeviceOrigin(-static_cast<int>(topLeft.x * unitsToDevice),
                           -static_cast<int>(topLeft.y * unitsToDevice));
        ScoreDocument::GetInstance()->Draw(dc);
    }
    cairo_destroy(cairo);
}

// Lists a written file on stdout, or says on stderr why it was not written.
bool Written(const wxString& name, const wxString& failure)
{
    if (!failure.empty()) {
        std::fprintf(stderr, "%s: cannot write %s: %s\n", kTool, static_cast<const char*>(ShownFileName(name).utf8_str()),
                     static_cast<const char*>(failure.utf8_str()));
        return false;
    }
    std::printf("%s\n", static_cast<const char*>(ShownFileName(name).utf8_str()));
    return true;
}

// Writes one output file through a temporary file beside it, renamed over
// the target only when complete (a failure leaves the old file as it was).
// `write` streams the file's bytes with WriteToAtomicFile.
bool WriteOutput(const wxString& name, const std::function<cairo_status_t(AtomicFile&)>& write)
{
    AtomicFile file(name);
    cairo_status_t status = CAIRO_STATUS_SUCCESS;
    if (file.Open()) {
        status = write(file);
        if (status == CAIRO_STATUS_SUCCESS && !file.GetError())
            file.Commit();
    }
    if (file.GetError())
        return Written(name, file.GetReason());
    return Written(name, status == CAIRO_STATUS_SUCCESS ? wxString() : wxString(cairo_status_to_string(status)));
}

wxString PageFileName(const wxString& output, int page, int count)
{
    if (count == 1)
        return output;
    return output.Left(output.length() - 4) + wxString::Format("-%d", page) + output.Right(4);
}

bool WritePngPages(const wxString& output)
{
    const double scale = kDotsPerInch / kPointsPerInch;
    const double unitsToPixels = kDotsPerInch / kUnitsPerInch;
    ScoreDocument* document = ScoreDocument::GetInstance();
    // Every page's pass lays the score out again; the count is read each
    // time, so that a page the layout no longer has is never asked for.
    for (int number = 1; number <= document->GetPageCount(); ++number) {
        const ScorePage* page = document->GetPage(number);
        if (!page)
            break;
        const int count = document->GetPageCount();
        const wxRect sheet = page->GetPageRect();
        cairo_surface_t* surface = cairo_image_surface_create(
            CAIRO_FORMAT_ARGB32, static_cast<int>(sheet.width * unitsToPixels + 0.5),
            static_cast<int>(sheet.height * unitsToPixels + 0.5));
        DrawOnSurface(surface, scale, sheet.GetTopLeft());
        const bool written = WriteOutput(PageFileName(output, number, count), [surface](AtomicFile& file) {
            return cairo_surface_write_to_png_stream(surface, &WriteToAtomicFile, &file);
        });
        cairo_surface_destroy(surface);
        if (!written)
            return false;
    }
    return true;
}

bool WriteSvg(const wxString& output)
{
    const wxSize size = ScoreDocument::GetInstance()->GetVirtualSize();
    const double unitsToPoints = kPointsPerInch / kUnitsPerInch;
    return WriteOutput(output, [&size, unitsToPoints](AtomicFile& file) {
        cairo_surface_t* surface = cairo_svg_surface_create_for_stream(
            &WriteToAtomicFile, &file, size.GetWidth() * unitsToPoints, size.GetHeight() * unitsToPoints);
        DrawOnSurface(surface, 1.0, wxPoint(0, 0));
        cairo_surface_finish(surface);
        const cairo_status_t status = cairo_surface_status(surface);
        cairo_surface_destroy(surface);
        return status;
    });
}

bool WritePdf(const wxString& output)
{
    PageSetup* setup = PageSetup::GetInstance();
    ScorePrintout printout(LanguageManager::GetInstance()->GetText("PrintDlg", "Title"));
    wxString error;
    // PrintToPdf writes through a temporary file itself.
    if (!PrintToPdf(printout, output, wxSize(setup->GetPaperWidth(), setup->GetPaperHeight()), &error))
        return Written(output, error.empty() ? wxString("the printout failed") : error);
    return Written(output, wxString());
}

} // namespace

int main(int argc, char** argv)
{
    KeepFileNameBytes();
    Options options;
    if (!ParseArguments(argc, argv, options)) {
        Usage();
        return 1;
    }
    // Fonts, cairo and the drawing code need no display; only measuring the
    // music font's glyphs does (a screen bitmap), so the toolkit's windowing
    // side is brought up only when there is a display.
    const bool display = !wxString(std::getenv("DISPLAY")).empty();
    if (display)
        wxApp::SetInstance(new wxApp());
    else
        wxApp::SetInstance(new wxAppConsole());
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "orvane-render: cannot initialise the toolkit%s\n",
                     display ? " (unset DISPLAY to render without a display)" : "");
        return 2;
    }
    // A console application object does not make the toolkit's pen, brush
    // and font lists, which drawing code takes its pens from.
    if (!display)
        wxInitializeStockLists();
    delete wxLog::SetActiveTarget(new wxLogStderr);
    SetMessageBoxHook([](const wxString& message, const wxString& caption, long) {
        std::fprintf(stderr, "%s: %s\n", static_cast<const char*>(caption.utf8_str()),
                     static_cast<const char*>(message.utf8_str()));
        return static_cast<int>(wxOK);
    });
    // The editor's start-up: private fonts before any font is made, the
    // catalogue, the glyph boxes of the music font.
    TextFont::Register();
    MusicFont::RegisterPrivateFont();
    LanguageManager::GetInstance()->Load("language");
    if (display)
        MusicFont::GetInstance()->LoadOrRebuild();
    else if (wxFileExists(MusicFont::FileName))
        MusicFont::GetInstance()->Load();
    else
        std::fprintf(stderr, "orvane-render: no %s and no display to measure the music font: glyph boxes "
                             "are not trimmed\n",
                     static_cast<const char*>(MusicFont::FileName.utf8_str()));

    wxString message;
    int status = 3;
    wxString leftOut;
    if (ImportPartOf(options.input, options.part, options.staff, message, leftOut)) {
        if (!leftOut.empty())
            std::fprintf(stderr, "orvane-render: %s\n", static_cast<const char*>(leftOut.utf8_str()));
        ScorePrintout::LayOut();
        const wxString kind = options.output.Lower().Right(4);
        const bool written = kind == ".svg"   ? WriteSvg(options.output)
                             : kind == ".pdf" ? WritePdf(options.output)
                                              : WritePngPages(options.output);
        status = written ? 0 : 2;
    } else {
        std::fprintf(stderr, "orvane-render: %s\n", static_cast<const char*>(message.utf8_str()));
    }
    if (!display)
        wxDeleteStockLists();
    wxEntryCleanup();
    return status;
}
