// A pass as a whole: every element gets its box, drawing only the visible
// part lays out exactly as drawing everything, glyphs are measured once,
// and selection is red on the screen only.
#include <gtest/gtest.h>

#include <map>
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
#include "model/MeterScoreElement.h"
#include "model/RestScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/NoteAccidentScoreElement.h"
#include "model/StaffScoreElement.h"
#include "model/TieScoreElement.h"
#include "model/TupletScoreElement.h"
#include "model/Traversal.h"
#include "render/ScoreDocument.h"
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
    EXPECT_NE(MeasureAt(100)->GetKey(), nullptr);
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
        const bool ofSelected = stroke.kind == Stroke::Glyph &&
                                (stroke.code == MusicGlyphs::BlackNotehead || stroke.code == MusicGlyphs::Stem ||
                                 stroke.code == MusicGlyphs::Flag(DURATION_EIGHTH, true)) &&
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
    EXPECT_NE(MeasureAt(2)->GetClef(), nullptr);
}

} // namespace
