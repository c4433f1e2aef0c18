// Exact musical time: the fraction type, and the lengths and onsets of
// notes, rests, chords and tuplets in their measures.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "model/DotScoreElement.h"
#include "model/ElementRelease.h"
#include "model/MeasureFullness.h"
#include "model/MeterScoreElement.h"
#include "model/MusicalTime.h"
#include "model/RestScoreElement.h"
#include "model/ScoreCodes.h"
#include "model/SignaturesInForce.h"
#include "model/StaffScoreElement.h"
#include "support/FractionPrint.h"
#include "support/ModelBuilders.h"
#include "support/ScoreBuilder.h"

namespace {

// The tests work at these limits: -kMax still fits in 64 bits, while kMin has no positive
// counterpart.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

TEST(FractionTest, NormalisesAndRefusesWhatDoesNotFit)
{
    // The sign moves to the numerator and common factors go, so equal values compare equal however
    // they were written.
    EXPECT_EQ(Fraction::Of(2, -4), Fraction::Of(-1, 2));
    EXPECT_EQ(Fraction::Of(6, 4).GetNumerator(), 3);
    EXPECT_EQ(Fraction::Of(6, 4).GetDenominator(), 2);
    EXPECT_EQ(Fraction::Of(0, -7), Fraction());
    EXPECT_EQ(Fraction::Of(1, 12) + Fraction::Of(1, 12) + Fraction::Of(1, 12), Fraction::Of(1, 4));
    EXPECT_EQ(Fraction::Of(3, 8) - Fraction::Of(1, 2), Fraction::Of(-1, 8));
    EXPECT_EQ(Fraction::Of(2, 3) / Fraction::Of(4, 9), Fraction::Of(3, 2));

    // Results beyond 64 bits, a zero denominator and the lowest int64 (whose
    // negation is undefined) are invalid, and stay invalid.
    const Fraction invalid[] = {Fraction::Of(1, 0),
                                Fraction::Of(kMin, 1),
                                Fraction::Of(1, kMin),
                                Fraction::Whole(kMax) + Fraction::Whole(1),
                                Fraction::Whole(kMax) * Fraction::Whole(2),
                                Fraction::Of(1, kMax) * Fraction::Of(1, 2),
                                Fraction::Of(1, kMax - 1) + Fraction::Of(1, kMax),
                                Fraction::Whole(1) / Fraction(),
                                Fraction::Invalid() + Fraction::Whole(1)};
    // An invalid fraction is neither less nor greater than a valid one and is not zero either, so
    // code that only compares would not notice it; IsValid has to be asked.
    for (const Fraction& f : invalid) {
        EXPECT_FALSE(f.IsValid()) << testing::PrintToString(f);
        EXPECT_FALSE(f < Fraction::Whole(1));
        EXPECT_FALSE(Fraction::Whole(1) < f);
        EXPECT_FALSE(f.IsZero());
    }
    // A sum that reduces back into range is exact.
    EXPECT_EQ(Fraction::Of(kMax, 2) + Fraction::Of(kMax, 2), Fraction::Whole(kMax));
    // The sum cancels to the default fraction, which is zero.
    EXPECT_EQ(Fraction::Whole(kMax) + Fraction::Whole(-kMax), Fraction());

    // Comparing never overflows: the cross products would not fit 64 bits.
    EXPECT_LT(Fraction::Of(kMax - 1, kMax), Fraction::Of(kMax, kMax - 1));
    EXPECT_LT(Fraction::Of(-kMax, 3), Fraction::Of(kMax, 7));
    EXPECT_LE(Fraction::Of(1, 3), Fraction::Of(2, 6));

    // 0 is the answer when there is no usable multiple: kMax is odd, so with 2 the result would be
    // twice kMax and overflow, and a zero argument gives 0 too.
    EXPECT_EQ(LeastCommonMultiple(24, 16), 48);
    EXPECT_EQ(LeastCommonMultiple(kMax, 2), 0);
    EXPECT_EQ(LeastCommonMultiple(0, 5), 0);
}

// The ratios of the tuplets an element stands in, outermost first.
struct Ratio {
    int actual;
    int normal;
};

struct LengthCase {
    const char* label;
    int writtenType;
    int dots;
    std::vector<Ratio> tuplets;
    Fraction length;
};

// Each length is the type's value, times 2 - 1/2^dots, times normal/actual for each enclosing
// tuplet. A double-dotted half is 1/2 x 7/4 = 7/8; an eighth in 3:2 in 5:4 is 1/8 x 4/5 x 2/3 =
// 1/15. Type codes fall by one for each halving, so DURATION_64TH - 1 is a 128th.
const LengthCase kLengths[] = {
    {"quarter", DURATION_QUARTER, 0, {}, Fraction::Of(1, 4)},
    {"whole", DURATION_WHOLE, 0, {}, Fraction::Whole(1)},
    {"breve", WRITTEN_TYPE_BREVE, 0, {}, Fraction::Whole(2)},
    {"dotted breve", WRITTEN_TYPE_BREVE, 1, {}, Fraction::Whole(3)},
    {"maxima", WRITTEN_TYPE_MAXIMA, 0, {}, Fraction::Whole(8)},
    {"128th", DURATION_64TH - 1, 0, {}, Fraction::Of(1, 128)},
    {"1024th", WRITTEN_TYPE_1024TH, 0, {}, Fraction::Of(1, 1024)},
    {"dotted quarter", DURATION_QUARTER, 1, {}, Fraction::Of(3, 8)},
    {"double-dotted half", DURATION_HALF, 2, {}, Fraction::Of(7, 8)},
    {"double-dotted eighth", DURATION_EIGHTH, 2, {}, Fraction::Of(7, 32)},
    {"double-dotted 64th", DURATION_64TH, 2, {}, Fraction::Of(7, 256)},
    {"eighth in 3:2", DURATION_EIGHTH, 0, {{3, 2}}, Fraction::Of(1, 12)},
    {"quarter in 3:2", DURATION_QUARTER, 0, {{3, 2}}, Fraction::Of(1, 6)},
    {"16th in 3:2", DURATION_16TH, 0, {{3, 2}}, Fraction::Of(1, 24)},
    {"dotted eighth in 3:2", DURATION_EIGHTH, 1, {{3, 2}}, Fraction::Of(1, 8)},
    {"16th in 5:4", DURATION_16TH, 0, {{5, 4}}, Fraction::Of(1, 20)},
    {"eighth in 5:4", DURATION_EIGHTH, 0, {{5, 4}}, Fraction::Of(1, 10)},
    {"quarter in 5:4", DURATION_QUARTER, 0, {{5, 4}}, Fraction::Of(1, 5)},
    {"eighth in 7:3", DURATION_EIGHTH, 0, {{7, 3}}, Fraction::Of(3, 56)},
    {"16th in 7:3", DURATION_16TH, 0, {{7, 3}}, Fraction::Of(3, 112)},
    {"half in 7:3", DURATION_HALF, 0, {{7, 3}}, Fraction::Of(3, 14)},
    {"eighth in 2:3 (a duplet)", DURATION_EIGHTH, 0, {{2, 3}}, Fraction::Of(3, 16)},
    // Nested tuplets multiply.
    {"eighth in 3:2 in 5:4", DURATION_EIGHTH, 0, {{5, 4}, {3, 2}}, Fraction::Of(1, 15)},
    {"16th in 3:2 in 3:2", DURATION_16TH, 0, {{3, 2}, {3, 2}}, Fraction::Of(1, 36)},
};

TEST(MusicalTimeTest, LengthFollowsTypeDotsAndEveryTupletRatio)
{
    for (const LengthCase& c : kLengths) {
        SCOPED_TRACE(c.label);
        auto* measure = new MeasureScoreElement();
        // The holder moves inward with each ratio, so the note ends up in the innermost tuplet, or
        // in the measure itself when there is none.
        ScoreElement* holder = measure;
        for (const Ratio& ratio : c.tuplets) {
            auto* tuplet = new TupletScoreElement();
            tuplet->SetRatio(ratio.actual, ratio.normal);
            holder->Add(tuplet);
            holder = tuplet;
        }
        NoteScoreElement* note = MakeNote('C', 5);
        note->SetWrittenType(c.writtenType);
        for (int i = 0; i < c.dots; ++i)
            note->Add(new DotScoreElement());
        holder->Add(note);
        EXPECT_EQ(LengthOf(note), c.length);
        // A chord lasts as long as its note; a rest as long as the note.
        auto* chord = new ChordScoreElement();
        // The chord must take the note's place first. Adding the note to the chord beforehand
        // would move it out of the holder, and Replace would then find no such child and do
        // nothing.
        holder->Replace(note, chord);
        chord->Add(note);
        EXPECT_EQ(LengthOf(chord), c.length);
        EXPECT_EQ(LengthOf(note), c.length);
        DestroyDetached(measure);
    }
}

// One element of a measure: what it is and the onset and length expected.
struct Expected {
    ScoreElement* element;
    Fraction onset;
    Fraction length;
};

using ScoreBuilder::Meter;
using ScoreBuilder::Rest;

// The pitch is fixed at A4 because these tests look only at time.
NoteScoreElement* Note(int type, int dots = 0)
{
    NoteScoreElement* note = ScoreBuilder::Note('A', 4, type);
    ScoreBuilder::Dotted(note, dots);
    return note;
}

TupletScoreElement* Tuplet(int actual, int normal, std::initializer_list<ScoreElement*> members)
{
    auto* tuplet = Holding<TupletScoreElement>(members);
    tuplet->SetRatio(actual, normal);
    return tuplet;
}

// Keeps the measures in one staff, so that a time signature written in one is in force in those
// after it. The order of AddMeasure calls is therefore part of a test's setup.
class MeasureTime : public ::testing::Test {
protected:
    void TearDown() override { DestroyDetached(m_staff); }

    MeasureScoreElement* AddMeasure(std::initializer_list<ScoreElement*> children)
    {
        auto* measure = Holding<MeasureScoreElement>(children);
        m_staff->Add(measure);
        return measure;
    }
    // Onsets are counted from the start of the measure, also for members of tuplets and chords.
    // The trace gives the row's index, since the rows have no names.
    static void Check(const std::vector<Expected>& expected)
    {
        for (size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(OnsetOf(expected[i].element), expected[i].onset);
            EXPECT_EQ(LengthOf(expected[i].element), expected[i].length);
        }
    }

    StaffScoreElement* m_staff = new StaffScoreElement();
};

TEST_F(MeasureTime, ThreeEighthTripletsFillABeatExactly)
{
    NoteScoreElement* a = Note(DURATION_EIGHTH);
    NoteScoreElement* b = Note(DURATION_EIGHTH);
    RestScoreElement* c = Rest(DURATION_EIGHTH);
    // Each member lasts 1/8 x 2/3 = 1/12, the rest like the notes, so they start at 0, 1/12 and
    // 1/6 and the quarter follows at 1/4.
    TupletScoreElement* triplet = Tuplet(3, 2, {a, b, c});
    NoteScoreElement* quarter = Note(DURATION_QUARTER);
    NoteScoreElement* half = Note(DURATION_HALF);
    MeasureScoreElement* measure = AddMeasure({Meter(4, 4), triplet, quarter, half});
    Check({{triplet, Fraction(), Fraction::Of(1, 4)},
           {a, Fraction(), Fraction::Of(1, 12)},
           {b, Fraction::Of(1, 12), Fraction::Of(1, 12)},
           {c, Fraction::Of(1, 6), Fraction::Of(1, 12)},
           {quarter, Fraction::Of(1, 4), Fraction::Of(1, 4)},
           {half, Fraction::Of(1, 2), Fraction::Of(1, 2)}});
    // 1/4 + 1/4 + 1/2 is exactly the whole of 4/4; rounded thirds could miss this equality.
    EXPECT_EQ(FilledLengthOf(measure), MeasureLengthOf(measure));
}

TEST_F(MeasureTime, TupletsDotsChordsAndSignaturesInOneMeasure)
{
    // 6/8: a duplet of eighths (two in the time of three), a dotted quarter
    // chord, a clef change that takes no time, a quintuplet of 16ths. The
    // measure then holds more than its time signature: times run on.
    NoteScoreElement* d1 = Note(DURATION_EIGHTH);
    NoteScoreElement* d2 = Note(DURATION_EIGHTH);
    // Two in the time of three: each eighth lasts 1/8 x 3/2 = 3/16, and the pair 3/8.
    TupletScoreElement* duplet = Tuplet(2, 3, {d1, d2});
    NoteScoreElement* low = Note(DURATION_QUARTER, 1);
    NoteScoreElement* high = Note(DURATION_QUARTER, 1);
    // Notes of a chord sound together, so `high` is expected at the chord's own onset, not after
    // `low`.
    auto* chord = Holding<ChordScoreElement>({low, high});
    ClefScoreElement* clef = MakeClef(CLEF_F);
    NoteScoreElement* q1 = Note(DURATION_16TH);
    NoteScoreElement* q5 = Note(DURATION_16TH);
    TupletScoreElement* quintuplet =
        Tuplet(5, 4, {q1, Note(DURATION_16TH), Note(DURATION_16TH), Note(DURATION_16TH), q5});
    // Nested: a triplet of eighths inside a 5:4 group, then an eighth.
    NoteScoreElement* inner = Note(DURATION_EIGHTH);
    TupletScoreElement* triplet = Tuplet(3, 2, {Note(DURATION_EIGHTH), inner, Note(DURATION_EIGHTH)});
    NoteScoreElement* after = Note(DURATION_EIGHTH);
    // The contents are 1/4 for the triplet and 1/8 for the eighth; 4/5 of that 3/8 is 3/10.
    TupletScoreElement* outer = Tuplet(5, 4, {triplet, after});
    // 7:3 of 16ths, a double-dotted eighth after it.
    NoteScoreElement* s7 = Note(DURATION_16TH);
    TupletScoreElement* septuplet = Tuplet(7, 3, {Note(DURATION_16TH), Note(DURATION_16TH), Note(DURATION_16TH),
                                                  Note(DURATION_16TH), Note(DURATION_16TH), Note(DURATION_16TH), s7});
    NoteScoreElement* doubleDotted = Note(DURATION_EIGHTH, 2);
    AddMeasure({Meter(6, 8), duplet, chord, clef, quintuplet, outer, septuplet, doubleDotted});
    // The onsets are running sums: the quintuplet at 3/4, the outer group at 1, the septuplet at
    // 13/10. The clef between chord and quintuplet adds nothing.
    const Fraction quintupletOnset = Fraction::Of(3, 8) + Fraction::Of(3, 8);
    const Fraction outerOnset = quintupletOnset + Fraction::Of(1, 4);
    const Fraction septupletOnset = outerOnset + Fraction::Of(3, 10);
    // The last member of a group starts after all those before it: q5 after four times 1/20, s7
    // after six times 3/112 = 18/112.
    Check({{duplet, Fraction(), Fraction::Of(3, 8)},
           {d2, Fraction::Of(3, 16), Fraction::Of(3, 16)},
           {chord, Fraction::Of(3, 8), Fraction::Of(3, 8)},
           {high, Fraction::Of(3, 8), Fraction::Of(3, 8)},
           {clef, Fraction::Of(3, 4), Fraction()},
           {quintuplet, Fraction::Of(3, 4), Fraction::Of(1, 4)},
           {q5, Fraction::Of(3, 4) + Fraction::Of(4, 20), Fraction::Of(1, 20)},
           {triplet, outerOnset, Fraction::Of(4, 5) * Fraction::Of(1, 4)},
           {inner, outerOnset + Fraction::Of(1, 15), Fraction::Of(1, 15)},
           {after, outerOnset + Fraction::Of(1, 5), Fraction::Of(1, 10)},
           {septuplet, septupletOnset, Fraction::Of(3, 16)},
           {s7, septupletOnset + Fraction::Of(18, 112), Fraction::Of(3, 112)},
           {doubleDotted, septupletOnset + Fraction::Of(3, 16), Fraction::Of(7, 32)}});
}

TEST_F(MeasureTime, AMeasureRestLastsItsMeasureUnderTheTimeInForce)
{
    // The flag makes the rest follow its measure; by its type alone it would last a whole, also in
    // 3/4.
    auto measureRest = [] {
        RestScoreElement* rest = Rest(DURATION_WHOLE);
        rest->SetMeasureRest(true);
        return rest;
    };
    RestScoreElement* noMeter = measureRest();
    RestScoreElement* inThreeFour = measureRest();
    RestScoreElement* carried = measureRest();
    RestScoreElement* inSixEight = measureRest();
    // With no time signature in force the measure rest falls back to a whole. The 3/4 that comes
    // in the next measure does not reach back, so MeterInForce gives nullptr here.
    MeasureScoreElement* first = AddMeasure({noMeter});
    // The editor adds a time signature at the end of the measure's children:
    // it still rules the whole measure.
    MeasureScoreElement* second = AddMeasure({inThreeFour, Meter(3, 4)});
    // No signature of its own: 3/4 carries over from the measure before.
    AddMeasure({carried});
    AddMeasure({Meter(6, 8), inSixEight});
    Check({{noMeter, Fraction(), Fraction::Whole(1)},
           {inThreeFour, Fraction(), Fraction::Of(3, 4)},
           {carried, Fraction(), Fraction::Of(3, 4)},
           {inSixEight, Fraction(), Fraction::Of(3, 4)}});
    EXPECT_EQ(MeterInForce(first), nullptr);
    EXPECT_EQ(MeterInForce(second), second->GetChild(1));
    // A file's length wins over the measure's; a dot or a new type forgets it.
    inThreeFour->SetFileLength(Fraction::Of(1, 4));
    EXPECT_EQ(LengthOf(inThreeFour), Fraction::Of(1, 4));
    // The type set is the one the rest already has, yet the file's length is dropped and the rest
    // follows the 3/4 measure again.
    inThreeFour->SetType(DURATION_WHOLE);
    EXPECT_EQ(LengthOf(inThreeFour), Fraction::Of(3, 4));
    NoteScoreElement* note = Note(DURATION_QUARTER);
    second->Add(note);
    note->SetFileLength(Fraction::Of(1, 5));
    // The note was added behind the measure rest and the signature, so it starts where the rest
    // ends, at 3/4. Its file length of 1/5 has no part in its own onset.
    EXPECT_EQ(OnsetOf(note), Fraction::Of(3, 4));
    note->Add(new DotScoreElement());
    ForgetFileLength(note);
    // Type and dot count again: 1/4 x 3/2 = 3/8, not the file's 1/5.
    EXPECT_EQ(LengthOf(note), Fraction::Of(3, 8));
}

TEST_F(MeasureTime, InsertAtTimeGoesBetweenTheElementsAroundTheOnset)
{
    NoteScoreElement* a = Note(DURATION_QUARTER);
    ClefScoreElement* clef = MakeClef(CLEF_F);
    NoteScoreElement* b = Note(DURATION_HALF);
    MeterScoreElement* meter = Meter(3, 4);
    // By time: a from 0 to 1/4, the clef at 1/4, b from 1/4 to 3/4, the time signature at 3/4. Two
    // gaps therefore share the onset 1/4, one on each side of the clef, and two share 3/4.
    MeasureScoreElement* measure = AddMeasure({a, clef, b, meter});
    struct Case {
        // The onset alone cannot tell such gaps apart; signaturesBefore says how many elements
        // without length at that onset to pass. A count larger than there are, such as 5 at 1/4,
        // stops before the next note.
        TimePoint point;
        int index;
    };
    const Case cases[] = {
        {{Fraction(), 0}, 0},
        {{Fraction::Of(1, 4), 0}, 1}, // before the clef change
        {{Fraction::Of(1, 4), 1}, 2}, // after it
        {{Fraction::Of(1, 4), 5}, 2},
        {{Fraction::Of(1, 8), 0}, 1}, // inside a: after it
        {{Fraction::Of(3, 4), 0}, 3}, // the end, before the time signature
        {{Fraction::Of(3, 4), 1}, 4},
        {{Fraction::Whole(5), 0}, 4},
        {{Fraction::Invalid(), 0}, 4},
    };
    // A time past the end of the music, or an invalid one, gives the index after the last child.
    for (const Case& c : cases)
        EXPECT_EQ(IndexAtTime(measure, c.point), c.index) << testing::PrintToString(c.point.onset) << " "
                                                          << c.point.signaturesBefore;
    NoteScoreElement* inserted = Note(DURATION_EIGHTH);
    // One signature is passed, so the eighth lands between the clef and b and pushes b from 1/4 to
    // 3/8.
    InsertAtTime(measure, {Fraction::Of(1, 4), 1}, inserted);
    EXPECT_EQ(measure->IndexOf(inserted), 2);
    EXPECT_EQ(OnsetOf(b), Fraction::Of(3, 8));
    // Moving an element within its container counts it once.
    InsertAtTime(measure, {Fraction(), 0}, b);
    EXPECT_EQ(measure->IndexOf(b), 0);
    // Three notes, the clef and the time signature: b was moved to the front, not added a second
    // time.
    EXPECT_EQ(measure->GetChildCount(), 5);
    EXPECT_EQ(meter->GetParent(), measure);
}

// Which measures the editor marks as holding more or less music than their
// time signature gives (it never refuses them).
TEST_F(MeasureTime, MeasuresLongerOrShorterThanTheirTimeSignatureAreTold)
{
    auto rest = [] {
        RestScoreElement* r = Rest(DURATION_WHOLE);
        r->SetMeasureRest(true);
        return r;
    };
    // This 3/4 rules the later measures too, which is why each case expects 3/4 although only this
    // measure writes a signature. With nothing that takes time in it, it counts as Empty, not
    // Short.
    MeasureScoreElement* empty = AddMeasure({Meter(3, 4)});
    MeasureScoreElement* full = AddMeasure({Note(DURATION_HALF, 1)});
    // Each quarter in the triplet lasts 1/6, so the three make 1/2, and the plain quarter fills
    // the measure to 3/4.
    MeasureScoreElement* triplets =
        AddMeasure({Tuplet(3, 2, {Note(DURATION_QUARTER), Note(DURATION_QUARTER), Note(DURATION_QUARTER)}),
                    Note(DURATION_QUARTER)});
    MeasureScoreElement* shortOne = AddMeasure({Note(DURATION_HALF)});
    MeasureScoreElement* over = AddMeasure({Note(DURATION_HALF), Note(DURATION_HALF)});
    MeasureScoreElement* pickup = AddMeasure({Note(DURATION_QUARTER)});
    // Without this flag a lone quarter in 3/4 would be Short, as the half in shortOne is.
    pickup->SetImplicit(true);
    // The measure rest takes its length from the signature in force, so it holds exactly 3/4; as a
    // plain whole rest it would be Over.
    MeasureScoreElement* measureRest = AddMeasure({rest()});
    const struct {
        MeasureScoreElement* measure;
        Fullness fullness;
        Fraction held;
    } cases[] = {
        {empty, Fullness::Empty, Fraction()},
        {full, Fullness::Full, Fraction::Of(3, 4)},
        {triplets, Fullness::Full, Fraction::Of(3, 4)}, // three quarters in the time of two, and one
        {shortOne, Fullness::Short, Fraction::Of(1, 2)},
        {over, Fullness::Over, Fraction::Whole(1)},
        {pickup, Fullness::Full, Fraction::Of(1, 4)}, // a pickup may be short
        {measureRest, Fullness::Full, Fraction::Of(3, 4)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(m_staff->IndexOf(c.measure));
        // held is the music found and expected is what the signature gives; both are checked
        // beside the verdict, so a right verdict from wrong sums does not pass.
        const MeasureFill fill = FillOf(c.measure);
        EXPECT_EQ(fill.expected, Fraction::Of(3, 4));
        EXPECT_EQ(fill.beatType, 4);
        EXPECT_EQ(fill.fullness, c.fullness);
        EXPECT_EQ(fill.held, c.held);
    }
}

} // namespace
