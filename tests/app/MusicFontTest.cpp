/*
 * Tests the glyph code tables, the shapes in the built music font, and the XML file that keeps the
 * measured margins of the glyphs. Shape tests register the font, place glyphs on a Drawing with
 * the renderer's offsets, and then compare the boxes of the dark pixels in logical units; drawing
 * must be finished before the first pixel is read. File tests run in a scratch directory, where
 * the metrics file is found by its bare name, and write that file first when they want anything
 * but a first start. CatalogueDirectory swaps the catalogue in the shared LanguageManager for the
 * length of its scope.
 */
#include <gtest/gtest.h>

#include "support/CaseName.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <set>
#include <utility>
#include <sstream>
#include <vector>

#include <unistd.h>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/fontenum.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/xml/xml.h>

#include "app/LanguageManager.h"
#include "app/MusicFont.h"
#include "app/MusicGlyphs.h"
#include "model/ScoreCodes.h"
#include "support/MessageBoxRecorder.h"
#include "support/ScratchDirectory.h"

namespace {

// ---------------------------------------------------------------------------
// Helpers: the built font, a scratch working directory, the catalogue.

void RegisterBuiltFont()
{
    // ASSERT_TRUE returns from this helper alone, which has to be void for it to compile.
    ASSERT_TRUE(MusicFont::RegisterPrivateFont(ORVANE_RUN_DIR "/" + MusicGlyphs::FontFileName));
}

// A file that cannot be opened gives an empty string, so a caller that needs the file to exist has
// to check for that.
std::string ReadAll(const wxString& path)
{
    std::ifstream in(path.ToStdString(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces the whole content. The stream closes on return, so the bytes can be read back or loaded
// straight away.
void WriteAll(const wxString& path, const std::string& bytes)
{
    std::ofstream out(path.ToStdString(), std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Runs a test inside an empty scratch directory with its own catalogue,
// and puts the project's catalogue back.
class CatalogueDirectory
{
public:
    explicit CatalogueDirectory(const std::string& catalogue)
    {
        m_scratch.Write("Language.idm", catalogue);
        // Loading goes into the program's one manager, so two of these objects alive at once would
        // overwrite each other's catalogue.
        LanguageManager::GetInstance()->LoadFile(m_scratch.GetPath() + "/Language.idm");
    }
    // The body runs before m_scratch is destroyed, so the manager has left the scratch catalogue
    // by the time the directory object goes.
    ~CatalogueDirectory() { LanguageManager::GetInstance()->LoadFile(ORVANE_SOURCE_DIR "/resources/Language.idm"); }

private:
    ScratchDirectory m_scratch;
};

const std::string OurCatalogue = "[Preferences]\nFontName=Orvane Music\n";

// Makes one glyph's entry with its four values in the order the program writes them; left and
// right stay 0.
std::string CharacterXml(const std::string& id, int up, int bottom)
{
    return "<character id=\"" + id + "\"><boundingbox-difference><up>" + std::to_string(up) + "</up><bottom>" +
           std::to_string(bottom) + "</bottom><left>0</left><right>0</right></boundingbox-difference></character>";
}

// A file as this program writes it; `version` is the glyph set key, the
// current one unless given ("none" leaves the element out).
std::string MetricsXml(const std::string& fontName, const std::string& characters, std::string version = "")
{
    // The default argument is an empty string that is replaced here, so the key is asked for at
    // the time of the call.
    if (version.empty())
        version = MusicGlyphs::GlyphSetKey().utf8_string();
    const std::string versionXml = version == "none" ? "" : "<font-version>" + version + "</font-version>";
    // Font name and characters go in unescaped. The CDATA test and the reader cases depend on this
    // to place markup of their own in the file.
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<font-boundingbox-difference>"
           "<font-name>" + fontName + "</font-name>" + versionXml + characters + "</font-boundingbox-difference>\n";
}

// ---------------------------------------------------------------------------
// The glyph codes.

TEST(MusicGlyphsTest, CodesMapToThePrivateUseCharacters)
{
    const auto& codes = MusicGlyphs::RendererCodes();
    // Strictly rising order rules out duplicates as well as disorder.
    for (size_t i = 1; i < codes.size(); ++i)
        EXPECT_LT(codes[i - 1], codes[i]) << "codes are listed once, in order";
    for (int code : codes) {
        EXPECT_GE(code, MusicGlyphs::FirstCode);
        EXPECT_LE(code, MusicGlyphs::LastCode);
        // Code 207, for example, is 0xCF and must become the character U+F0CF.
        EXPECT_EQ(MusicGlyphs::Text(code), wxString(wxUniChar(0xF000 + code)));
    }
    // A code held in a (signed) char still finds its glyph.
    EXPECT_EQ(MusicGlyphs::ToChar(static_cast<char>(207)), MusicGlyphs::ToChar(207));
}

// The glyph set key names the font version the build made: a font with new
// glyphs and an unchanged version would keep the old measured boxes.
TEST(MusicGlyphsTest, TheBuiltFontCarriesTheVersionOfTheKey)
{
    const std::string font = ReadAll(ORVANE_RUN_DIR "/" + MusicGlyphs::FontFileName);
    // ReadAll gives an empty string for a missing font, and this check reports that before the
    // search for the version fails with a less clear message.
    ASSERT_FALSE(font.empty());
    const std::string version = ("Version " + MusicGlyphs::FontVersion).utf8_string();
    std::string wide; // the name table's UTF-16BE form
    // The version text is plain ASCII, so its UTF-16BE form is each byte with a zero byte before
    // it.
    for (char c : version)
        wide += std::string(1, '\0') + c;
    // Either form will do, because a font's name table can hold its strings in single bytes or in
    // UTF-16.
    EXPECT_TRUE(font.find(version) != std::string::npos || font.find(wide) != std::string::npos);
    // The key starts with the font version, followed by a hyphen and further text, so both change
    // when the version does.
    EXPECT_EQ(MusicGlyphs::GlyphSetKey().BeforeFirst('-'), MusicGlyphs::FontVersion);
    // A code beyond the table gets the same character as code 0 instead of one from outside the
    // font's range.
    EXPECT_EQ(MusicGlyphs::ToChar(MusicGlyphs::LastCode + 1), MusicGlyphs::ToChar(0)) << "past the last code";
}

// Collects what the lookups return over their valid ranges and requires each code to be in
// RendererCodes, the list that the ink and size tests walk. A glyph missing from that list would
// be drawn without being tested. Values just outside a range must give 0.
TEST(MusicGlyphsTest, LookupsCoverTheCodesAndRejectOthers)
{
    std::vector<int> found = {MusicGlyphs::Notehead(9), MusicGlyphs::Notehead(7), MusicGlyphs::Notehead(6),
                              MusicGlyphs::Notehead(5), MusicGlyphs::Notehead(0), MusicGlyphs::Notehead(-4),
                              MusicGlyphs::PercussionClef};
    // Types below 5, negative ones included, share the black head, while 7 and 8 have heads of
    // their own.
    EXPECT_EQ(MusicGlyphs::Notehead(7), MusicGlyphs::BreveNotehead);
    EXPECT_EQ(MusicGlyphs::Notehead(-1), MusicGlyphs::BlackNotehead);
    EXPECT_EQ(MusicGlyphs::Notehead(8), MusicGlyphs::LongNotehead);
    // Flags exist for the types -4 to 3 in both directions; 4 and above are notes without a flag.
    for (int d = -4; d < 4; ++d) {
        found.push_back(MusicGlyphs::Flag(d, true));
        found.push_back(MusicGlyphs::Flag(d, false));
    }
    // Rests reach further than flags, up to 6, because the longer notes have rests too.
    for (int d = -4; d < 7; ++d)
        found.push_back(MusicGlyphs::Rest(d));
    for (const auto& heads : MusicGlyphs::ShapedHeads)
        found.insert(found.end(), heads.begin(), heads.end());
    for (int code : {MusicGlyphs::CircleXNotehead, MusicGlyphs::LongNotehead, MusicGlyphs::ParenLeft, MusicGlyphs::ParenRight, MusicGlyphs::BracketLeft,
                     MusicGlyphs::BracketRight})
        found.push_back(code);
    for (int a = 0; a < WRITTEN_ACCIDENTAL_COUNT; ++a)
        found.push_back(MusicGlyphs::Accidental(a));
    for (int digit = 0; digit < 10; ++digit)
        found.push_back(MusicGlyphs::Digit(digit));
    const auto& codes = MusicGlyphs::RendererCodes();
    for (int code : found)
        EXPECT_NE(std::find(codes.begin(), codes.end(), code), codes.end()) << code;
    for (int bad : {-5, 4, 100})
        EXPECT_EQ(MusicGlyphs::Flag(bad, true), 0) << bad;
    for (int bad : {-5, 7})
        EXPECT_EQ(MusicGlyphs::Rest(bad), 0) << bad;
    for (int bad : {-1, WRITTEN_ACCIDENTAL_COUNT})
        EXPECT_EQ(MusicGlyphs::Accidental(bad), 0) << bad;
    for (int bad : {-1, 10})
        EXPECT_EQ(MusicGlyphs::Digit(bad), 0) << bad;
}

// ---------------------------------------------------------------------------
// The built font, drawn by the renderer's placement rules.

constexpr double Scale = 2.5;   // pixels per logical unit
constexpr int Area = 300;       // logical units drawn, both ways
// 300 units at 2.5 pixels each make a square of 750 pixels.
constexpr int Pixels = static_cast<int>(Area * Scale);
// The staff's five lines lie 25 units apart, from y 100 down to y 200.
constexpr int StaffTop = 100;

// Bounds of some ink in logical units. Right and bottom lie just past the last dark pixel, so a
// single pixel is 0.4 units wide and high and not zero.
struct InkBox {
    double left = 0, top = 0, right = 0, bottom = 0;
    bool empty = true;
    double Height() const { return bottom - top; }
    double MiddleY() const { return (top + bottom) / 2; }
    double MiddleX() const { return (left + right) / 2; }
};

// A white canvas for a few glyphs, with two phases: first draw, then read. The first call to
// Image, Dark, Ink or Pieces takes the bitmap away from the device context, and what is drawn
// after that no longer reaches the result.
class Drawing
{
public:
    explicit Drawing(const wxString& face = MusicGlyphs::FamilyName)
        : m_bitmap(Pixels, Pixels, 24)
        , m_dc(m_bitmap)
    {
        m_dc.SetBackground(*wxWHITE_BRUSH);
        m_dc.Clear();
        // From here on the coordinates and text extents are logical units, while Dark and the
        // pixel loops count real pixels.
        m_dc.SetUserScale(Scale, Scale);
        // Glyph sizes, and with them the numbers expected in these tests, follow from this point
        // size under the scale set above.
        m_dc.SetFont(wxFont(71, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, face));
        m_dc.SetBackgroundMode(wxTRANSPARENT);
        m_dc.SetTextForeground(*wxBLACK);
        m_dc.SetPen(wxPen(*wxBLACK, 1));
        // The black notehead's cell becomes the reference for Anchor, whatever glyph is placed
        // later. The font has to be selected before this line.
        m_dc.GetTextExtent(MusicGlyphs::Text(MusicGlyphs::BlackNotehead), &m_cellWidth, &m_cellHeight);
    }

    // Position 0 is the bottom line at 200 and 8 the top line at 100, with a line or space every
    // 12.5 units. Integer division drops the half: position 3 gives 200 - 37 = 163.
    static int StaffY(int position) { return StaffTop + 100 - (position * 25) / 2; }
    // Turns the point where a glyph should be centred into the top left corner that DrawText
    // needs. With a cell of 26 by 280 it moves 13 left and 140 up, so (200, 150) becomes (187,
    // 10).
    wxPoint Anchor(int x, int y) const
    {
        return wxPoint(x - static_cast<int>(m_cellWidth * 0.5 + 0.5), y - static_cast<int>(m_cellHeight * 0.5 + 0.5));
    }
    // Takes an anchor, not a centre. From (187, 10) an up stem starts at (212, 10) and a down stem
    // at (187, 110).
    static wxPoint StemPoint(bool up, wxPoint p) { return up ? wxPoint(p.x + 25, p.y) : wxPoint(p.x, p.y + 100); }
    void Glyph(int code, wxPoint at) { m_dc.DrawText(MusicGlyphs::Text(code), at); }
    void Line(int x0, int y0, int x1, int y1) { m_dc.DrawLine(x0, y0, x1, y1); }
    // Draws nothing for type 4 and above. An up flag goes 100 units higher so that it meets the
    // stem's far end, while the down point already includes that shift.
    void Flag(int type, bool up, wxPoint point)
    {
        if (type <= 3)
            Glyph(MusicGlyphs::Flag(type, up), up ? wxPoint(point.x, point.y - 100) : point);
    }
    wxSize Extent(int code) const { return m_dc.GetTextExtent(MusicGlyphs::Text(code)); }

    const wxImage& Image()
    {
        if (!m_image.IsOk()) {
            // The bitmap must be released from the device context before its pixels are converted;
            // this is also what ends the drawing phase.
            m_dc.SelectObject(wxNullBitmap);
            m_image = m_bitmap.ConvertToImage();
            const unsigned char* data = m_image.GetData();
            m_dark.resize(static_cast<size_t>(Pixels) * Pixels);
            // Three bytes make a pixel and the first is enough for black on white. Pixels softened
            // at an edge count as ink if they are darker than the middle grey.
            for (size_t i = 0; i < m_dark.size(); ++i)
                m_dark[i] = data[i * 3] < 128;
        }
        return m_image;
    }
    // Takes pixel coordinates and does not check them; callers keep both between 0 and 749.
    bool Dark(int x, int y)
    {
        // Fills m_dark on first use, which the index below depends on.
        Image();
        return m_dark[static_cast<size_t>(y) * Pixels + x];
    }

    InkBox Ink()
    {
        // A box that was found is kept. An empty canvas is scanned again on the next call, with
        // the same result, since the image is fixed by then.
        if (!m_ink.empty)
            return m_ink;
        for (int y = 0; y < Pixels; ++y)
            for (int x = 0; x < Pixels; ++x)
                if (Dark(x, y))
                    Include(&m_ink, x, y);
        return m_ink;
    }

    // Pieces of ink (8-connected), each as its ink box.
    std::vector<InkBox> Pieces()
    {
        const int size = Pixels;
        std::vector<char> seen(static_cast<size_t>(size) * size, 0);
        std::vector<InkBox> pieces;
        // Scanning by rows fixes the order of the pieces: the one whose topmost pixel comes first
        // is listed first. For two equal glyphs side by side that is the left one, which the
        // augmentation dot test relies on.
        for (int start = 0; start < size * size; ++start) {
            if (seen[start] || !Dark(start % size, start / size))
                continue;
            InkBox box;
            // An explicit stack carries the flood fill, so a large piece of ink does not deepen
            // the call stack.
            std::vector<int> stack{start};
            seen[start] = 1;
            while (!stack.empty()) {
                const int p = stack.back();
                stack.pop_back();
                Include(&box, p % size, p / size);
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int x = p % size + dx;
                        const int y = p / size + dy;
                        // Without this test a neighbour at x = -1 would wrap round to the last
                        // pixel of the row above and could join separate pieces.
                        if (x < 0 || y < 0 || x >= size || y >= size)
                            continue;
                        const int q = y * size + x;
                        if (!seen[q] && Dark(x, y)) {
                            // Marking on push and not on pop keeps a pixel from entering the stack
                            // several times through its neighbours.
                            seen[q] = 1;
                            stack.push_back(q);
                        }
                    }
            }
            pieces.push_back(box);
        }
        return pieces;
    }

private:
    // Grows the box by one pixel. Pixel 500 covers the units 200 to 200.4, so the near edges take
    // x / Scale and the far edges add one pixel's width. The first pixel sets all four sides,
    // because the zeros of a new box would otherwise count as ink at the origin.
    static void Include(InkBox* box, int x, int y)
    {
        const double lx = x / Scale;
        const double ly = y / Scale;
        box->left = box->empty ? lx : std::min(box->left, lx);
        box->top = box->empty ? ly : std::min(box->top, ly);
        box->right = std::max(box->empty ? lx : box->right, lx + 1 / Scale);
        box->bottom = std::max(box->empty ? ly : box->bottom, ly + 1 / Scale);
        box->empty = false;
    }

    wxBitmap m_bitmap;
    wxMemoryDC m_dc;
    wxImage m_image;
    std::vector<char> m_dark;
    InkBox m_ink;
    wxCoord m_cellWidth = 0;
    wxCoord m_cellHeight = 0;
};

class MusicFontGlyphs : public ::testing::Test
{
protected:
    // Registration has to come before the first Drawing, whose constructor already selects the
    // family and measures a glyph.
    static void SetUpTestSuite() { RegisterBuiltFont(); }
};

TEST_F(MusicFontGlyphs, FamilyIsKnownAfterPrivateRegistration)
{
    EXPECT_TRUE(wxFontEnumerator::IsValidFacename(MusicGlyphs::FamilyName));
    // Registering the same file a second time must still report success, since the other fixtures
    // register it as well.
    EXPECT_TRUE(MusicFont::RegisterPrivateFont(ORVANE_RUN_DIR "/" + MusicGlyphs::FontFileName)) << "again";
    EXPECT_FALSE(MusicFont::RegisterPrivateFont("/nonexistent/OrvaneMusic.ttf"));
}

// Every code the renderer draws leaves ink. (Which font drew it is checked
// by the placement tests below: no other font has these shapes; fontconfig
// even falls back to this font when another face is asked for these
// private-use characters.)
TEST_F(MusicFontGlyphs, EveryRendererCodeLeavesInk)
{
    for (int code : MusicGlyphs::RendererCodes()) {
        // A fresh canvas for each code is needed, because ink left from an earlier glyph would
        // hide one that draws nothing.
        Drawing music;
        music.Glyph(code, wxPoint(100, 10));
        EXPECT_FALSE(music.Ink().empty) << "code " << code;
    }
}

// The text boxes the placement rules measure: a 26-wide notehead cell, the
// 30-wide key-signature step, the 40-wide digit, 280 high for every glyph.
TEST_F(MusicFontGlyphs, TextBoxesHaveTheDesignedSizes)
{
    Drawing d;
    // Anchor's offsets of 13 and 140 are half of these two numbers; a change here moves every
    // glyph placed by Anchor.
    EXPECT_EQ(d.Extent(MusicGlyphs::BlackNotehead), wxSize(26, 280));
    EXPECT_EQ(d.Extent(MusicGlyphs::KeySharp).x, 30);
    for (int digit = 0; digit < 10; ++digit)
        EXPECT_EQ(d.Extent(MusicGlyphs::Digit(digit)).x, 40) << digit;
    for (int code : MusicGlyphs::RendererCodes())
        EXPECT_EQ(d.Extent(code).y, 280) << code;
}

TEST_F(MusicFontGlyphs, NoteheadsAreOneSpaceHighAndCentredOnTheirPoint)
{
    for (int code : {MusicGlyphs::BlackNotehead, MusicGlyphs::HalfNotehead, MusicGlyphs::WholeNotehead}) {
        Drawing d;
        // For position 3 the cell starts at (187, 23), so its middle falls on (200, 163), the
        // point checked below.
        d.Glyph(code, d.Anchor(200, Drawing::StaffY(3)));
        const InkBox ink = d.Ink();
        EXPECT_NEAR(ink.Height(), 25, 1.0) << code;
        EXPECT_NEAR(ink.MiddleY(), Drawing::StaffY(3), 0.75) << code;
        EXPECT_NEAR(ink.MiddleX(), 200, 1.0) << code;
    }
}

struct StemCase {
    int notehead;
    bool up;
    int type; // duration code; 4 and above have no flag
    bool chord;
};

// Takes the font registration from MusicFontGlyphs and adds the case as a parameter.
class StemJoins : public MusicFontGlyphs, public ::testing::WithParamInterface<StemCase> {};

// Head, stem and flag placed by the rules form one piece of ink, with the
// stem on the head's right for up stems and on its left for down stems.
TEST_P(StemJoins, HeadStemAndFlagAreOnePiece)
{
    const StemCase c = GetParam();
    Drawing d;
    const int y = Drawing::StaffY(4);
    const wxPoint anchor = d.Anchor(200, y);
    d.Glyph(c.notehead, anchor);
    const wxPoint point = Drawing::StemPoint(c.up, anchor);
    if (c.chord) {
        // A chord's stem: a one-unit line from the anchors' points.
        const wxPoint base = Drawing::StemPoint(c.up, d.Anchor(200, y));
        // With y at 150, an up stem runs along x 212 from 50 to 150 and a down stem along x 187
        // from 150 to 250.
        d.Line(base.x, c.up ? y - 100 : y, base.x, c.up ? y : y + 100);
        d.Flag(c.type, c.up, base);
    } else {
        // The same stem glyph serves both directions; StemPoint has already moved it 100 units
        // down for a down stem.
        d.Glyph(MusicGlyphs::Stem, point);
        d.Flag(c.type, c.up, point);
    }
    const std::vector<InkBox> pieces = d.Pieces();
    // A gap of one white pixel between head and stem, or stem and flag, would split the ink and
    // raise this count.
    ASSERT_EQ(pieces.size(), 1u);
    const InkBox ink = pieces[0];
    // The stem reaches about four spaces from the head's centre (longer with
    // the 32nd and 64th flags' own stem).
    const double reach = c.up ? y - ink.top : ink.bottom - y;
    EXPECT_GE(reach, 96);
    // The plain stem is 100 long, with one unit allowed for the line's thickness. Types 1 and 0
    // get 10 and 30 more for the flags that extend it.
    EXPECT_LE(reach, c.type == 0 ? 131 : c.type == 1 ? 111 : 101);
}

std::vector<StemCase> StemCases()
{
    std::vector<StemCase> cases;
    for (int head : {MusicGlyphs::BlackNotehead, MusicGlyphs::HalfNotehead})
        for (bool up : {true, false})
            for (int type = 0; type <= 4; ++type)
                for (bool chord : {false, true})
                    if (head == MusicGlyphs::BlackNotehead || type == 4)
                        cases.push_back({head, up, type, chord});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(AllFlags, StemJoins, ::testing::ValuesIn(StemCases()));

// Flags on a down stem face the notehead: they must stay clear of it.
TEST_F(MusicFontGlyphs, DownFlagsStayClearOfTheHead)
{
    for (int type = 0; type <= 3; ++type) {
        Drawing head;
        const wxPoint anchor = head.Anchor(200, Drawing::StaffY(4));
        head.Glyph(MusicGlyphs::BlackNotehead, anchor);
        // Head and flag need canvases of their own, since on a shared one their ink could not be
        // told apart.
        Drawing flag;
        flag.Flag(type, false, Drawing::StemPoint(false, anchor));
        EXPECT_GT(flag.Ink().top, head.Ink().bottom + 2) << type;
    }
}

TEST_F(MusicFontGlyphs, AccidentalsAndDotsKeepClearOfTheHead)
{
    const int y = Drawing::StaffY(3);
    Drawing head;
    const wxPoint anchor = head.Anchor(200, y);
    head.Glyph(MusicGlyphs::BlackNotehead, anchor);
    const InkBox headInk = head.Ink();
    for (int accidental = 0; accidental < 5; ++accidental) {
        Drawing d;
        // The offsets repeat the placement rule: 30 units left of the head's cell, and 15 more for
        // accidental 2. With the cell at 187 that gives 157, or 142.
        const int x = anchor.x - 30 - (accidental == 2 ? 15 : 0);
        d.Glyph(MusicGlyphs::Accidental(accidental), wxPoint(x, anchor.y));
        const double gap = headInk.left - d.Ink().right;
        // Too small a gap would let the sign touch the head, while the upper limit catches a sign
        // that drifts away from its note.
        EXPECT_GE(gap, 2.5) << accidental;
        EXPECT_LE(gap, 8) << accidental;
    }
    Drawing dots;
    dots.Glyph(MusicGlyphs::AugmentationDot, dots.Anchor(200 + 40, Drawing::StaffY(3)));
    dots.Glyph(MusicGlyphs::AugmentationDot, dots.Anchor(200 + 50, Drawing::StaffY(3)));
    const std::vector<InkBox> pieces = dots.Pieces();
    ASSERT_EQ(pieces.size(), 2u) << "two dots 10 apart stay apart";
    // Both dots start on the same pixel row, so the scan in Pieces lists the left one first and
    // this measures the nearer dot.
    EXPECT_GT(pieces[0].left, headInk.right + 10);
    EXPECT_NEAR(pieces[0].MiddleY(), y, 0.75);
}

TEST_F(MusicFontGlyphs, KeySignatureSharpsCentreOnTheirPositions)
{
    // These are the places of the sharps F, C, G, D, A, E and B in the treble clef, in the order
    // they are written; 9 lies in the space above the staff.
    for (int position : {8, 5, 9, 6, 3, 7, 4}) {
        Drawing d;
        d.Glyph(MusicGlyphs::KeySharp, d.Anchor(200, Drawing::StaffY(position)));
        EXPECT_NEAR(d.Ink().MiddleY(), Drawing::StaffY(position), 1.0) << position;
        EXPECT_NEAR(d.Ink().MiddleX(), 200, 2.5) << position;
    }
    // A flat's bowl sits on its position: the ink ends a little more than
    // half a space below it.
    Drawing flat;
    flat.Glyph(MusicGlyphs::KeyFlat, flat.Anchor(200, Drawing::StaffY(4)));
    EXPECT_NEAR(flat.Ink().bottom - Drawing::StaffY(4), 16, 2);
}

TEST_F(MusicFontGlyphs, TimeSignatureDigitsFillTheStaffHalves)
{
    for (int digit = 0; digit < 10; ++digit) {
        Drawing d;
        // The upper digit is centred at 125 and the lower one 50 units below, at 175, so together
        // they should cover 100 to 200.
        const wxPoint anchor = d.Anchor(200, Drawing::StaffY(6));
        d.Glyph(MusicGlyphs::Digit(digit), anchor);
        d.Glyph(MusicGlyphs::Digit(digit), wxPoint(anchor.x, anchor.y + 50));
        const InkBox ink = d.Ink();
        EXPECT_NEAR(ink.top, StaffTop, 1.5) << digit;
        EXPECT_NEAR(ink.bottom, StaffTop + 100, 1.5) << digit;
    }
}

TEST_F(MusicFontGlyphs, ClefsSitOnTheirLines)
{
    // The F clef's two dots are the small pieces either side of the F line.
    Drawing f;
    f.Glyph(MusicGlyphs::FClef, f.Anchor(150, Drawing::StaffY(6)));
    std::vector<InkBox> pieces = f.Pieces();
    ASSERT_EQ(pieces.size(), 3u);
    // Sorting by height puts the two dots before the body of the clef.
    std::sort(pieces.begin(), pieces.end(), [](const InkBox& a, const InkBox& b) { return a.Height() < b.Height(); });
    // The dots are nearly equal in height, so the sort may leave them in either order. The swap
    // makes pieces[0] the upper one, which the checks on both sides of the line need.
    if (pieces[1].top < pieces[0].top)
        std::swap(pieces[0], pieces[1]);
    const double fLine = Drawing::StaffY(6);
    EXPECT_LT(pieces[0].bottom, fLine);
    EXPECT_GT(pieces[1].top, fLine);
    EXPECT_NEAR((pieces[0].MiddleY() + pieces[1].MiddleY()) / 2, fLine, 1.0);

    // The G clef reaches above and below the staff and its curl's lowest
    // turn closes round the G line: straight above and below the point where
    // it starts, on the G line, there is ink.
    Drawing g;
    g.Glyph(MusicGlyphs::GClef, g.Anchor(150, Drawing::StaffY(2)));
    const InkBox gInk = g.Ink();
    EXPECT_LT(gInk.top, StaffTop - 10);
    EXPECT_GT(gInk.bottom, StaffTop + 110);
    // Dark works in pixels, so the line's y of 175 is scaled to 437.5 and cut to row 437.
    const int gLine = static_cast<int>(Drawing::StaffY(2) * Scale);
    int crossings = 0;
    // Counts the changes from white to dark along the row, one for each stroke that crosses it.
    // The loop starts at 1 because it looks back one pixel.
    for (int x = 1; x < g.Image().GetWidth(); ++x)
        crossings += g.Dark(x, gLine) && !g.Dark(x - 1, gLine);
    EXPECT_GE(crossings, 3) << "the G line passes through the curl";

    Drawing c;
    c.Glyph(MusicGlyphs::CClef, c.Anchor(150, Drawing::StaffY(4)));
    EXPECT_NEAR(c.Ink().MiddleY(), Drawing::StaffY(4), 1.0);
    // The C clef is expected to fill the staff's full height of 100.
    EXPECT_NEAR(c.Ink().Height(), 100, 2.0);

    // The percussion clef: two bars of equal height centred on the middle
    // line, inside the staff.
    Drawing p;
    p.Glyph(MusicGlyphs::PercussionClef, p.Anchor(150, Drawing::StaffY(4)));
    const std::vector<InkBox> bars = p.Pieces();
    // Two pieces mean that the bars neither touch nor break up.
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_NEAR(p.Ink().MiddleY(), Drawing::StaffY(4), 1.0);
    EXPECT_NEAR(bars[0].Height(), bars[1].Height(), 1.0);
    EXPECT_GT(p.Ink().top, StaffTop);
    EXPECT_LT(p.Ink().bottom, StaffTop + 100);
}

TEST_F(MusicFontGlyphs, BreveCentresOnItsPointLikeTheWholeNote)
{
    Drawing d;
    d.Glyph(MusicGlyphs::BreveNotehead, d.Anchor(200, Drawing::StaffY(3)));
    const InkBox breve = d.Ink();
    Drawing w;
    w.Glyph(MusicGlyphs::WholeNotehead, w.Anchor(200, Drawing::StaffY(3)));
    EXPECT_NEAR(breve.MiddleY(), Drawing::StaffY(3), 0.75);
    EXPECT_NEAR(breve.MiddleX(), 200, 1.0);
    // Wider than the whole note, its bars reaching above and below it.
    EXPECT_GT(breve.right - breve.left, w.Ink().right - w.Ink().left);
    // Its bars make the breve taller than the whole note, so the check for one space of height
    // does not apply to it.
    EXPECT_GT(breve.Height(), w.Ink().Height());
}

TEST_F(MusicFontGlyphs, RestsStandOnTheMiddleLines)
{
    Drawing whole;
    // Both rests are placed at the middle line, y 150. The offset to the fourth line at 125 comes
    // from the glyph itself, so the caller needs no special case for the whole rest.
    whole.Glyph(MusicGlyphs::Rest(6), whole.Anchor(200, Drawing::StaffY(4)));
    EXPECT_NEAR(whole.Ink().top, Drawing::StaffY(6), 1.0) << "hangs from the fourth line";
    Drawing half;
    half.Glyph(MusicGlyphs::Rest(5), half.Anchor(200, Drawing::StaffY(4)));
    EXPECT_NEAR(half.Ink().bottom, Drawing::StaffY(4), 1.0) << "sits on the middle line";
    for (int type = 0; type <= 4; ++type) {
        Drawing d;
        d.Glyph(MusicGlyphs::Rest(type), d.Anchor(200, Drawing::StaffY(4)));
        // The shorter rests, types 0 to 4, must reach across the middle line in both directions.
        EXPECT_LT(d.Ink().top, Drawing::StaffY(4)) << type;
        EXPECT_GT(d.Ink().bottom, Drawing::StaffY(4)) << type;
        EXPECT_NEAR(d.Ink().MiddleX(), 200, 3.0) << type;
    }
}

TEST_F(MusicFontGlyphs, TupletNumeralStandsAboveItsPoint)
{
    Drawing d;
    d.Glyph(MusicGlyphs::TupletThree, d.Anchor(200, 200));
    // The numeral is placed by its point like other glyphs, but its ink ends above that point and
    // leaves the height of 200 free.
    EXPECT_LT(d.Ink().bottom, 199);
    EXPECT_NEAR(d.Ink().MiddleX(), 200, 1.5);
}

// ---------------------------------------------------------------------------
// The metrics file.

class MusicFontFile : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { RegisterBuiltFont(); }
};

// Structure of a written file: root with its two attributes, the font name,
// then characters 16 to 250 with their four values in order.
void ExpectWellFormedFile(const wxString& fontName)
{
    wxXmlDocument doc;
    ASSERT_TRUE(doc.Load(MusicFont::FileName));
    const wxXmlNode* root = doc.GetRoot();
    EXPECT_EQ(root->GetName(), "font-boundingbox-difference");
    const wxXmlAttribute* attribute = root->GetAttributes();
    ASSERT_NE(attribute, nullptr);
    EXPECT_EQ(attribute->GetName(), "xmlns:xsi");
    EXPECT_EQ(attribute->GetValue(), "http://www.w3.org/2001/XMLSchema-instance");
    ASSERT_NE(attribute->GetNext(), nullptr);
    EXPECT_EQ(attribute->GetNext()->GetName(), "xsi:noNamespaceSchemaLocation");
    EXPECT_EQ(attribute->GetNext()->GetValue(), "file:FontBoundingBox.xsd");
    // Plain sibling steps are enough, because wxXmlDocument by default drops text nodes that hold
    // nothing but white space.
    const wxXmlNode* child = root->GetChildren();
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->GetName(), "font-name");
    EXPECT_EQ(child->GetNodeContent(), fontName);
    child = child->GetNext();
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->GetName(), "font-version");
    EXPECT_EQ(child->GetNodeContent(), MusicGlyphs::GlyphSetKey());
    // Counts the ids as the children pass, so a gap, a repeat or a wrong order shows at the first
    // entry out of step.
    int expected = 16;
    for (child = child->GetNext(); child; child = child->GetNext(), ++expected) {
        EXPECT_EQ(child->GetName(), "character");
        EXPECT_EQ(child->GetAttribute("id"), wxString::Format("%d", expected));
        const wxXmlNode* difference = child->GetChildren();
        ASSERT_NE(difference, nullptr);
        EXPECT_EQ(difference->GetName(), "boundingbox-difference");
        wxString names;
        for (const wxXmlNode* value = difference->GetChildren(); value; value = value->GetNext())
            names += value->GetName() + " ";
        EXPECT_EQ(names, "up bottom left right ");
    }
    // After the loop the counter stands one past the last id that was read.
    EXPECT_EQ(expected - 1, MusicGlyphs::LastCode);
}

TEST_F(MusicFontFile, FirstStartMeasuresAndWritesTheFile)
{
    CatalogueDirectory dir(OurCatalogue);
    MusicFont font;
    // The scratch directory holds nothing but the catalogue, so there is no metrics file to load
    // and the font has to be measured.
    ASSERT_TRUE(font.LoadOrRebuild());
    ExpectWellFormedFile("Orvane Music");
    EXPECT_EQ(font.GetFontName(), "Orvane Music");
    EXPECT_NE(ReadAll(MusicFont::FileName).find("encoding=\"utf-8\""), std::string::npos);
    // The black notehead is 25 high in a 280 high box, centred on the
    // baseline 140 down: about 127 empty rows above and below.
    const BoundingBoxDifference head = font.GetBoundingBoxDifference(MusicGlyphs::BlackNotehead);
    EXPECT_NEAR(head.up, 128, 2);
    EXPECT_NEAR(head.bottom, 128, 2);
    EXPECT_EQ(head.left, 0);
    EXPECT_EQ(head.right, 0);
    // Codes on either side of the table give a box of zeros and must not read beyond its ends.
    for (int code : {10, 15, MusicGlyphs::LastCode + 1, 1000})
        EXPECT_EQ(font.GetBoundingBoxDifference(code), BoundingBoxDifference()) << code;
}

// Without a display the glyphs are drawn on an image in memory: every box
// equals the one the screen bitmap gives, and glyphs of different shapes
// are really measured there (ink inside the 280 high cell, not the box of
// the glyph before).
TEST_F(MusicFontFile, ImageSurfaceMeasuresAsTheScreenDoes)
{
    CatalogueDirectory dir(OurCatalogue);
    MusicFont screen;
    MusicFont memory;
    // Both objects measure at the same point size, so a difference between them can come from the
    // canvas alone.
    screen.Measure(MusicFont::StartUpPointSize, MusicFont::GlyphCanvas::ScreenBitmap);
    memory.Measure(MusicFont::StartUpPointSize, MusicFont::GlyphCanvas::ImageSurface);
    for (int code = MusicGlyphs::FirstCode; code <= MusicGlyphs::LastCode; ++code)
        EXPECT_EQ(memory.GetBoundingBoxDifference(code), screen.GetBoundingBoxDifference(code)) << "code " << code;
    const struct {
        const char* shape;
        int code;
    } shapes[] = {{"black notehead", MusicGlyphs::BlackNotehead}, {"up flag", MusicGlyphs::FlagsUp.back()},
                  {"down flag", MusicGlyphs::FlagsDown.front()},  {"sharp", MusicGlyphs::KeySharp},
                  {"flat", MusicGlyphs::KeyFlat},                {"dynamic f", MusicGlyphs::DynamicF},
                  {"dynamic p", MusicGlyphs::DynamicP}};
    std::set<std::pair<int, int>> boxes;
    for (const auto& shape : shapes) {
        const BoundingBoxDifference box = memory.GetBoundingBoxDifference(shape.code);
        EXPECT_GT(box.up, 0) << shape.shape;
        EXPECT_GT(box.bottom, 0) << shape.shape;
        // In a cell 280 high, margins that add up to less than 270 leave more than 10 rows of ink.
        EXPECT_LT(box.up + box.bottom, 270) << shape.shape;
        boxes.insert({box.up, box.bottom});
    }
    // The set drops equal pairs, so at least five of the seven shapes must differ in their upper
    // or lower margin. Reading the same picture again and again would leave one pair.
    EXPECT_GE(boxes.size(), 5u) << "the shapes should not share one box";
}

TEST_F(MusicFontFile, LaterStartsReadTheFile)
{
    CatalogueDirectory dir(OurCatalogue);
    // The value 299 is far from the 128 or so that measuring this notehead gives, so it can have
    // come from the file and nowhere else.
    WriteAll(MusicFont::FileName, MetricsXml("Orvane Music", CharacterXml("207", 299, 7)));
    const std::string before = ReadAll(MusicFont::FileName);
    MusicFont font;
    ASSERT_TRUE(font.LoadOrRebuild());
    EXPECT_EQ(font.GetBoundingBoxDifference(207), (BoundingBoxDifference{299, 7, 0, 0}));
    // Code 35 is not in the file, so zeros here show that the object was not filled by measuring.
    EXPECT_EQ(font.GetBoundingBoxDifference(35), BoundingBoxDifference()) << "nothing was measured";
    EXPECT_EQ(ReadAll(MusicFont::FileName), before) << "the file is not rewritten";
}

// A file made for another font name (letter case counts) is measured again
// and rewritten; so is one made for another glyph set of the same face
// (older fonts wrote no key: their boxes lack the newer glyphs), and one
// with the wrong root, after one message.
TEST_F(MusicFontFile, AnotherFontOrAWrongRootRebuilds)
{
    const std::string otherName = MetricsXml("orvane music", CharacterXml("207", 999, 7));
    const std::string olderGlyphs = MetricsXml("Orvane Music", CharacterXml("207", 999, 7), "1.0-0badc0de");
    const std::string noKey = MetricsXml("Orvane Music", CharacterXml("207", 999, 7), "none");
    const std::string wrongRoot = "<?xml version=\"1.0\"?><metrics><font-name>Orvane Music</font-name></metrics>";
    for (const std::string& file : {otherName, olderGlyphs, noKey, wrongRoot}) {
        // Created inside the loop so that each file starts in an empty directory and not beside
        // the one rebuilt in the round before.
        CatalogueDirectory dir(OurCatalogue);
        WriteAll(MusicFont::FileName, file);
        MessageBoxRecorder recorder;
        MusicFont font;
        ASSERT_TRUE(font.LoadOrRebuild());
        ExpectWellFormedFile("Orvane Music");
        // The files carry 999 for this glyph or do not list it, so a value near 128 proves that it
        // was measured afresh.
        EXPECT_NEAR(font.GetBoundingBoxDifference(207).up, 128, 2);
        // The wrong root is reported to the user once. The other three files are valid but out of
        // date and are replaced without a message.
        if (file == wrongRoot)
            {
            ASSERT_EQ(recorder.GetShown().size(), 1u);
            EXPECT_EQ(recorder.GetShown()[0].message,
                      "FontBoundingBox.xml holds <metrics>, not <font-boundingbox-difference>: its settings are not used.");
            EXPECT_EQ(recorder.GetShown()[0].caption, "MusicFont");
            EXPECT_EQ(recorder.GetShown()[0].style, wxOK);
        }
        else
            EXPECT_TRUE(recorder.GetShown().empty());
    }
}

TEST_F(MusicFontFile, WithoutCatalogueTheDefaultFontIsMeasuredUnderAnEmptyName)
{
    // With an empty catalogue the lookup of the font name gives an empty string, and that is the
    // name the file must record.
    CatalogueDirectory dir("");
    MusicFont font;
    ASSERT_TRUE(font.LoadOrRebuild());
    ExpectWellFormedFile("");
    EXPECT_NE(ReadAll(MusicFont::FileName).find("<font-name/>"), std::string::npos);
}

// Opens the root and the given number of elements without closing them, so the text is not well
// formed at any depth.
std::string Nested(int depth)
{
    std::string text = "<font-boundingbox-difference>";
    for (int i = 0; i < depth; ++i)
        text += "<a>";
    return text;
}

struct BadFile {
    const char* name;
    std::string bytes;
};

// Joins the registered font with one broken file as the parameter.
class BadMetricsFile : public MusicFontFile, public ::testing::WithParamInterface<BadFile> {};

// An unreadable file: no crash, no hang, no message box of ours; the start
// fails, the file stays as it is and every lookup gives zeros.
TEST_P(BadMetricsFile, FailsWithoutTouchingTheFile)
{
    CatalogueDirectory dir(OurCatalogue);
    WriteAll(MusicFont::FileName, GetParam().bytes);
    MessageBoxRecorder recorder;
    MusicFont font;
    {
        // Keeps the parser's own error messages out of the log. The block ends before the recorder
        // is checked, so logging is back to normal by then.
        wxLogNull quiet;
        EXPECT_FALSE(font.LoadOrRebuild());
    }
    EXPECT_TRUE(recorder.GetShown().empty());
    // Comparing the bytes shows that a file which cannot be read is neither rebuilt nor emptied.
    EXPECT_EQ(ReadAll(MusicFont::FileName), GetParam().bytes);
    EXPECT_EQ(font.GetBoundingBoxDifference(207), BoundingBoxDifference());
}

// Cuts a valid file in half, so the root element is left without its closing tag.
std::string Truncated()
{
    const std::string full = MetricsXml("Orvane Music", CharacterXml("207", 1, 2) + CharacterXml("208", 3, 4));
    return full.substr(0, full.size() / 2);
}

std::string Binary()
{
    std::string bytes(4096, '\0');
    // The odd step runs through all 256 byte values, starting with 13 and 252, and gives the same
    // file on each run.
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>((i * 7919 + 13) % 256);
    return bytes;
}

// Ten levels of entities, each ten of the one before: 10^10 characters.
std::string Laughs()
{
    std::string text = "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY a \"aaaaaaaaaa\">";
    // Entity b names a ten times, c names b ten times, and so on up to k, so a short file grows
    // tenfold at each level if a parser expands it.
    for (char c = 'b'; c <= 'k'; ++c) {
        text += std::string("<!ENTITY ") + c + " \"";
        for (int i = 0; i < 10; ++i)
            text += std::string("&") + static_cast<char>(c - 1) + ";";
        text += "\">";
    }
    return text + "]><font-boundingbox-difference><font-name>&k;</font-name></font-boundingbox-difference>";
}

// The file in TooLarge is well formed: its padding alone equals MaxFileBytes, and the XML around
// it takes it over the limit, so the size is the sole reason to refuse it.
INSTANTIATE_TEST_SUITE_P(
    Files, BadMetricsFile,
    ::testing::Values(BadFile{"Empty", ""}, BadFile{"Truncated", Truncated()}, BadFile{"Binary", Binary()},
                      BadFile{"NotXml", "font-name=Orvane Music\n"},
                      BadFile{"DeepNesting", Nested(200000)},
                      BadFile{"DeepNestingClosed", Nested(100) + "</a>"},
                      BadFile{"TooLarge", MetricsXml("Orvane Music", std::string(MusicFont::MaxFileBytes, ' '))},
                      BadFile{"Entities", Laughs()}),
    CaseName());

TEST_F(MusicFontFile, AFolderInPlaceOfTheFileFails)
{
    CatalogueDirectory dir(OurCatalogue);
    // A folder with the file's name can be neither read nor overwritten, so loading and rebuilding
    // both have to give up and leave it in place.
    ASSERT_TRUE(wxMkdir(MusicFont::FileName));
    MusicFont font;
    wxLogNull quiet;
    EXPECT_FALSE(font.LoadOrRebuild());
    EXPECT_TRUE(wxDirExists(MusicFont::FileName));
}

struct ReaderCase {
    const char* name;
    std::string characters; // the root's content after the font name
    int code;
    BoundingBoxDifference expected;
};

// Adds a reader case to the registered font; the expected box belongs to the one code that the
// case names.
class MetricsReader : public MusicFontFile, public ::testing::WithParamInterface<ReaderCase> {};

TEST_P(MetricsReader, ReadsWhatTheRulesSay)
{
    CatalogueDirectory dir(OurCatalogue);
    WriteAll(MusicFont::FileName, MetricsXml("Orvane Music", GetParam().characters));
    MusicFont font;
    // Calls Load and not LoadOrRebuild, so nothing is measured and what is read back comes from
    // the file alone.
    ASSERT_TRUE(font.Load());
    EXPECT_EQ(font.GetFontName(), "Orvane Music");
    EXPECT_EQ(font.GetBoundingBoxDifference(GetParam().code), GetParam().expected);
}

// Takes strings so that a case can use text that is not a number, and leaves out left and right to
// show that fields not mentioned stay as they were.
std::string Values(const std::string& id, const std::string& up, const std::string& bottom)
{
    return "<character id=\"" + id + "\"><boundingbox-difference><up>" + up + "</up><bottom>" + bottom +
           "</bottom></boundingbox-difference></character>";
}

// Entries for one code build on each other: 3 and 4 followed by an up of 9 give 9 and 4. Values
// from -300 to 300 are accepted, and 301 or text such as "12a" leaves the field alone. A missing
// or unreadable id, like "4O" with a letter O, sends the values to the character before it, or
// nowhere if there is none. A readable id outside the codes is dropped, so 300 leaves code 40 as
// it was.
INSTANTIATE_TEST_SUITE_P(
    Rules, MetricsReader,
    ::testing::Values(
        ReaderCase{"Plain", CharacterXml("40", 3, 4), 40, {3, 4, 0, 0}},
        ReaderCase{"ListedTwiceLastValuesWin",
                   CharacterXml("40", 3, 4) + "<character id=\"40\"><boundingbox-difference><up>9</up>"
                                              "</boundingbox-difference></character>",
                   40, {9, 4, 0, 0}},
        ReaderCase{"NotANumberLeavesTheField", CharacterXml("40", 3, 4) + Values("40", "12a", "x"), 40, {3, 4, 0, 0}},
        ReaderCase{"BlanksAreNotNumbers", Values("40", " 5", "5 "), 40, {0, 0, 0, 0}},
        ReaderCase{"HexIsNotDecimal", Values("40", "0x10", "1e3"), 40, {0, 0, 0, 0}},
        ReaderCase{"BeyondTheBitmapIsRefused", Values("40", "2147483648", "-2147483648") + Values("40", "301", "-301"),
                   40, {0, 0, 0, 0}},
        ReaderCase{"BitmapEdgesAccepted", Values("40", "300", "-300"), 40, {300, -300, 0, 0}},
        ReaderCase{"SignsAccepted", Values("40", "-3", "+4"), 40, {-3, 4, 0, 0}},
        ReaderCase{"MissingIdGoesToThePreviousCharacter",
                   CharacterXml("40", 3, 4) + "<character><boundingbox-difference><up>8</up>"
                                              "</boundingbox-difference></character>",
                   40, {8, 4, 0, 0}},
        ReaderCase{"BadIdGoesToThePreviousCharacter", CharacterXml("40", 3, 4) + Values("4O", "6", "7"), 40,
                   {6, 7, 0, 0}},
        ReaderCase{"MissingIdFirstIsDropped", Values("", "6", "7") + CharacterXml("41", 1, 1), 40, {0, 0, 0, 0}},
        ReaderCase{"IdOutsideTheCodesIsDropped", CharacterXml("40", 3, 4) + Values("300", "6", "7"), 40,
                   {3, 4, 0, 0}},
        ReaderCase{"IdOutsideTheCodesGivesZeros", Values(std::to_string(MusicGlyphs::LastCode + 1), "6", "7"),
                   MusicGlyphs::LastCode + 1, {0, 0, 0, 0}},
        ReaderCase{"AnyOrderAndOtherAttributes",
                   "<character extra=\"1\" id=\"50\"><boundingbox-difference><right>2</right><left>1</left>"
                   "<bottom>5</bottom><up>6</up></boundingbox-difference></character>",
                   50, {6, 5, 1, 2}},
        ReaderCase{"OtherElementsIgnored",
                   "<note/><character id=\"50\"><wrap><boundingbox-difference><up>6</up>"
                   "</boundingbox-difference></wrap><boundingbox-difference><bottom>5</bottom><side>9</side>"
                   "</boundingbox-difference></character>",
                   50, {0, 5, 0, 0}},
        ReaderCase{"WhiteSpaceAndComments",
                   "\n <!-- c --> <character id=\"50\">\n <boundingbox-difference>\n  <up>6</up>\n"
                   "</boundingbox-difference>\n</character>\n",
                   50, {6, 0, 0, 0}}),
    CaseName());

TEST_F(MusicFontFile, FontNameFromCdataOrEmpty)
{
    CatalogueDirectory dir(OurCatalogue);
    // The name contains angle brackets, which would be taken for markup outside a CDATA section.
    WriteAll(MusicFont::FileName, MetricsXml("<![CDATA[Orvane <Music>]]>", ""));
    MusicFont font;
    ASSERT_TRUE(font.Load());
    EXPECT_EQ(font.GetFontName(), "Orvane <Music>");
    WriteAll(MusicFont::FileName, MetricsXml("", ""));
    // A new object is used so that the empty name cannot be confused with one left from the first
    // load.
    MusicFont empty;
    ASSERT_TRUE(empty.Load());
    EXPECT_EQ(empty.GetFontName(), "");
}

TEST(MusicFontElements, NamesAndCodesBothWays)
{
    MusicFont font;
    const char* names[] = {"font-boundingbox-difference", "font-name", "character", "boundingbox-difference",
                           "up", "bottom", "left", "right", "font-version"};
    // An element's place in the array is its code, so the order above must match the one in
    // MusicFont.
    for (int code = 0; code < 9; ++code) {
        EXPECT_EQ(font.GetElementCode(names[code]), code);
        EXPECT_EQ(font.GetElementName(code), names[code]);
    }
    // Letter case counts. An unknown name gives 0, the same number as the root element, so a
    // caller cannot tell the two apart by the code.
    EXPECT_EQ(font.GetElementCode("Up"), 0);
    EXPECT_EQ(font.GetElementName(9), "");
}

} // namespace
