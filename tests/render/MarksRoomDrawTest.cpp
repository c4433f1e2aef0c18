// Marks take room in the layout: in crowded passages no two marks' ink
// meets, no mark meets a notehead, stem, ledger or staff line (of its own
// staff or another), and a slur passes outside the marks under it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/MusicGlyphs.h"
#include "model/ChordScoreElement.h"
#include "model/DocumentScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/NoteMarks.h"
#include "model/NoteScoreElement.h"
#include "model/PartInfo.h"
#include "model/StaffScoreElement.h"
#include "render/GlyphCache.h"
#include "render/ScoreLayout.h"
#include "support/RenderFixture.h"
#include "support/ScoreBuilder.h"

namespace {

using namespace ScoreBuilder;
using Stroke = ScorePainter::Stroke;

// Strict comparisons on all four sides, so boxes that only touch do not overlap: one at x 0 with
// width 10 and one at x 10 are clear of each other, while one at x 9 is not, given a shared
// height.
bool Overlap(const wxRect& a, const wxRect& b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

NoteMark Mark(MarkKind kind)
{
    NoteMark mark;
    mark.kind = kind;
    return mark;
}

// What one note is to carry; a list left empty adds nothing. The cases fill it by position, so the
// order of the fields matters.
struct Given {
    std::vector<NoteMark> marks;
    std::vector<std::string> dynamics;
    std::vector<NoteSlur> slurs;
    std::vector<NoteWedge> wedges;
};

// Adds to a copy of the marks the element already has and writes the copy back, so earlier marks
// stay and nothing takes effect before SetMarks. Each text becomes a dynamic of its own.
void Give(TimeSpanningScoreElement* element, const Given& given)
{
    NoteMarks marks = element->GetMarks();
    for (const NoteMark& mark : given.marks)
        marks.Add(mark);
    for (const std::string& text : given.dynamics) {
        NoteDynamic dynamic;
        dynamic.marks = {text};
        marks.AddDynamic(dynamic);
    }
    for (const NoteSlur& slur : given.slurs)
        marks.AddSlur(slur);
    for (const NoteWedge& wedge : given.wedges)
        marks.AddWedge(wedge);
    element->SetMarks(marks);
}

NoteSlur Slur(SlurType type)
{
    NoteSlur slur;
    slur.type = type;
    return slur;
}

NoteWedge Wedge(WedgeType type)
{
    NoteWedge wedge;
    wedge.type = type;
    return wedge;
}

// The staves of one part (a piano's two) or of parts of one staff each,
// of one measure each.
std::vector<StaffScoreElement*> Staves(int count, bool onePart)
{
    Clear();
    std::vector<StaffScoreElement*> staves;
    for (int n = 1; n <= count; ++n) {
        auto* staff = new StaffScoreElement();
        staff->Add(new MeasureScoreElement());
        PartInfo info;
        // Staves(2, true) gives two staves with id P1, numbered 1 and 2 of 2 and braced; Staves(2,
        // false) gives P1 and P2, each staff 1 of 1 with no symbol.
        info.id = onePart ? wxString("P1") : wxString::Format("P%d", n);
        info.staffNumber = onePart ? n : 1;
        info.staffCount = onePart ? count : 1;
        info.partSymbol = onePart && count > 1 ? GroupSymbol::Brace : GroupSymbol::None;
        staff->SetPartInfo(info);
        DocumentScoreElement::GetInstance()->Add(staff);
        staves.push_back(staff);
    }
    return staves;
}

// The staff's only measure, added by Staves as its first child.
ScoreElement* Bar(StaffScoreElement* staff) { return staff->GetChild(0); }

// One crowded passage. The name becomes part of the test's name, so it must be unique and hold
// only letters, digits or underscores. The score is built by a function because the table is set
// up before any fixture exists; build runs inside the test, after SetUp.
struct CrowdedCase {
    const char* name;
    std::function<void()> build;
    // How many marks (a dynamic's letters count as one) are drawn.
    std::size_t marks;
};

const CrowdedCase kCrowded[] = {
    {"DynamicOnEverySixteenth",
     [] {
         // Sixteen sixteenths, each with its own dynamic, the four texts taking turns. Every text
         // has two or three letters but counts once, which makes 16 marks.
         StaffScoreElement* staff = Staves(1, false)[0];
         const char* texts[] = {"mf", "sfz", "pp", "ff"};
         for (int i = 0; i < 16; ++i) {
             NoteScoreElement* note = Note(i % 2 ? 'F' : 'A', 4, DURATION_16TH, STEM_UP);
             Give(note, {{}, {texts[i % 4]}, {}, {}});
             Bar(staff)->Add(note);
         }
     },
     16},
    {"SlurOverStaccatos",
     [] {
         StaffScoreElement* staff = Staves(1, false)[0];
         for (int i = 0; i < 8; ++i) {
             NoteScoreElement* note = Note(i % 2 ? 'C' : 'B', i % 2 ? 5 : 4, DURATION_EIGHTH, STEM_DOWN);
             Given given{{Mark(MarkKind::Staccato)}, {}, {}, {}};
             // The slur runs from the first note to the last. It is drawn as a spline and not as a
             // glyph, so only the eight dots are counted.
             if (i == 0)
                 given.slurs = {Slur(SlurType::Start)};
             if (i == 7)
                 given.slurs = {Slur(SlurType::Stop)};
             Give(note, given);
             Bar(staff)->Add(note);
         }
     },
     8},
    {"DynamicsUnderLowNotesOfAPiano",
     [] {
         // Ledger lines below the right hand, stems down; the left hand
         // reaches up towards it with stems up.
         std::vector<StaffScoreElement*> staves = Staves(2, true);
         const char upper[] = {'A', 'G', 'F', 'G'};
         for (int i = 0; i < 4; ++i) {
             NoteScoreElement* note = Note(upper[i], 3, DURATION_QUARTER, STEM_DOWN);
             // A tenuto and a dynamic on each of four notes make the 8 marks; the wedge from the
             // first note to the last is not part of that count.
             Given given{{Mark(MarkKind::Tenuto)}, {i % 2 ? "p" : "ff"}, {}, {}};
             if (i == 0)
                 given.wedges = {Wedge(WedgeType::Crescendo)};
             if (i == 3)
                 given.wedges = {Wedge(WedgeType::Stop)};
             Give(note, given);
             Bar(staves[0])->Add(note);
             Bar(staves[1])->Add(Note(i % 2 ? 'A' : 'B', 5, DURATION_QUARTER, STEM_UP));
         }
     },
     8},
    {"FermataOverAnAccentedChordInTheLowerStaff",
     [] {
         std::vector<StaffScoreElement*> staves = Staves(2, false);
         for (int i = 0; i < 4; ++i) {
             Bar(staves[0])->Add(Note('C', 4, DURATION_QUARTER, STEM_DOWN));
             auto* chord = new ChordScoreElement();
             chord->Add(Note('E', 5, DURATION_QUARTER, STEM_DOWN));
             NoteScoreElement* top = Note('B', 5, DURATION_QUARTER, STEM_DOWN);
             // Two marks on the upper note of each of four chords make 8. The first staff's notes
             // have their stems down, towards these marks.
             Give(top, {{Mark(MarkKind::Accent), Mark(MarkKind::Fermata)}, {}, {}, {}});
             chord->Add(top);
             Bar(staves[1])->Add(chord);
         }
     },
     8},
};

// Runs each passage through a drawing pass and sorts the recorded strokes into boxes: MarkBoxes
// gives the ink of the marks, Solid the music they must stay clear of. Both read the strokes of
// the last pass, so Pass() has to come first.
class MarksRoomDrawTest : public RenderFixture, public ::testing::WithParamInterface<CrowdedCase> {
protected:
    void SetUp() override
    {
        // This override replaces the base class's SetUp, so that one has to be called explicitly.
        RenderFixture::SetUp();
        ScoreLayout::GetInstance()->SetAutomaticBreaks(true);
    }
    static bool IsLetter(int code)
    {
        return code == MusicGlyphs::DynamicP || code == MusicGlyphs::DynamicM || code == MusicGlyphs::DynamicF ||
               code == MusicGlyphs::DynamicS || code == MusicGlyphs::DynamicZ || code == MusicGlyphs::DynamicR ||
               code == MusicGlyphs::DynamicN;
    }
    static bool IsMark(int code)
    {
        const auto& marks = MusicGlyphs::Marks;
        const auto& ornaments = MusicGlyphs::Ornaments;
        return std::find(marks.begin(), marks.end(), code) != marks.end() ||
               std::find(ornaments.begin(), ornaments.end(), code) != ornaments.end();
    }
    // The ink of each mark drawn; the letters of one dynamic, drawn one
    // after the other along its baseline, make one box.
    std::vector<wxRect> MarkBoxes() const
    {
        const GlyphCache& glyphs = renderer.GetGlyphs();
        std::vector<wxRect> boxes;
        // Where the next letter of the current dynamic would start; INT_MIN means no dynamic is
        // open.
        int next = INT_MIN;
        int baseline = INT_MIN;
        for (const Stroke& stroke : strokes) {
            if (stroke.kind != Stroke::Glyph)
                continue;
            const wxRect ink = glyphs.GetBox(stroke.code, stroke.from);
            if (IsLetter(stroke.code)) {
                // For "sfz", the s opens a box and sets next to its own x plus its advance; f and
                // z each start exactly there on the same baseline and are merged in. A letter
                // placed anywhere else opens a new box, which would raise the count the test
                // expects.
                if (stroke.from.x == next && stroke.from.y == baseline)
                    boxes.back().Union(ink);
                else
                    boxes.push_back(ink);
                next = stroke.from.x + glyphs.GetExtent(stroke.code).x;
                baseline = stroke.from.y;
                continue;
            }
            // Any other glyph ends the dynamic, so a letter after it starts a new box. Strokes
            // that are not glyphs were skipped above and do not end it.
            next = INT_MIN;
            if (IsMark(stroke.code))
                boxes.push_back(ink);
        }
        return boxes;
    }
    // Heads and stems of every staff, and the staff and ledger lines.
    std::vector<wxRect> Solid() const
    {
        std::vector<wxRect> solid;
        for (StaffScoreElement* staff : AllStaves())
            ForEachNote(staff, [&](const ScoreElement* note) { solid.push_back(BoxOf(note)); });
        for (const Stroke& stem : Stems())
            solid.push_back(wxRect(stem.from, stem.to));
        for (const Stroke& s : strokes) {
            // A line may be drawn in either direction, so the left end is found with min; the + 1
            // takes in both end points and the height is one unit.
            if (s.kind == Stroke::Line && s.from.y == s.to.y)
                solid.push_back(wxRect(wxPoint(std::min(s.from.x, s.to.x), s.from.y),
                                       wxSize(std::abs(s.to.x - s.from.x) + 1, 1)));
            // Lines may also come as thin rectangles: one 200 wide and 2 high is taken, one 15
            // wide is not.
            if (s.kind == Stroke::Rectangle && std::abs(s.to.y - s.from.y) <= 3 && std::abs(s.to.x - s.from.x) > 20)
                solid.push_back(wxRect(s.from, s.to));
        }
        return solid;
    }
    static std::vector<StaffScoreElement*> AllStaves()
    {
        std::vector<StaffScoreElement*> staves;
        // The loop relies on GetChild returning null past the last child. Children that are not
        // staves are passed over.
        for (int i = 0; ScoreElement* child = DocumentScoreElement::GetInstance()->GetChild(i); ++i)
            if (auto* staff = dynamic_cast<StaffScoreElement*>(child))
                staves.push_back(staff);
        return staves;
    }
    // Goes down through whatever is not a note, so notes inside chords are found as well as those
    // directly in a measure. The const_cast is there only to call GetChild; the callback still
    // gets a const element.
    static void ForEachNote(const ScoreElement* parent, const std::function<void(const ScoreElement*)>& fn)
    {
        for (int i = 0; ScoreElement* child = const_cast<ScoreElement*>(parent)->GetChild(i); ++i) {
            if (dynamic_cast<NoteScoreElement*>(child))
                fn(child);
            else
                ForEachNote(child, fn);
        }
    }
};

TEST_P(MarksRoomDrawTest, NoMarkMeetsAnotherOrTheMusic)
{
    const CrowdedCase& c = GetParam();
    c.build();
    Pass();
    const std::vector<wxRect> marks = MarkBoxes();
    // Checked before the comparisons, which would pass without testing anything if no marks had
    // been drawn.
    ASSERT_EQ(marks.size(), c.marks);
    const std::vector<wxRect> solid = Solid();
    for (std::size_t i = 0; i < marks.size(); ++i) {
        SCOPED_TRACE("mark " + std::to_string(i));
        // Comparing only with earlier marks takes each pair once and never a mark with itself.
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(Overlap(marks[i], marks[j])) << "with mark " << j;
        for (const wxRect& other : solid)
            EXPECT_FALSE(Overlap(marks[i], other))
                << "meets " << other.x << "," << other.y << " " << other.width << "x" << other.height;
    }
    // A slur passes outside the marks between its ends: they stand on the
    // heads' side of the line joining the ends.
    for (const Stroke& slur : StrokesOf(Stroke::Spline)) {
        // y grows downwards, so a smaller value is higher up. The side is decided by the slur's
        // starting point alone.
        const bool above = slur.from.y < StaffY(4);
        for (const wxRect& mark : marks) {
            const int x = mark.x + mark.width / 2;
            // Marks whose middle lies beyond the slur's ends are not under it. The last condition
            // also keeps the division below from dividing by zero.
            if (x < slur.from.x || x > slur.to.x || slur.to.x == slur.from.x)
                continue;
            // Height of the straight line between the ends at the mark's middle: from 100,50 to
            // 300,70, a mark at x 200 gives 50 + 20 * 100 / 200 = 60. For a slur above, the mark's
            // top must then be greater than 60.
            const int lineY = slur.from.y + (slur.to.y - slur.from.y) * (x - slur.from.x) / (slur.to.x - slur.from.x);
            if (above) {
                EXPECT_GT(mark.y, lineY) << "a mark at " << x << " meets the slur";
            } else {
                EXPECT_LT(mark.y + mark.height, lineY) << "a mark at " << x << " meets the slur";
            }
        }
    }
}

// The last argument names each test after its case instead of its index, so a failure shows which
// passage it was.
INSTANTIATE_TEST_SUITE_P(Crowded, MarksRoomDrawTest, ::testing::ValuesIn(kCrowded),
                         [](const ::testing::TestParamInfo<CrowdedCase>& each) { return each.param.name; });

} // namespace
