// orvane-font-test-page: draws every music-font symbol on five-line staves,
// each placed by the score renderer's rules (notehead cell anchor, stem
// point, flag offsets, accidental, dot, key and time-signature positions),
// and saves the page as a PNG to look at.
//
//   orvane-font-test-page [OUTPUT.png [PIXELS_PER_UNIT]]
//
// The font is loaded from the program's own folder (build/run). Units are
// the renderer's 0.1 mm; the default scale draws one unit as one pixel.
#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/font.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/stdpaths.h>

#include <cstdio>
#include <vector>

#include "app/MusicFont.h"
#include "app/MusicGlyphs.h"
#include "model/StaffGeometry.h"

namespace {

// Page sizes are in drawing units, before the user scale. LineStep is the distance between the
// tops of two staves and has to hold the staff, its ledger lines and stems, and the caption drawn
// 190 units below the top.
constexpr int PageWidth = 2000;
constexpr int LineStep = 380;

// One head of a chord: its staff position, where even numbers are lines and odd ones spaces (Dots
// relies on this), and the accidental code before it.
struct ChordNote {
    int position;
    int accidental; // -1: none
};

// Draws along one staff at a time with a cursor. Line sets the staff and returns the cursor to the
// left edge, Clef sets it to a fixed place, and the other symbols draw at it and move it right, so
// the order of calls is the order on the page. Line has to come first, because every height is
// worked out from the top it stores. The DC is borrowed and must outlive the page.
class TestPage
{
public:
    explicit TestPage(wxDC& dc)
        : m_dc(dc)
    {
        m_dc.SetFont(wxFont(71, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false,
                            MusicGlyphs::FamilyName));
        m_dc.SetBackgroundMode(wxTRANSPARENT);
        m_dc.SetTextForeground(*wxBLACK);
        m_dc.SetPen(wxPen(*wxBLACK, 1));
        // Measured after SetFont, since Anchor centres symbols by this cell. The offsets for
        // stems, dots and accidentals are fixed numbers, so a new font size would move the cell
        // but not them.
        m_dc.GetTextExtent(MusicGlyphs::Text(MusicGlyphs::BlackNotehead), &m_cellWidth, &m_cellHeight);
    }

    // A new line: five staff lines and a caption under them.
    void Line(int top, const wxString& caption)
    {
        m_top = top;
        m_left = 100;
        m_cursorX = m_left;
        for (int line = 0; line < StaffGeometry::kLineCount; ++line) {
            const int y = StaffGeometry::LineY(m_top, line);
            m_dc.DrawLine(m_left, y, PageWidth - 100, y);
        }
        m_dc.DrawLine(PageWidth - 100, m_top, PageWidth - 100, m_top + StaffGeometry::kHeight);
        // The caption needs a text font. The music font is put back afterwards because Glyph and
        // Width use whatever font the DC holds.
        wxFont music = m_dc.GetFont();
        m_dc.SetFont(wxFont(wxFontInfo(22).FaceName("DejaVu Sans")));
        m_dc.DrawText(caption, m_left, m_top + 190);
        m_dc.SetFont(music);
    }

    int StaffY(int position) const { return StaffGeometry::PositionY(m_top, position); }

    // Gives the upper left corner at which DrawText centres a black notehead's cell on (x, y).
    // Other symbols use the same cell rather than their own size. Halves round up: a cell 25 wide
    // puts the corner 13 left of x.
    wxPoint Anchor(int x, int y) const
    {
        return wxPoint(x - static_cast<int>(m_cellWidth * 0.5 + 0.5), y - static_cast<int>(m_cellHeight * 0.5 + 0.5));
    }

    // Takes a head's corner from Anchor, not its centre. An up stem (2) gets the right side at the
    // same height, and Flag takes off the 100 units of stem later; a down stem (1) gets a point
    // already 100 units lower.
    static wxPoint StemPoint(int stem, wxPoint p)
    {
        if (stem == 0 || stem == 2)
            return wxPoint(p.x + 25, p.y);
        return stem == 1 ? wxPoint(p.x, p.y + 100) : wxPoint(0, 0);
    }

    void Glyph(int code, wxPoint at) { m_dc.DrawText(MusicGlyphs::Text(code), at); }

    int Width(int code) const
    {
        wxCoord w = 0;
        wxCoord h = 0;
        m_dc.GetTextExtent(MusicGlyphs::Text(code), &w, &h);
        return w;
    }

    // A clef at the line start, the cursor after its advance.
    void Clef(int code, int position)
    {
        m_cursorX = m_left + 50;
        const wxPoint anchor = Anchor(m_cursorX, StaffY(position));
        // The TAB clef hangs from the staff's top left corner, so the position passed for it has
        // no effect.
        Glyph(code, code == MusicGlyphs::TabClef ? wxPoint(m_left, m_top) : anchor);
        m_cursorX += Width(code);
    }

    // Positive counts sharps, negative flats, and zero draws nothing and leaves the cursor alone.
    // The tables hold seven entries, so fifths must stay within -7 to 7. Both signs are spaced by
    // the sharp's width w: Key(-4) draws at positions 4, 7, 3, 6 and moves the cursor 5w, while
    // Key(4) moves it 4w.
    void Key(int fifths)
    {
        static const int sharps[] = {8, 5, 9, 6, 3, 7, 4};
        static const int flats[] = {4, 7, 3, 6, 2, 5, 1};
        const int w = Width(MusicGlyphs::KeySharp);
        const int count = fifths < 0 ? -fifths : fifths;
        for (int i = 0; i < count; ++i) {
            const int position = fifths > 0 ? sharps[i] : flats[i];
            Glyph(fifths > 0 ? MusicGlyphs::KeySharp : MusicGlyphs::KeyFlat,
                  Anchor(m_cursorX + w + i * w, StaffY(position)));
        }
        m_cursorX += count * w + (fifths < 0 ? w : 0);
    }

    // The upper number is centred on position 6 and the lower one two line gaps below. The cursor
    // moves one digit width before drawing and one or two after it: 3/4 takes two widths in all,
    // 12/8 takes three because one number has two digits.
    void Meter(int beats, int beatType)
    {
        const int w0 = Width(MusicGlyphs::DigitZero);
        m_cursorX += w0;
        const wxPoint anchor = Anchor(m_cursorX, StaffY(6));
        Number(beats, anchor, w0);
        Number(beatType, wxPoint(anchor.x, anchor.y + 2 * StaffGeometry::kLineGap), w0);
        m_cursorX += (beats >= 10 || beatType >= 10) ? 2 * w0 : w0;
    }

    void Space(int units) { m_cursorX += units; }

    // A note of duration code type (0 64th .. 6 whole), stem 0 none, 1 down, 2 up.
    void Note(int type, int stem, int position, int accidental = -1, int dots = 0)
    {
        const int x = m_cursorX;
        const int y = StaffY(position);
        const wxPoint anchor = Anchor(x, y);
        LedgerLines(anchor.x, position);
        Glyph(MusicGlyphs::Notehead(type), anchor);
        if (stem != 0) {
            const wxPoint point = StemPoint(stem, anchor);
            Glyph(MusicGlyphs::Stem, point);
            Flag(type, stem, point);
        }
        if (accidental >= 0)
            Accidental(accidental, anchor, 0);
        // A dot on a line would be hidden by it, so an even position moves up to the space above:
        // a note on 4 has its dots at 5.
        Dots(dots, x, position % 2 == 0 ? position + 1 : position, 40);
        m_cursorX += 90;
    }

    // Rests centre on the middle line, so their dots sit in the space above it. The dot offset
    // counts from the cell's left edge here, not from the centre as in Note.
    void Rest(int type, int dots = 0)
    {
        const wxPoint anchor = Anchor(m_cursorX, StaffY(4));
        Glyph(MusicGlyphs::Rest(type), anchor);
        Dots(dots, anchor.x, 5, 45);
        m_cursorX += 90;
    }

    // A chord by the chord rules: heads a second apart move beside the stem,
    // one stem line for all, the flag at its end.
    void Chord(int type, int stem, const std::vector<ChordNote>& notes)
    {
        // The list must not be empty, as the first note starts the height range. A moved head goes
        // to the right of an up stem and to the left of a down stem.
        const int x0 = m_cursorX;
        const int offset = stem == 1 ? -26 : 26;
        std::vector<bool> moved(notes.size(), false);
        int minY = StaffY(notes[0].position);
        int maxY = minY;
        for (size_t i = 0; i < notes.size(); ++i) {
            const int y = StaffY(notes[i].position);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
            wxPoint anchor = Anchor(x0, y);
            LedgerLines(anchor.x, notes[i].position);
            bool displaced = false;
            // Only earlier notes are looked at, and a head moves only if the neighbour found has
            // not. Positions 0, 1, 2 with an up stem: 0 stays, 1 moves 26 right, 2 finds 1 already
            // moved and stays. The result therefore depends on the order of the list.
            for (size_t j = 0; j < i; ++j) {
                if (notes[j].position == notes[i].position - 1 || notes[j].position == notes[i].position + 1) {
                    if (!moved[j]) {
                        anchor.x += offset;
                        moved[i] = displaced = true;
                    }
                    break;
                }
            }
            Glyph(MusicGlyphs::Notehead(type), anchor);
            // The accidental is placed from the unmoved column, so the shift alone keeps it clear
            // of the heads. With a down stem, heads may sit 26 to the left, hence -26 for a head
            // in the column and -52 for a moved one.
            if (notes[i].accidental >= 0) {
                int shift = 0;
                if (displaced)
                    shift = stem == 1 ? -52 : -26;
                else if (stem == 1)
                    shift = -26;
                Accidental(notes[i].accidental, Anchor(x0, y), shift);
            }
        }
        // A chord always gets a stem; 0 is taken as up. Smaller y is higher on the page, so an up
        // stem runs from the lowest head to 100 above the highest, and a down stem from the
        // highest to 100 below the lowest.
        const int d = stem == 0 ? 2 : stem;
        wxPoint base;
        if (d == 2) {
            base = StemPoint(2, Anchor(x0, minY));
            m_dc.DrawLine(base.x, minY - 100, base.x, maxY);
        } else {
            base = StemPoint(1, Anchor(x0, maxY));
            m_dc.DrawLine(base.x, minY, base.x, maxY + 100);
        }
        Flag(type, d, base);
        m_cursorX += 110;
    }

    // Three notes under a tuplet bracket with its numeral.
    void Triplet(int type, int stem, const int (&positions)[3])
    {
        wxPoint points[3];
        for (int i = 0; i < 3; ++i) {
            points[i] = wxPoint(m_cursorX, StaffY(positions[i]));
            Note(type, stem, positions[i]);
            // Takes back part of Note's 90 units so that the three notes stand 60 apart.
            m_cursorX -= 30;
        }
        const int lift = stem == 2 ? 160 : 80;
        wxPoint s(points[0].x - 17, points[0].y - lift);
        wxPoint e(points[2].x + 17, points[2].y - lift);
        wxPoint m(s.x + (e.x - s.x) / 2, s.y + (e.y - s.y) / 2);
        // If the middle head is above the bracket's midpoint, both ends rise by the same amount,
        // keeping the slope, until the midpoint is 80 above that head. Heads at y 300, 100, 300
        // with up stems: the bracket starts at 140, the shift is 100 - 140 - 80 = -120, and it
        // ends at 20.
        if (points[1].y < m.y) {
            const int shift = points[1].y - m.y - 80;
            s.y += shift;
            e.y += shift;
            m = wxPoint(s.x + (e.x - s.x) / 2, s.y + (e.y - s.y) / 2);
        }
        m_dc.DrawLine(s.x, s.y + 40, s.x, s.y);
        m_dc.DrawLine(e.x, e.y + 40, e.x, e.y);
        m_dc.DrawLine(s, e);
        Glyph(MusicGlyphs::TupletThree, Anchor(m.x, m.y));
        m_cursorX += 30;
    }

private:
    // One or two digits: tens at anchor x - w/2, units at anchor x + w/2.
    void Number(int value, wxPoint anchor, int w)
    {
        if (value < 10) {
            Glyph(MusicGlyphs::Digit(value), anchor);
            return;
        }
        Glyph(MusicGlyphs::Digit(value / 10 % 10), wxPoint(anchor.x - w / 2, anchor.y));
        Glyph(MusicGlyphs::Digit(value % 10), wxPoint(anchor.x + w / 2, anchor.y));
    }

    // Types above 3, the quarter and longer, have no flag. The point is the one StemPoint gives,
    // so only an up stem still needs its 100 units taken off.
    void Flag(int type, int stem, wxPoint point)
    {
        if (type > 3)
            return;
        const bool up = stem == 2;
        Glyph(MusicGlyphs::Flag(type, up), up ? wxPoint(point.x, point.y - 100) : point);
    }

    void Accidental(int code, wxPoint anchor, int shift)
    {
        int x = anchor.x - 30 + shift;
        if (code == 2)
            x -= 15;
        Glyph(MusicGlyphs::Accidental(code), wxPoint(x, anchor.y));
    }

    void Dots(int count, int x, int position, int offset)
    {
        for (int i = 0; i < count; ++i)
            Glyph(MusicGlyphs::AugmentationDot, Anchor(x + offset + 10 * i, StaffY(position)));
    }

    // Expects the head's left edge as Anchor gives it, not its centre; each line runs from 10
    // before that edge to 40 after it. A position with a ledger count of zero draws nothing.
    void LedgerLines(int anchorX, int position)
    {
        const int n = StaffGeometry::LedgerCount(position);
        for (int k = 1; k <= n; ++k) {
            const int y = StaffGeometry::LedgerY(m_top, position, k);
            m_dc.DrawLine(anchorX - 10, y, anchorX + 40, y);
        }
    }

    wxDC& m_dc;
    wxCoord m_cellWidth = 0;
    wxCoord m_cellHeight = 0;
    int m_top = 0;
    int m_left = 0;
    int m_cursorX = 0;
};

// Each staff repeats the same order: Line, Clef, then key, meter and a gap where wanted, then
// notes. Another staff also needs the height in main raised, which allows for six.
void DrawPage(TestPage& page)
{
    int top = 150;
    page.Line(top, "G clef, 4 sharps, 3/4; whole, half, quarter; stems up and down with every flag");
    page.Clef(MusicGlyphs::GClef, 2);
    page.Key(4);
    page.Meter(3, 4);
    page.Space(60);
    page.Note(6, 0, 2);
    page.Note(5, 2, 2);
    page.Note(5, 1, 7);
    page.Note(4, 2, 0);
    page.Note(4, 1, 10);
    for (int type = 3; type >= 0; --type)
        page.Note(type, 2, 1);
    for (int type = 3; type >= 0; --type)
        page.Note(type, 1, 9);

    top += LineStep;
    page.Line(top, "F clef, 4 flats, 12/8; rests whole to 64th, dotted rest; dotted and double-dotted notes");
    page.Clef(MusicGlyphs::FClef, 6);
    page.Key(-4);
    page.Meter(12, 8);
    page.Space(60);
    for (int type = 6; type >= 0; --type)
        page.Rest(type);
    page.Rest(4, 1);
    page.Note(4, 2, 3, -1, 1);
    page.Note(4, 1, 6, -1, 2);
    page.Note(5, 2, 4, -1, 1);
    page.Note(3, 1, 8, -1, 1);

    top += LineStep;
    page.Line(top, "C clef; accidentals natural, flat, flat-flat, sharp, double sharp; ledger lines; chords; triplet");
    page.Clef(MusicGlyphs::CClef, 4);
    page.Space(60);
    for (int accidental = 0; accidental < 5; ++accidental)
        page.Note(4, 2, 3 + accidental, accidental);
    page.Note(4, 2, -2);
    page.Note(3, 1, 12);
    // The three chords test a run of seconds with an up stem, a second with a down stem and an
    // accidental on the moved head, and stacked thirds where no head moves.
    page.Chord(4, 2, {{0, -1}, {1, 3}, {2, -1}});
    page.Chord(3, 1, {{4, -1}, {5, 1}, {8, -1}});
    page.Chord(2, 2, {{2, -1}, {4, -1}, {6, -1}});
    const int triplet[3] = {3, 6, 4};
    // The middle note is the highest here and the lowest in the next triplet, so the bracket is
    // tried with both shapes.
    page.Triplet(3, 2, triplet);
    const int tripletDown[3] = {7, 5, 6};
    page.Triplet(3, 1, tripletDown);

    top += LineStep;
    page.Line(top, "G clef, 4 flats, 12/8");
    page.Clef(MusicGlyphs::GClef, 2);
    page.Key(-4);
    page.Meter(12, 8);
    page.Space(60);
    page.Note(3, 2, 4, -1, 1);
    page.Note(2, 2, 5);
    page.Note(3, 2, 6);
    page.Note(3, 1, 8, 1);
    page.Note(3, 1, 7, 0);
    page.Note(3, 1, 6);

    top += LineStep;
    page.Line(top, "F clef, 4 sharps, 3/4");
    page.Clef(MusicGlyphs::FClef, 6);
    page.Key(4);
    page.Meter(3, 4);
    page.Space(60);
    page.Note(5, 1, 6, -1, 1);
    page.Note(4, 2, 3);

    top += LineStep;
    page.Line(top, "TAB clef");
    page.Clef(MusicGlyphs::TabClef, 4);
}

} // namespace

// Exit status 0 when the picture was saved, 1 when the font could not be loaded or the file not
// written, 2 when the toolkit did not start.
int main(int argc, char** argv)
{
    wxApp::SetInstance(new wxApp());
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "orvane-font-test-page: cannot initialise the toolkit (no display?)\n");
        return 2;
    }
    wxInitAllImageHandlers();
    const wxString output = argc > 1 ? wxString(argv[1]) : wxString("font-test-page.png");
    double scale = 1.0;
    // ToCDouble reads a decimal point whatever the locale. It may leave a partial value behind
    // when it fails, so the default is set again.
    if (argc > 2 && !wxString(argv[2]).ToCDouble(&scale))
        scale = 1.0;

    const wxString folder = wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath();
    // Has to come before TestPage is made, because its constructor asks for the font by family
    // name.
    if (!MusicFont::RegisterPrivateFont(folder + "/" + MusicGlyphs::FontFileName)) {
        std::fprintf(stderr, "orvane-font-test-page: cannot load %s from %s\n",
                     static_cast<const char*>(MusicGlyphs::FontFileName.utf8_str()),
                     static_cast<const char*>(folder.utf8_str()));
        wxEntryCleanup();
        return 1;
    }

    const int height = 150 + 6 * LineStep;
    // The bitmap grows by the same factor as the DC's user scale, so the drawing code keeps its
    // units at any size: a scale of 0.5 gives 1000 x 1215 pixels for the 2000 x 2430 page.
    wxBitmap bitmap(static_cast<int>(PageWidth * scale), static_cast<int>(height * scale), 24);
    bool saved = false;
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetUserScale(scale, scale);
        TestPage page(dc);
        DrawPage(page);
        // The bitmap must be released from the DC before it is saved, and the block ends the DC's
        // life before the toolkit is shut down.
        dc.SelectObject(wxNullBitmap);
        saved = bitmap.SaveFile(output, wxBITMAP_TYPE_PNG);
    }
    std::printf("%s %s\n", saved ? "wrote" : "could not write", static_cast<const char*>(output.utf8_str()));
    wxEntryCleanup();
    return saved ? 0 : 1;
}
