// orvane-render: lays out a score with the editor's own drawing code and
// writes it as pictures, without a window or a display.
//
//   orvane-render [--part N] [--staff S] IN.xml OUT.png|OUT.svg|OUT.pdf
//
// PNG: one picture per page, at 150 dots per inch on white paper, as the
// page is printed (no sheet outline or shadow, no selection colour). A score
// of one page is written to OUT.png itself; a longer one to OUT-1.png,
// OUT-2.png, ... (and no OUT.png). The written names are listed on stdout.
// The pages are written all or none, and numbered pages of the same name
// that an earlier, longer render left are removed (each said on stderr). A
// page of more than 100 million pixels is refused, naming its size.
// SVG: one file holding every page, stacked in one column as the editor
// shows them, at real size.
// PDF: one PDF page per score page on the page setup's paper, printed
// through the editor's printout as the Print command prints (fonts embedded).
//
// IN.xml is read with the editor's importer, every part and staff of it;
// --part N takes only part N, --staff S only staff S of that part (of the
// first part without --part).
//
// The music font (OrvaneMusic.ttf), its glyph boxes (FontBoundingBox.xml),
// the catalogue (Language.idm, which names the music font) and the settings
// files (PageSetup.xml, Layout.xml) are read from the working directory
// when it holds them, as the editor reads them, and otherwise from beside
// the executable (build/run): it runs from any folder and never writes
// settings into it. Without a catalogue anywhere the built-in texts serve.
// Without a display it needs no X server at all: a missing or outdated
// FontBoundingBox.xml is measured on an image in memory, giving the same
// boxes as the editor measures on screen.
//
// Every output file is written to a temporary file beside it and renamed
// over the target only when complete: a failure (a full disk, a read-only
// file system, a folder in the way) leaves the old file as it was, and the
// message gives the system's reason ("cannot write OUT: no space left on
// device"). Only a regular file or a new name is written: a device, FIFO or
// socket under the name (or a link to one) is refused.
//
// Exit status: 0 when everything was written, 1 for bad arguments (--part
// must be a positive whole number), 2 when a file could not be written, 3
// when IN.xml could not be read (or has no part N); the reason is on stderr.
#include <algorithm>
#include <cerrno>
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

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/FileNames.h"
#include "app/AtomicFile.h"
#include "app/FileBytes.h"
#include "app/LanguageManager.h"
#include "app/MessageBox.h"
#include "app/MusicGlyphs.h"
#include "app/SettingsFolder.h"
#include "app/MusicFont.h"
#include "musicxml/ImportPart.h"
#include "render/CairoFileOutput.h"
#include "render/PageSetup.h"
#include "render/PdfExport.h"
#include "render/ScoreDocument.h"
#include "render/ScoreLayout.h"
#include "render/ScorePage.h"
#include "render/ScorePrintout.h"
#include "render/TextFont.h"
#include "ToolArguments.h"
#include "ToolStartup.h"

namespace {

const double kDotsPerInch = 150.0;
// The cairo device behind wxGCDC counts points: 72 per inch.
const double kPointsPerInch = 72.0;
const double kUnitsPerInch = 254.0; // drawing units are tenths of a millimetre

const char* const kTool = "orvane-render";

struct Options {
    unsigned long part = 0; // every part
    unsigned long staff = 0; // every staff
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

// Each page is one picture in memory while it is drawn: a page of more
// pixels than this (a paper metres wide) is refused instead of taking
// gigabytes. A0 at 150 dots per inch is 35 million.
const long long kMaxPagePixels = 100000000;
// Cairo's own limit for a side of an image surface.
const long long kMaxPageSide = 32767;

// Removes the numbered pages of an earlier, longer render of the same name
// (OUT-N.png beyond the pages written now, all of them when the score now
// has one page), so that the folder holds only this render's pages; each is
// said on stderr.
void RemoveStalePages(const wxString& output, int count)
{
    const std::string path(output.fn_str());
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const std::string stem = path.substr(slash == std::string::npos ? 0 : slash + 1, path.size() - 4 - (slash + 1)) + "-";
    const std::string extension = path.substr(path.size() - 4);
    std::vector<std::string> stale;
    if (DIR* directory = opendir(folder.c_str())) {
        while (const dirent* entry = readdir(directory)) {
            const std::string name = entry->d_name;
            if (name.size() <= stem.size() + extension.size() || name.compare(0, stem.size(), stem) != 0 ||
                name.compare(name.size() - extension.size(), extension.size(), extension) != 0)
                continue;
            const std::string digits = name.substr(stem.size(), name.size() - stem.size() - extension.size());
            if (digits.size() > 9 || digits[0] == '0' || digits.find_first_not_of("0123456789") != std::string::npos)
                continue;
            if (count == 1 || std::stoi(digits) > count)
                stale.push_back((slash == std::string::npos ? "" : folder) + name);
        }
        closedir(directory);
    }
    std::sort(stale.begin(), stale.end());
    for (const std::string& name : stale) {
        struct stat status {};
        if (lstat(name.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
            continue;
        const wxString shown = ShownFileName(wxString(name.c_str(), *wxConvFileName));
        if (unlink(name.c_str()) != 0)
            std::fprintf(stderr, "%s: %s is left from an earlier render and cannot be removed: %s\n", kTool,
                         static_cast<const char*>(shown.utf8_str()),
                         static_cast<const char*>(SystemReason(errno).utf8_str()));
        else
            std::fprintf(stderr, "%s: removed %s, left from an earlier render\n", kTool,
                         static_cast<const char*>(shown.utf8_str()));
    }
}

// All pages or none: every page goes to its temporary file first, and the
// pages are renamed into place only when all of them are written.
bool WritePngPages(const wxString& output)
{
    const double scale = kDotsPerInch / kPointsPerInch;
    const double unitsToPixels = kDotsPerInch / kUnitsPerInch;
    ScoreDocument* document = ScoreDocument::GetInstance();
    const int count = document->GetPageCount();
    std::vector<wxSize> pixels;
    for (int number = 1; number <= count; ++number) {
        const wxRect sheet = document->GetPage(number)->GetPageRect();
        const long long width = static_cast<long long>(sheet.width * unitsToPixels + 0.5);
        const long long height = static_cast<long long>(sheet.height * unitsToPixels + 0.5);
        if (width < 1 || height < 1 || width > kMaxPageSide || height > kMaxPageSide ||
            width * height > kMaxPagePixels) {
            std::fprintf(stderr,
                         "%s: cannot write %s: page %d would be %lld x %lld pixels, more than a PNG page may have "
                         "(%lld a side, %lld million in all); choose a smaller paper or write SVG or PDF\n",
                         kTool, static_cast<const char*>(ShownFileName(output).utf8_str()), number, width, height,
                         kMaxPageSide, kMaxPagePixels / 1000000);
            return false;
        }
        pixels.emplace_back(static_cast<int>(width), static_cast<int>(height));
    }
    std::vector<std::unique_ptr<AtomicFile>> files;
    for (int number = 1; number <= count; ++number) {
        // Every page's pass lays the score out again: a page the layout no
        // longer has is never asked for.
        const ScorePage* page = document->GetPage(number);
        if (!page)
            break;
        const wxString name = PageFileName(output, number, count);
        files.push_back(std::make_unique<AtomicFile>(name));
        AtomicFile& file = *files.back();
        cairo_surface_t* surface =
            cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixels[number - 1].x, pixels[number - 1].y);
        cairo_status_t status = cairo_surface_status(surface);
        if (status == CAIRO_STATUS_SUCCESS && file.Open()) {
            DrawOnSurface(surface, scale, page->GetPageRect().GetTopLeft());
            status = cairo_surface_write_to_png_stream(surface, &WriteToAtomicFile, &file);
        }
        cairo_surface_destroy(surface);
        // A failed page leaves every page as it was: the temporary files
        // go with `files`.
        if (file.GetError())
            return Written(name, file.GetReason());
        if (status != CAIRO_STATUS_SUCCESS)
            return Written(name, cairo_status_to_string(status));
    }
    const int written = static_cast<int>(files.size());
    for (int number = 1; number <= written; ++number) {
        AtomicFile& file = *files[number - 1];
        if (!Written(PageFileName(output, number, count), file.Commit() ? wxString() : file.GetReason()))
            return false;
    }
    RemoveStalePages(output, written);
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
    // On the paper the pages were laid out on, as PNG and SVG are.
    if (!PrintToPdf(printout, output, setup->GetUsablePaperSize(), &error))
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
    // Fonts, cairo, the drawing code and measuring the music font need no
    // display, so the toolkit's windowing side is brought up only when there
    // is one.
    const bool display = !wxString(std::getenv("DISPLAY")).empty();
    if (display)
        wxApp::SetInstance(new wxApp());
    else
        wxApp::SetInstance(new wxAppConsole());
    if (!StartToolkit(kTool)) {
        std::fprintf(stderr, "orvane-render: cannot initialise the toolkit%s\n",
                     display ? " (unset DISPLAY to render without a display)" : "");
        return 2;
    }
    // A console application object does not make the toolkit's pen, brush
    // and font lists, which drawing code takes its pens from.
    if (!display)
        wxInitializeStockLists();
    SetMessageBoxHook([](const wxString& message, const wxString& caption, long) {
        std::fprintf(stderr, "%s: %s\n", static_cast<const char*>(caption.utf8_str()),
                     static_cast<const char*>(message.utf8_str()));
        return static_cast<int>(wxOK);
    });
    // The editor's start-up: private fonts before any font is made, the
    // catalogue, the glyph boxes of the music font.
    TextFont::Register();
    MusicFont::RegisterPrivateFont(ResourcePath(MusicGlyphs::FontFileName));
    LanguageManager::GetInstance()->LoadOrFallBack(ResourcePath("Language.idm"));
    // Without a display the glyphs are measured on an image in memory.
    MusicFont::GetInstance()->LoadOrRebuild();

    wxString message;
    int status = 3;
    wxString leftOut;
    wxString staffMillimetres;
    if (ImportPartOf(options.input, options.part, options.staff, message, leftOut, &staffMillimetres)) {
        if (!leftOut.empty())
            std::fprintf(stderr, "orvane-render: %s\n", static_cast<const char*>(leftOut.utf8_str()));
        // The file's staff size for this drawing only (Layout.xml is read
        // first and left as it is); one that cannot be is said.
        ScoreLayout::GetInstance()->Load();
        wxString refusal;
        if (!ScoreLayout::GetInstance()->TakeFileStaffSize(ShownFileName(options.input), staffMillimetres, false, refusal))
            std::fprintf(stderr, "orvane-render: %s\n", static_cast<const char*>(refusal.utf8_str()));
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
