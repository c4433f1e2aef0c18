// A pass as a whole: every element gets its box, drawing only the visible
// part lays out exactly as drawing everything, lines taken from the last
// pass lay out as laying them out again, glyphs are measured once, and
// selection is red on the screen only.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <typeinfo>

#include <cairo.h>
#include <wx/dcbuffer.h>
#include <wx/dcgraph.h>
#include <wx/evtloop.h>
#include <wx/graphics.h>
#include <wx/frame.h>
#include <wx/utils.h>

#include "app/MusicGlyphs.h"
#include "model/ChordScoreElement.h"
#include "model/DocumentScoreElement.h"
#include "model/DotScoreElement.h"
#include "model/ElementRelease.h"
#include "model/MeterScoreElement.h"
#include "model/RestScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/NoteAccidentScoreElement.h"
#include "model/StaffScoreElement.h"
#include "model/TieScoreElement.h"
#include "model/TupletScoreElement.h"
#include "model/Traversal.h"
#include "model/MusicalTime.h"
#include "render/ScoreDocument.h"
#include "render/ScoreLayout.h"
#include "support/CaseName.h"
#include "support/RenderFixture.h"
#include "support/ScoreBuilder.h"

namespace {

using namespace ScoreBuilder;
using Stroke = ScorePainter::Stroke;

const wxRect kNoBox(-1, -1, -1, -1);

// Every element under `parent`, in reading order.
void Collect(ScoreElement* parent, std::vector<ScoreElement*>& elements)
{
    ForEachChildForward(parent, [&elements](ScoreElement* child) {
        elements.push_back(child);
        Collect(child, elements);
    });
}

std::vector<ScoreElement*> AllElements()
{
    std::vector<ScoreElement*> elements;
    Collect(DocumentScoreElement::GetInstance(), elements);
    return elements;
}

std::vector<wxRect> AllBoxes()
{
    std::vector<wxRect> boxes;
    for (ScoreElement* element : AllElements())
        boxes.push_back(element->GetAppearance()->GetRect());
    return boxes;
}

void ForgetBoxes()
{
    for (ScoreElement* element : AllElements())
        element->GetAppearance()->SetRect(kNoBox);
}

class ScoreRendererPassTest : public RenderFixture {};

TEST_F(ScoreRendererPassTest, EveryElementKindGetsItsBox)
{
    BuildShowcase();
    Pass();
    std::map<std::string, int> laidOut;
    for (ScoreElement* element : AllElements()) {
        const wxRect box = BoxOf(element);
        const std::string kind = typeid(*element).name();
        if (dynamic_cast<StaffScoreElement*>(element))
            continue;
        if (auto* accident = dynamic_cast<NoteAccidentScoreElement*>(element)) {
            // Implied signs are not drawn and keep their box.
            if (box == kNoBox)
                continue;
            (void)accident;
        }
        if (dynamic_cast<ChordScoreElement*>(element)) {
            EXPECT_EQ(box.y, -1);
            EXPECT_EQ(box.width, 70);
        } else {
            EXPECT_GT(box.width, 0) << kind;
            EXPECT_GT(box.height, 0) << kind;
        }
        ++laidOut[kind];
    }
    for (const char* kind : {"Measure", "Clef", "Key", "Meter", "Note", "Rest", "Chord", "NoteAccident", "Dot", "Tie",
                             "Tuplet"}) {
        int count = 0;
        for (const auto& entry : laidOut)
            if (entry.first.find(std::string(kind) + "ScoreElement") != std::string::npos)
                count += entry.second;
        EXPECT_GT(count, 0) << kind;
    }
}

TEST_F(ScoreRendererPassTest, DrawingTheVisiblePartLaysOutAsDrawingEverything)
{
    BuildSampleScore(200);
    struct View {
        int zoom;
        wxPoint origin;
    };
    for (const View& view : {View{100, wxPoint(0, 0)}, View{200, wxPoint(-300, -2500)}, View{40, wxPoint(0, -900)}}) {
        std::vector<wxRect> boxes[2];
        std::vector<Stroke> drawn[2];
        for (int everything = 0; everything < 2; ++everything) {
            ForgetBoxes();
            renderer.SetDrawEverything(everything == 1);
            Canvas canvas(wxSize(1600, 1000), view.zoom);
            canvas.dc.SetDeviceOrigin(view.origin.x, view.origin.y);
            strokes.clear();
            renderer.Draw(canvas.dc);
            boxes[everything] = AllBoxes();
            drawn[everything] = strokes;
        }
        EXPECT_EQ(boxes[0], boxes[1]) << view.zoom;
        EXPECT_LT(drawn[0].size() * 2, drawn[1].size()) << view.zoom;
        EXPECT_GT(drawn[0].size(), 50u) << view.zoom;
        // What the fast pass drew, the full pass drew the same way.
        size_t matched = 0;
        for (const Stroke& stroke : drawn[0])
            for (const Stroke& other : drawn[1])
                if (stroke.kind == other.kind && stroke.code == other.code && stroke.from == other.from &&
                    stroke.to == other.to) {
                    ++matched;
                    break;
                }
        EXPECT_EQ(matched, drawn[0].size()) << view.zoom;
    }
    // The same pointers too: ties paired, signatures in force.
    EXPECT_NE(KeyInForce(MeasureAt(100)), nullptr);
}

TEST_F(ScoreRendererPassTest, HeadlessGraphicsContextIsClippedToItsSurface)
{
    BuildSampleScore(40);
    renderer.SetDrawEverything(true);
    Pass();
    const size_t everything = strokes.size();
    renderer.SetDrawEverything(false);
    // A graphics context made from a cairo image surface, as an export
    // without a display would use.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 400, 400);
    cairo_t* cairo = cairo_create(surface);
    {
        wxGCDC dc(wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(cairo));
        dc.SetMapMode(wxMM_LOMETRIC);
        strokes.clear();
        renderer.Draw(dc);
    }
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    EXPECT_GT(strokes.size(), 100u);
    EXPECT_LT(strokes.size(), everything / 2);
}

TEST_F(ScoreRendererPassTest, InvalidContextIsLeftAlone)
{
    BuildSampleScore(4);
    wxMemoryDC dc;
    renderer.Draw(dc);
    EXPECT_TRUE(strokes.empty());
}

TEST_F(ScoreRendererPassTest, GlyphsAreMeasuredOncePerScale)
{
    BuildSampleScore(8);
    Pass(100);
    const int measured = renderer.GetGlyphs().GetMeasureCount();
    EXPECT_GT(measured, 0);
    Pass(100);
    Pass(100);
    EXPECT_EQ(renderer.GetGlyphs().GetMeasureCount(), measured);
    Pass(200);
    EXPECT_GT(renderer.GetGlyphs().GetMeasureCount(), measured);
}

// A window whose paint runs one pass through a buffered paint DC, as the
// canvas does.
class PaintedWindow : public wxFrame {
public:
    PaintedWindow(ScoreRenderer& renderer)
        : wxFrame(nullptr, wxID_ANY, "paint", wxDefaultPosition, wxSize(900, 600)), m_renderer(renderer)
    {
        Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
            wxBufferedPaintDC dc(this);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            dc.SetMapMode(wxMM_LOMETRIC);
            m_renderer.Draw(dc);
            ++m_paints;
        });
    }
    int GetPaints() const { return m_paints; }

private:
    ScoreRenderer& m_renderer;
    int m_paints = 0;
};

TEST_F(ScoreRendererPassTest, SelectionIsRedOnTheScreenOnly)
{
    NewScore(2);
    NoteScoreElement* selected = Note('A', 4, DURATION_EIGHTH, STEM_UP, ACCIDENTAL_SHARP);
    NoteScoreElement* plain = Note('B', 4);
    selected->GetAppearance()->SetSelected(true);
    MeasureAt(0)->Add(selected);
    MeasureAt(0)->Add(plain);
    Pass();
    for (const Stroke& stroke : strokes)
        EXPECT_EQ(stroke.ink, ScorePainter::Ink::Black);

    auto* window = new PaintedWindow(renderer);
    wxEventLoop loop;
    wxEventLoopActivator active(&loop);
    window->Show();
    strokes.clear();
    for (int i = 0; i < 100 && window->GetPaints() == 0; ++i) {
        window->Refresh();
        window->Update();
        loop.DispatchTimeout(20);
    }
    ASSERT_GT(window->GetPaints(), 0);
    const wxPoint head = BoxOf(selected).GetTopLeft();
    int red = 0;
    for (const Stroke& stroke : strokes) {
        // A short or long measure's warning mark is not music.
        if (stroke.ink == ScorePainter::Ink::Warning)
            continue;
        const bool stem = stroke.kind == Stroke::Rectangle && stroke.to.x - stroke.from.x <= 3;
        const bool ofSelected = (stem || (stroke.kind == Stroke::Glyph && (stroke.code == MusicGlyphs::BlackNotehead ||
                                                                            stroke.code == MusicGlyphs::Flag(DURATION_EIGHTH, true)))) &&
                                std::abs(stroke.from.x - head.x) < 30;
        if (ofSelected) {
            EXPECT_EQ(stroke.ink, ScorePainter::Ink::Red) << stroke.code;
            ++red;
        } else {
            EXPECT_EQ(stroke.ink, ScorePainter::Ink::Black) << stroke.code << " at " << stroke.from.x;
        }
    }
    // Head, stem and flag; the accidental is an element of its own.
    EXPECT_EQ(red, 3);
    window->Destroy();
    while (loop.Pending())
        loop.Dispatch();
}

} // namespace

namespace {

// Trees no writer builds but a damaged import or a future bug might: every
// pass over them must finish, draw what it can and touch nothing freed.
TEST_F(ScoreRendererPassTest, MalformedTreesStillDraw)
{
    NewScore(6);
    MeasureScoreElement* m = MeasureAt(0);
    auto* strange = Note('X', 4, DURATION_QUARTER, 7, 9);
    strange->SetType(12);
    m->Add(strange);
    auto* rest = Rest();
    rest->SetType(-3);
    rest->Add(new TieScoreElement());
    m->Add(rest);
    m->Add(new DotScoreElement());
    m->Add(new NoteAccidentScoreElement());
    m->Add(Holding<ChordScoreElement>({}));
    m->Add(Holding<ChordScoreElement>({Note('C', 1), Note('D', 1)}));
    m->Add(Holding<ChordScoreElement>({Rest(), Note('E', 5)}));
    MeasureAt(1)->Add(Holding<TupletScoreElement>({}));
    MeasureAt(1)->Add(Holding<TupletScoreElement>(
        {Holding<TupletScoreElement>({Note('C', 5), Note('D', 5)}), Note('E', 5), Note('F', 5), Note('G', 5)}));
    MeasureAt(2)->Add(MakeKey(40));
    MeasureAt(2)->Add(MakeKey(-99));
    MeasureAt(2)->Add(Meter(-1, 0));
    MeasureAt(3)->Add(MakeClef(99));
    MeasureAt(3)->Add(Note('C', 4));
    MeasureAt(3)->Add(MakeClef(CLEF_PERCUSSION));
    MeasureAt(4)->Add(new MeasureScoreElement());
    NoteScoreElement* many = Note('B', 4);
    Dotted(many, 5);
    MeasureAt(5)->Add(many);
    for (int pass = 0; pass < 2; ++pass)
        Pass();
    EXPECT_EQ(BoxOf(MeasureAt(3)->GetChild(0)), wxRect(0, 0, 0, 0));
    // Five dots share one box over all of them.
    EXPECT_EQ(Glyphs(MusicGlyphs::AugmentationDot).size(), 5u);
    EXPECT_EQ(BoxOf(many->GetChild(0)).width, BoxOf(many->GetChild(4)).width);
    EXPECT_GT(BoxOf(many->GetChild(0)).width, 40);
}

TEST_F(ScoreRendererPassTest, ElementsDestroyedBetweenPassesAreForgotten)
{
    BuildSampleScore(8);
    Pass();
    // Drop everything the renderer could still point at.
    NewScore(2);
    Pass();
    BuildSampleScore(3);
    Pass();
    EXPECT_GT(BoxOf(MeasureAt(2)).width, 0);
}

} // namespace

namespace {

// Edits to a 60-measure sample score (15 lines, the window shows the first
// page), most of them below the window.
struct LineEdit {
    const char* name;
    void (*apply)();
};

ScoreElement* FirstOf(MeasureScoreElement* measure, bool (*wanted)(ScoreElement*))
{
    for (int i = 0; ScoreElement* child = measure->GetChild(i); ++i)
        if (wanted(child))
            return child;
    return nullptr;
}

bool IsNote(ScoreElement* e) { return dynamic_cast<NoteScoreElement*>(e) != nullptr; }
bool IsKey(ScoreElement* e) { return dynamic_cast<KeyScoreElement*>(e) != nullptr; }

const LineEdit kLineEdits[] = {
    {"NoteWidensAMeasure", [] { MeasureAt(41)->Add(Note('D', 5, DURATION_EIGHTH, STEM_DOWN, ACCIDENTAL_SHARP)); }},
    {"ClefChangesWhatFollows",
     [] { InsertAtTime(MeasureAt(33), {Fraction(), std::numeric_limits<int>::max()}, MakeClef(CLEF_F)); }},
    {"KeyChangesInPlace", [] { static_cast<KeyScoreElement*>(FirstOf(MeasureAt(0), IsKey))->SetFifths(-3); }},
    {"NoteChangesInPlace", [] { static_cast<NoteScoreElement*>(FirstOf(MeasureAt(46), IsNote))->SetStep('G'); }},
    // The stop of a tie from the line before: the start waits to the end.
    {"TieStopRemoved", [] { DestroyDetached(FirstOf(MeasureAt(36), IsNote)); }},
    // Most likely at the address of the one destroyed: a new note has no
    // box yet.
    {"NoteMadeAnew",
     [] {
         MeasureScoreElement* measure = MeasureAt(45);
         auto* old = static_cast<NoteScoreElement*>(FirstOf(measure, IsNote));
         ScoreElement* next = old->GetNextSibling();
         const char step = old->GetStep();
         const int octave = old->GetOctave();
         const int type = old->GetType();
         const int stem = old->GetStem();
         DestroyDetached(old);
         NoteScoreElement* fresh = Note(step, octave, type, stem);
         if (next)
             measure->ReplaceWithList(next, {next, fresh});
         else
             measure->Add(fresh);
     }},
    {"MeasureRemoved", [] { DestroyDetached(MeasureAt(30)); }},
    {"EndingLeftOpen",
     [] { MeasureAt(34)->BuildLeft() = MeasureSide{true, BAR_STYLE_UNSET, REPEAT_NONE, 0, ENDING_START, "1"}; }},
    {"FewerMeasuresPerLine",
     [] {
         ScoreLayout::GetInstance()->SetMeasuresPerLine(3);
         ScoreLayout::GetInstance()->Save();
     }},
    {"EverythingSelected",
     [] {
         for (ScoreElement* element : AllElements())
             element->GetAppearance()->SetSelected(true);
     }},
};

// What a pass leaves behind, a line each: every box, the links it reads,
// the pages, and what it drew.
std::vector<std::string> PassResult(const std::vector<Stroke>& drawn)
{
    std::vector<std::string> lines;
    for (ScoreElement* element : AllElements()) {
        std::ostringstream out;
        const wxRect box = element->GetAppearance()->GetRect();
        out << typeid(*element).name() << ' ' << box.x << ',' << box.y << ' ' << box.width << 'x' << box.height;
        if (auto* tie = dynamic_cast<TieScoreElement*>(element))
            out << " partner " << tie->GetPartner();
        lines.push_back(out.str());
    }
    lines.push_back(std::to_string(ScoreDocument::GetInstance()->GetPageCount()) + " pages");
    for (const Stroke& stroke : drawn) {
        std::ostringstream out;
        out << "stroke " << stroke.kind << ' ' << stroke.code << ' ' << stroke.from.x << ',' << stroke.from.y << ' '
            << stroke.to.x << ',' << stroke.to.y << " ink " << static_cast<int>(stroke.ink);
        lines.push_back(out.str());
    }
    return lines;
}

class TakenLines : public RenderFixture, public ::testing::WithParamInterface<LineEdit> {
protected:
    // After two passes (the second takes lines), the edit and a third pass
    // leave what a renderer of its own, laying out every line, leaves.
    // `taken`: more lines than this are taken before the edit.
    void ExpectEditLaidOutAsAfresh(int taken)
    {
        Pass();
        Pass();
        ASSERT_GT(renderer.GetTakenLines(), taken);
        GetParam().apply();
        Pass();
        const std::vector<std::string> kept = PassResult(strokes);
        ScoreRenderer fresh;
        fresh.GetPainter().SetRecorder(&strokes);
        Canvas canvas(wxSize(1600, 1000), 100);
        strokes.clear();
        fresh.Draw(canvas.dc);
        fresh.GetPainter().SetRecorder(nullptr);
        ASSERT_EQ(fresh.GetTakenLines(), 0);
        const std::vector<std::string> full = PassResult(strokes);
        const auto differ = std::mismatch(kept.begin(), kept.end(), full.begin(), full.end());
        EXPECT_TRUE(differ.first == kept.end() && differ.second == full.end())
            << "line " << differ.first - kept.begin() << ": "
            << (differ.first == kept.end() ? "(end)" : *differ.first)
            << " laid out afresh: " << (differ.second == full.end() ? "(end)" : *differ.second);
    }
};

TEST_P(TakenLines, LayOutAsLayingThemOutAgain)
{
    BuildSampleScore(60);
    ExpectEditLaidOutAsAfresh(5);
}

INSTANTIATE_TEST_SUITE_P(Edits, TakenLines, ::testing::ValuesIn(kLineEdits), CaseName());

// Ties that wait over many lines, their starts early and their stops late:
// the lines between keep nothing of them, yet every line taken leaves them
// waiting as laying it out would.
NoteScoreElement* FirstNoteOf(int measure)
{
    return static_cast<NoteScoreElement*>(FirstOf(MeasureAt(measure), IsNote));
}

const LineEdit kLongTieEdits[] = {
    {"StartMoves", [] { FirstNoteOf(2)->SetStep('A'); }},
    {"StopRemoved", [] { DestroyDetached(FirstNoteOf(55)); }},
    {"StartRemoved", [] { DestroyDetached(FirstNoteOf(6)); }},
    {"AnotherWritten", [] { Tie(FirstNoteOf(10), FirstNoteOf(40)); }},
    {"NoteBetweenChanges", [] { FirstNoteOf(30)->SetStep('G'); }},
};

class TakenLinesWithLongTies : public TakenLines {};

TEST_P(TakenLinesWithLongTies, LayOutAsLayingThemOutAgain)
{
    BuildSampleScore(60);
    Tie(FirstNoteOf(2), FirstNoteOf(55));
    Tie(FirstNoteOf(6), FirstNoteOf(50));
    Tie(FirstNoteOf(3), FirstNoteOf(4));
    // The lines of the long ties' stops draw their first halves on the
    // first page, which the window shows: those are laid out anew.
    ExpectEditLaidOutAsAfresh(3);
}

INSTANTIATE_TEST_SUITE_P(Edits, TakenLinesWithLongTies, ::testing::ValuesIn(kLongTieEdits), CaseName());

} // namespace
