// Articulations and fermatas in a drawing pass: on their side of the note,
// clear of the head, the stem, the staff lines and each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/MusicGlyphs.h"
#include "model/ChordScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/NoteMarks.h"
#include "model/NoteScoreElement.h"
#include "model/RestScoreElement.h"
#include "model/ScoreCodes.h"
#include "render/GlyphCache.h"
#include "support/RenderFixture.h"
#include "support/ScoreBuilder.h"

namespace {

using namespace ScoreBuilder;
using Stroke = ScorePainter::Stroke;

NoteMark Mark(MarkKind kind, MarkPlacement placement = MarkPlacement::Unset,
              MarkDirection direction = MarkDirection::Unset)
{
    NoteMark mark;
    mark.kind = kind;
    mark.placement = placement;
    mark.direction = direction;
    return mark;
}

void Give(TimeSpanningScoreElement* element, const std::vector<NoteMark>& list)
{
    NoteMarks marks;
    for (const NoteMark& mark : list)
        marks.Add(mark);
    element->SetMarks(marks);
}

bool Overlap(const wxRect& a, const wxRect& b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

struct MarksCase {
    const char* name;
    char step;
    int octave;
    int stem;
    std::vector<NoteMark> marks;
    // The glyphs drawn, in the order drawn (closest to the note first).
    std::vector<int> codes;
    bool above;
};

class ScoreRendererMarksTest : public RenderFixture, public ::testing::WithParamInterface<MarksCase> {
protected:
    std::vector<std::pair<int, wxRect>> MarkInk() const
    {
        std::vector<std::pair<int, wxRect>> found;
        for (const Stroke& stroke : strokes) {
            for (int code : MusicGlyphs::Marks)
                if (stroke.kind == Stroke::Glyph && stroke.code == code)
                    found.push_back({code, renderer.GetGlyphs().GetBox(code, stroke.from)});
            for (int code : MusicGlyphs::Ornaments)
                if (stroke.kind == Stroke::Glyph && stroke.code == code)
                    found.push_back({code, renderer.GetGlyphs().GetBox(code, stroke.from)});
        }
        return found;
    }
    std::vector<Stroke> Splines() const { return StrokesOf(Stroke::Spline); }
    // The stems' bars as boxes.
    std::vector<wxRect> StemInk() const
    {
        std::vector<wxRect> found;
        for (const Stroke& stem : Stems())
            found.push_back(wxRect(stem.from, stem.to));
        return found;
    }
    std::vector<wxRect> InkOf(int code) const
    {
        std::vector<wxRect> found;
        for (const Stroke& stroke : Glyphs(code))
            found.push_back(RenderFixture::InkOf(stroke));
        return found;
    }
};

TEST_P(ScoreRendererMarksTest, MarksStandOnTheirSideClearOfEverything)
{
    const MarksCase& c = GetParam();
    NewScore(1);
    NoteScoreElement* note = Note(c.step, c.octave, DURATION_QUARTER, c.stem);
    Give(note, c.marks);
    MeasureAt(0)->Add(note);
    Pass();
    const auto marks = MarkInk();
    ASSERT_EQ(marks.size(), c.codes.size());
    const wxRect head = BoxOf(note);
    std::vector<wxRect> solid{head};
    for (const wxRect& stem : StemInk())
        solid.push_back(stem);
    const int top = StaffY(8);
    const int bottom = StaffY(0);
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const auto& [code, ink] = marks[i];
        SCOPED_TRACE("mark " + std::to_string(i));
        EXPECT_EQ(code, c.codes[i]);
        // Centred over the head.
        EXPECT_NEAR(ink.x + ink.width / 2.0, head.x + head.width / 2.0, 2.0);
        if (c.above) {
            EXPECT_LT(ink.y + ink.height, head.y);
        } else {
            EXPECT_GT(ink.y, head.y + head.height);
        }
        for (const wxRect& other : solid)
            EXPECT_FALSE(Overlap(ink, other));
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(Overlap(ink, marks[j].second)) << "with mark " << j;
        // Closest first: each mark further out than the one before.
        if (i > 0) {
            EXPECT_TRUE(c.above ? ink.y < marks[i - 1].second.y : ink.y > marks[i - 1].second.y);
        }
        // No staff line runs through a mark.
        for (int position = 0; position <= 8; position += 2)
            EXPECT_FALSE(ink.y < StaffY(position) && StaffY(position) < ink.y + ink.height) << position;
        // Accents, marcatos and fermatas stay outside the staff.
        const bool ornament =
            std::find(MusicGlyphs::Ornaments.begin(), MusicGlyphs::Ornaments.end(), code) != MusicGlyphs::Ornaments.end();
        if (ornament || code == MusicGlyphs::Accent || code == MusicGlyphs::MarcatoAbove ||
            code == MusicGlyphs::FermataAbove || code == MusicGlyphs::FermataBelow) {
            EXPECT_TRUE(ink.y + ink.height < top || ink.y > bottom);
        }
    }
}

const MarksCase kCases[] = {
    {"StaccatoUnderAStemUpNoteInTheNextSpace", 'G', 4, STEM_UP, {Mark(MarkKind::Staccato)}, {MusicGlyphs::Staccato}, false},
    {"StaccatoOverAStemDownNote", 'C', 5, STEM_DOWN, {Mark(MarkKind::Staccato)}, {MusicGlyphs::Staccato}, true},
    {"TenutoOnALineNote", 'D', 5, STEM_DOWN, {Mark(MarkKind::Tenuto)}, {MusicGlyphs::Tenuto}, true},
    {"PlacedAboveBeyondTheStem", 'G', 4, STEM_UP, {Mark(MarkKind::Staccato, MarkPlacement::PlacedAbove)},
     {MusicGlyphs::Staccato}, true},
    {"AccentBelowTheStaff", 'G', 4, STEM_UP, {Mark(MarkKind::Accent)}, {MusicGlyphs::Accent}, false},
    {"AccentUnderALowNoteWithALedgerLine", 'C', 4, STEM_UP, {Mark(MarkKind::Accent)}, {MusicGlyphs::Accent}, false},
    {"MarcatoAboveWhateverTheStem", 'C', 5, STEM_DOWN, {Mark(MarkKind::StrongAccent)}, {MusicGlyphs::MarcatoAbove}, true},
    {"FermataAboveAStemUpNote", 'G', 4, STEM_UP, {Mark(MarkKind::Fermata)}, {MusicGlyphs::FermataAbove}, true},
    {"InvertedFermataBelow", 'C', 5, STEM_DOWN,
     {Mark(MarkKind::Fermata, MarkPlacement::Unset, MarkDirection::Inverted)}, {MusicGlyphs::FermataBelow}, false},
    {"StaccatoThenAccentStacked", 'C', 5, STEM_DOWN, {Mark(MarkKind::Accent), Mark(MarkKind::Staccato)},
     {MusicGlyphs::Staccato, MusicGlyphs::Accent}, true},
    {"FermataOverAnAccent", 'F', 5, STEM_DOWN, {Mark(MarkKind::Fermata), Mark(MarkKind::Accent)},
     {MusicGlyphs::Accent, MusicGlyphs::FermataAbove}, true},
    {"HighNoteAboveTheStaff", 'A', 5, STEM_DOWN, {Mark(MarkKind::Staccato), Mark(MarkKind::Tenuto)},
     {MusicGlyphs::Staccato, MusicGlyphs::Tenuto}, true},
    {"TrillAboveAStemUpNote", 'G', 4, STEM_UP, {Mark(MarkKind::TrillMark)}, {MusicGlyphs::TrillMark}, true},
    {"MordentOverAStaccato", 'C', 5, STEM_DOWN, {Mark(MarkKind::InvertedMordent), Mark(MarkKind::Staccato)},
     {MusicGlyphs::Staccato, MusicGlyphs::InvertedMordent}, true},
    {"FermataOverATurnOverAnAccent", 'F', 5, STEM_DOWN,
     {Mark(MarkKind::Fermata), Mark(MarkKind::Turn), Mark(MarkKind::Accent)},
     {MusicGlyphs::Accent, MusicGlyphs::Turn, MusicGlyphs::FermataAbove}, true},
    {"MordentPlacedBelow", 'E', 4, STEM_UP, {Mark(MarkKind::Mordent, MarkPlacement::PlacedBelow)},
     {MusicGlyphs::Mordent}, false},
};

INSTANTIATE_TEST_SUITE_P(Crowded, ScoreRendererMarksTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<MarksCase>& param) { return std::string(param.param.name); });

// Marks are part of the layout cache's key: a mark given to a note of a
// line already laid out is drawn by the next pass, and taken away, gone.
TEST_F(ScoreRendererMarksTest, AMarkGivenAfterAPassIsDrawnByTheNext)
{
    NewScore(2);
    NoteScoreElement* note = Note('C', 5, DURATION_QUARTER, STEM_DOWN);
    MeasureAt(0)->Add(note);
    MeasureAt(1)->Add(Note('D', 5, DURATION_QUARTER, STEM_DOWN));
    Pass();
    Pass();
    EXPECT_TRUE(InkOf(MusicGlyphs::Staccato).empty());
    Give(note, {Mark(MarkKind::Staccato)});
    Pass();
    EXPECT_EQ(InkOf(MusicGlyphs::Staccato).size(), 1u);
    NoteMarks dynamics;
    NoteDynamic forte;
    forte.marks = {"f"};
    dynamics.AddDynamic(forte);
    note->SetMarks(dynamics);
    Pass();
    EXPECT_TRUE(InkOf(MusicGlyphs::Staccato).empty());
    EXPECT_EQ(InkOf(MusicGlyphs::DynamicF).size(), 1u);
}

// An ornament's accidentals stand over and under it, centred on it, clear
// of it and of the note; tremolo strokes cross the stem between the head
// and the stem's tip.
TEST_F(ScoreRendererMarksTest, OrnamentSignsAndTremoloStrokes)
{
    NewScore(1);
    NoteScoreElement* note = Note('G', 4, DURATION_QUARTER, STEM_UP);
    NoteMark turn = Mark(MarkKind::Turn);
    turn.signs[0] = OrnamentSign{ACCIDENTAL_SHARP, MarkPlacement::Unset};
    turn.signs[1] = OrnamentSign{ACCIDENTAL_FLAT, MarkPlacement::PlacedBelow};
    NoteMark tremolo = Mark(MarkKind::Tremolo, MarkPlacement::Unset, MarkDirection::Single);
    tremolo.value = 3;
    Give(note, {turn, tremolo});
    MeasureAt(0)->Add(note);
    Pass();
    const auto turns = InkOf(MusicGlyphs::Turn);
    const auto sharps = InkOf(MusicGlyphs::Accidental(ACCIDENTAL_SHARP));
    const auto flats = InkOf(MusicGlyphs::Accidental(ACCIDENTAL_FLAT));
    ASSERT_EQ(turns.size(), 1u);
    ASSERT_EQ(sharps.size(), 1u);
    ASSERT_EQ(flats.size(), 1u);
    const wxRect head = BoxOf(note);
    EXPECT_LT(sharps[0].y + sharps[0].height, turns[0].y);
    EXPECT_GT(flats[0].y, turns[0].y + turns[0].height);
    EXPECT_LT(flats[0].y + flats[0].height, StaffY(8)) << "the note's stem and the staff below";
    for (const wxRect& sign : {sharps[0], flats[0]}) {
        EXPECT_NEAR(sign.x + sign.width / 2.0, turns[0].x + turns[0].width / 2.0, 3.0);
        EXPECT_FALSE(Overlap(sign, head));
    }
    const std::vector<Stroke> polygons = StrokesOf(Stroke::Polygon);
    ASSERT_EQ(polygons.size(), 3u);
    const auto stems = StemInk();
    ASSERT_EQ(stems.size(), 1u);
    for (const Stroke& stroke : polygons) {
        EXPECT_LT(stroke.from.x, stems[0].x);
        EXPECT_GT(stroke.to.x, stems[0].x + stems[0].width);
        EXPECT_GT(stroke.from.y, stems[0].y);
        EXPECT_LT(stroke.from.y, head.y);
    }
    // Over a stem-down note inside the staff, the sign between the turn
    // and the note still stays above the staff.
    NewScore(1);
    NoteScoreElement* inside = Note('C', 5, DURATION_QUARTER, STEM_DOWN);
    Give(inside, {turn});
    MeasureAt(0)->Add(inside);
    Pass();
    const auto innerFlats = InkOf(MusicGlyphs::Accidental(ACCIDENTAL_FLAT));
    ASSERT_EQ(innerFlats.size(), 1u);
    EXPECT_LT(innerFlats[0].y + innerFlats[0].height, StaffY(8));
}

// A chord's arpeggio runs up before its heads, from below the lowest to
// above the highest, drawn once however many notes ask for it.
TEST_F(ScoreRendererMarksTest, AnArpeggioStandsBeforeTheChord)
{
    NewScore(1);
    auto* chord = new ChordScoreElement();
    NoteScoreElement* low = Note('C', 4, DURATION_QUARTER, STEM_UP);
    NoteScoreElement* high = Note('G', 5, DURATION_QUARTER, STEM_UP);
    Give(low, {Mark(MarkKind::Arpeggiate)});
    Give(high, {Mark(MarkKind::Arpeggiate)});
    chord->Add(low);
    chord->Add(high);
    MeasureAt(0)->Add(chord);
    Pass();
    const auto segments = InkOf(MusicGlyphs::ArpeggioSegment);
    ASSERT_GE(segments.size(), 3u);
    int top = segments[0].y;
    int bottom = segments[0].y + segments[0].height;
    for (const wxRect& segment : segments) {
        EXPECT_LT(segment.x + segment.width, std::min(BoxOf(low).x, BoxOf(high).x));
        EXPECT_EQ(segment.x, segments[0].x);
        top = std::min(top, segment.y);
        bottom = std::max(bottom, segment.y + segment.height);
    }
    EXPECT_LE(top, BoxOf(high).y);
    EXPECT_GE(bottom, BoxOf(low).y + BoxOf(low).height);
    EXPECT_LT(bottom - top, BoxOf(low).y - BoxOf(high).y + 80) << "one line, not one per note";
}

// A trill's wavy line runs from after its start note to its stop note.
TEST_F(ScoreRendererMarksTest, AWavyLineRunsToItsStop)
{
    NewScore(1);
    NoteScoreElement* first = Note('G', 4, DURATION_QUARTER, STEM_UP);
    NoteScoreElement* last = Note('G', 4, DURATION_QUARTER, STEM_UP);
    NoteMark start = Mark(MarkKind::WavyLine, MarkPlacement::Unset, MarkDirection::Start);
    start.value = 1;
    NoteMark stop = start;
    stop.direction = MarkDirection::Stop;
    Give(first, {Mark(MarkKind::TrillMark), start});
    Give(last, {stop});
    MeasureAt(0)->Add(first);
    MeasureAt(0)->Add(Note('A', 4, DURATION_QUARTER, STEM_UP));
    MeasureAt(0)->Add(last);
    Pass();
    const auto segments = InkOf(MusicGlyphs::WavyLineSegment);
    ASSERT_GE(segments.size(), 3u);
    const auto trill = InkOf(MusicGlyphs::TrillMark);
    ASSERT_EQ(trill.size(), 1u);
    EXPECT_GT(segments.front().x, BoxOf(first).x + BoxOf(first).width / 2);
    EXPECT_LE(segments.back().x + segments.back().width, BoxOf(last).x + BoxOf(last).width + 2);
    EXPECT_GT(segments.back().x + segments.back().width, BoxOf(last).x - 30);
    for (const wxRect& segment : segments)
        EXPECT_LT(segment.y + segment.height, StaffY(8));
}

// A chord's marks go beyond its outer head on the side away from the stem;
// a rest's fermata stands above the staff.
TEST_F(ScoreRendererMarksTest, ChordAndRestMarks)
{
    NewScore(1);
    auto* chord = new ChordScoreElement();
    NoteScoreElement* low = Note('E', 4, DURATION_QUARTER, STEM_UP);
    NoteScoreElement* high = Note('C', 5, DURATION_QUARTER, STEM_UP);
    Give(high, {Mark(MarkKind::Staccato)});
    chord->Add(low);
    chord->Add(high);
    MeasureAt(0)->Add(chord);
    RestScoreElement* rest = Rest();
    Give(rest, {Mark(MarkKind::Fermata)});
    MeasureAt(0)->Add(rest);
    Pass();
    const auto staccato = InkOf(MusicGlyphs::Staccato);
    ASSERT_EQ(staccato.size(), 1u);
    EXPECT_GT(staccato[0].y, BoxOf(low).y + BoxOf(low).height);
    const auto fermata = InkOf(MusicGlyphs::FermataAbove);
    ASSERT_EQ(fermata.size(), 1u);
    EXPECT_LT(fermata[0].y + fermata[0].height, StaffY(8));
    EXPECT_FALSE(Overlap(fermata[0], BoxOf(rest)));
}

} // namespace

namespace {

// A dynamic under a low note with a ledger line stays clear of its head and
// below the staff; a crescendo opens from its start note to its stop note.
TEST_F(ScoreRendererMarksTest, DynamicsAndHairpinsStandUnderTheStaff)
{
    NewScore(1);
    NoteScoreElement* low = Note('A', 3, DURATION_QUARTER, STEM_UP);
    NoteScoreElement* stop = Note('G', 4, DURATION_QUARTER, STEM_UP);
    NoteMarks marks;
    NoteDynamic piano;
    piano.marks = {"p"};
    marks.AddDynamic(piano);
    NoteWedge crescendo;
    marks.AddWedge(crescendo);
    low->SetMarks(marks);
    NoteMarks end;
    NoteWedge wedgeStop;
    wedgeStop.type = WedgeType::Stop;
    end.AddWedge(wedgeStop);
    stop->SetMarks(end);
    MeasureAt(0)->Add(low);
    MeasureAt(0)->Add(stop);
    Pass();
    const auto p = InkOf(MusicGlyphs::DynamicP);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_GT(p[0].y, BoxOf(low).y + BoxOf(low).height);
    EXPECT_GT(p[0].y, StaffY(-2));
    EXPECT_NEAR(p[0].x + p[0].width / 2.0, BoxOf(low).x + BoxOf(low).width / 2.0, 8.0);
    // Two lines from a point after the dynamic, opening towards the stop.
    std::vector<Stroke> lines;
    for (const Stroke& s : strokes)
        if (s.kind == Stroke::Line && s.from.x > p[0].x + p[0].width && s.from.y > StaffY(0))
            lines.push_back(s);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].from, lines[1].from);
    EXPECT_LT(lines[0].to.x, BoxOf(stop).x);
    EXPECT_EQ(std::abs(lines[0].to.y - lines[1].to.y), 30);
}

} // namespace

namespace {

NoteMarks SlurEnd(SlurType type, MarkPlacement placement = MarkPlacement::Unset)
{
    NoteMarks marks;
    NoteSlur slur;
    slur.type = type;
    slur.placement = placement;
    marks.AddSlur(slur);
    return marks;
}

// A slur over stem-down notes curves above their heads, one under stem-up
// notes below them, its ends beside the first and last heads; a slur
// across lines is drawn as two halves.
TEST_F(ScoreRendererMarksTest, SlursCurveAwayFromTheStems)
{
    struct Case {
        int stem;
        MarkPlacement placement;
        bool above;
    };
    for (const Case& c : {Case{STEM_DOWN, MarkPlacement::Unset, true}, Case{STEM_UP, MarkPlacement::Unset, false},
                          Case{STEM_DOWN, MarkPlacement::PlacedBelow, false}}) {
        NewScore(1);
        NoteScoreElement* first = Note('C', 5, DURATION_QUARTER, c.stem);
        NoteScoreElement* middle = Note('E', 5, DURATION_QUARTER, c.stem);
        NoteScoreElement* last = Note('A', 4, DURATION_QUARTER, c.stem);
        first->SetMarks(SlurEnd(SlurType::Start, c.placement));
        last->SetMarks(SlurEnd(SlurType::Stop));
        MeasureAt(0)->Add(first);
        MeasureAt(0)->Add(middle);
        MeasureAt(0)->Add(last);
        Pass();
        const std::vector<Stroke> splines = Splines();
        ASSERT_FALSE(splines.empty());
        const Stroke& slur = splines.front();
        // Beside the heads, within a space of them; beyond the stem tips
        // when the file puts the slur on the stems' side.
        const int reach = c.placement == MarkPlacement::Unset ? 25 : 125;
        const int near = c.placement == MarkPlacement::Unset ? 0 : 90;
        for (const auto& [point, note] : {std::make_pair(slur.from, first), std::make_pair(slur.to, last)}) {
            const wxRect head = BoxOf(note);
            EXPECT_NEAR(point.x, PointX(note), c.placement == MarkPlacement::Unset ? 2 : 13);
            if (c.above) {
                EXPECT_LT(point.y, head.y - near);
                EXPECT_GT(point.y, head.y - reach);
            } else {
                EXPECT_GT(point.y, head.y + head.height + near);
                EXPECT_LT(point.y, head.y + head.height + reach);
            }
        }
    }

    NewScore(8);
    NoteScoreElement* start = Note('C', 5, DURATION_QUARTER, STEM_DOWN);
    NoteScoreElement* stop = Note('C', 5, DURATION_QUARTER, STEM_DOWN);
    start->SetMarks(SlurEnd(SlurType::Start));
    stop->SetMarks(SlurEnd(SlurType::Stop));
    MeasureAt(3)->Add(start);
    MeasureAt(4)->Add(stop);
    Pass();
    const std::vector<Stroke> splines = Splines();
    ASSERT_GE(splines.size(), 2u);
    EXPECT_EQ(splines.front().from.x, PointX(start));
    EXPECT_EQ(splines.back().to.x, PointX(stop));
    EXPECT_NE(splines.front().from.y, splines.back().to.y); // on two lines
}

} // namespace

namespace {

// Over stems of both directions a slur the file leaves open goes above,
// clear of the first note's stem; one the file places below stays below.
TEST_F(ScoreRendererMarksTest, ASlurOverMixedStemsGoesAbove)
{
    for (MarkPlacement placement : {MarkPlacement::Unset, MarkPlacement::PlacedBelow}) {
        NewScore(1);
        NoteScoreElement* first = Note('G', 4, DURATION_QUARTER, STEM_UP);
        NoteScoreElement* last = Note('D', 5, DURATION_QUARTER, STEM_DOWN);
        first->SetMarks(SlurEnd(SlurType::Start, placement));
        last->SetMarks(SlurEnd(SlurType::Stop));
        MeasureAt(0)->Add(first);
        MeasureAt(0)->Add(last);
        Pass();
        const std::vector<Stroke> splines = Splines();
        ASSERT_FALSE(splines.empty());
        const Stroke& slur = splines.front();
        if (placement == MarkPlacement::Unset) {
            const auto stems = StemInk();
            ASSERT_FALSE(stems.empty());
            EXPECT_LT(slur.from.y, stems[0].y) << "over the first stem's tip";
            EXPECT_LT(slur.to.y, BoxOf(last).y);
        } else {
            EXPECT_GT(slur.from.y, BoxOf(first).y + BoxOf(first).height);
        }
    }
}

// Slurs and hairpins that never stop, stops that never started and numbers
// reused while open draw only what pairs, and the pass ends.
TEST_F(ScoreRendererMarksTest, UnpairedSlursAndHairpinsDrawOnlyWhatPairs)
{
    NewScore(2);
    NoteScoreElement* a = Note('C', 5, DURATION_QUARTER, STEM_DOWN);
    NoteScoreElement* b = Note('E', 5, DURATION_QUARTER, STEM_DOWN);
    NoteScoreElement* c = Note('G', 4, DURATION_QUARTER, STEM_UP);
    NoteMarks starts;
    NoteSlur slur;
    starts.AddSlur(slur);
    starts.AddSlur(slur); // reused while open: starts again
    NoteWedge wedge;
    wedge.number = 3;
    starts.AddWedge(wedge); // never stopped
    a->SetMarks(starts);
    NoteMarks stops;
    NoteSlur stray;
    stray.type = SlurType::Stop;
    stray.number = 9; // never started
    stops.AddSlur(stray);
    NoteWedge strayWedge;
    strayWedge.type = WedgeType::Stop;
    strayWedge.number = 4;
    stops.AddWedge(strayWedge);
    b->SetMarks(stops);
    NoteMarks last;
    stray.number = 1;
    last.AddSlur(stray);
    c->SetMarks(last);
    MeasureAt(0)->Add(a);
    MeasureAt(0)->Add(b);
    MeasureAt(1)->Add(c);
    Pass();
    // One slur, from a to c, drawn with its weight; no hairpin lines below.
    const std::vector<Stroke> splines = Splines();
    ASSERT_FALSE(splines.empty());
    for (const Stroke& s : splines) {
        EXPECT_EQ(s.from.x, PointX(a));
        EXPECT_NEAR(s.to.x, PointX(c), 13); // beyond c's up stem
    }
    for (const Stroke& s : strokes) {
        if (s.kind == Stroke::Line) {
            EXPECT_FALSE(s.from.y > StaffY(0) + 30 && s.from.y < StaffY(0) + 100 && s.from.x != s.to.x &&
                         s.from.y != s.to.y);
        }
    }
}

} // namespace
