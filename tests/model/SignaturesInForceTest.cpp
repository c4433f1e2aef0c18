// The clef, key and time signature in force, asked of the tree: at a
// measure, before an element, at an index; the running state of a walk
// over measures agrees with the queries; a staff opens with a clef.
#include <gtest/gtest.h>

#include <vector>

#include "model/ElementRelease.h"
#include "model/MeterScoreElement.h"
#include "model/ScoreCodes.h"
#include "model/SignaturesInForce.h"
#include "model/StaffScoreElement.h"
#include "model/TupletScoreElement.h"
#include "support/ModelBuilders.h"
#include "support/StaffFixture.h"

namespace {

MeterScoreElement* MakeMeter(int beats, int beatType)
{
    auto* meter = new MeterScoreElement();
    meter->SetBeats(beats);
    meter->SetBeatType(beatType);
    return meter;
}

using SignaturesInForceTest = StaffFixture;

// Signatures are compared by pointer, so an equal clef from another place would not pass. The five
// measures put a clef change mid-measure, a key after the music and a clef inside a triplet, and
// the same expectations are then put to the queries and to the running walk.
TEST_F(SignaturesInForceTest, ClefsRuleFromWhereTheyStandKeysAndTimesFromTheirMeasuresStart)
{
    ClefScoreElement* treble = MakeClef(CLEF_G);
    ClefScoreElement* bass = MakeClef(CLEF_F);
    ClefScoreElement* alto = MakeClef(CLEF_C);
    KeyScoreElement* oneSharp = MakeKey(1);
    KeyScoreElement* twoFlats = MakeKey(-2);
    MeterScoreElement* threeFour = MakeMeter(3, 4);
    NoteScoreElement* a = MakeNote('C', 5);
    NoteScoreElement* b = MakeNote('D', 5);
    NoteScoreElement* c = MakeNote('E', 3);
    NoteScoreElement* d = MakeNote('F', 3);
    NoteScoreElement* inTriplet = MakeNote('G', 3);
    NoteScoreElement* afterAlto = MakeNote('A', 4);
    NoteScoreElement* e = MakeNote('B', 4);
    // 0: treble, one sharp, 3/4, a | 1: b, bass, c | 2: d, a key written
    //    after the music | 3: a triplet holding a clef change | 4: e
    MeasureScoreElement* m0 = AddMeasure({treble, oneSharp, threeFour, a});
    MeasureScoreElement* m1 = AddMeasure({b, bass, c});
    MeasureScoreElement* m2 = AddMeasure({d, twoFlats});
    MeasureScoreElement* m3 = AddMeasure({Holding<TupletScoreElement>({inTriplet, alto, afterAlto, MakeNote('B', 4)})});
    MeasureScoreElement* m4 = AddMeasure({e});

    struct Case {
        const NoteScoreElement* note;
        const ClefScoreElement* clef;
    };
    // A clef counts from its own place on: b stands before the bass clef of its measure and still
    // gets treble, while c after it gets bass. The alto clef splits the triplet in the same way,
    // and it stays in force beyond the triplet, up to e in the next measure.
    for (const Case& k : {Case{a, treble}, Case{b, treble}, Case{c, bass}, Case{d, bass}, Case{inTriplet, bass},
                          Case{afterAlto, alto}, Case{e, alto}})
        EXPECT_EQ(ClefInForceBefore(k.note), k.clef) << k.note->GetStep() << k.note->GetOctave();

    // Start and end can differ only in the clef. In m1 the bass clef follows a note, so the start
    // is still treble, whereas the treble clef of m0 stands ahead of the music and counts at the
    // start. The two flats of m2 come after its note yet hold from the start of that measure.
    struct MeasureCase {
        const MeasureScoreElement* measure;
        SignaturesInForce atStart;
        SignaturesInForce atEnd;
    };
    const MeasureCase measures[] = {
        {m0, {treble, oneSharp, threeFour}, {treble, oneSharp, threeFour}},
        {m1, {treble, oneSharp, threeFour}, {bass, oneSharp, threeFour}},
        {m2, {bass, twoFlats, threeFour}, {bass, twoFlats, threeFour}},
        {m3, {bass, twoFlats, threeFour}, {alto, twoFlats, threeFour}},
        {m4, {alto, twoFlats, threeFour}, {alto, twoFlats, threeFour}},
    };
    // Carries the result of one measure into the next, so the measures have to be taken in staff
    // order from the first.
    SignaturesInForce walk;
    for (int i = 0; i < 5; ++i) {
        const MeasureCase& k = measures[i];
        const SignaturesInForce start = InForceAtMeasure(k.measure);
        const SignaturesInForce end = InForceAfterMeasure(k.measure);
        EXPECT_EQ(start.clef, k.atStart.clef) << i;
        EXPECT_EQ(start.key, k.atStart.key) << i;
        EXPECT_EQ(start.meter, k.atStart.meter) << i;
        EXPECT_EQ(end.clef, k.atEnd.clef) << i;
        // Compared with the end state, though the start would do as well: a key or time rules its
        // whole measure.
        EXPECT_EQ(KeyInForce(k.measure), k.atEnd.key) << i;
        EXPECT_EQ(MeterInForce(k.measure), k.atEnd.meter) << i;
        // A walk's running state gives what the queries give.
        walk = NextMeasureInForce(walk, k.measure);
        EXPECT_EQ(walk.clef, end.clef) << i;
        EXPECT_EQ(walk.key, end.key) << i;
        EXPECT_EQ(walk.meter, end.meter) << i;
    }
    // By index: before the bass clef of measure 1, and at its end.
    EXPECT_EQ(ClefInForceAt(m1, 1), treble);
    // The index counts the children standing before the asked place. The bass clef is child 1 of
    // m1, so index 1 does not include it and index 2 does; the child count itself is a valid
    // index, meaning the measure's end.
    EXPECT_EQ(ClefInForceAt(m1, 2), bass);
    EXPECT_EQ(ClefInForceAt(m1, m1->GetChildCount()), bass);
    // Nothing stands before index 0 of the first measure, so there is no clef here, although
    // InForceAtMeasure gives treble for the same measure.
    EXPECT_EQ(ClefInForceAt(m0, 0), nullptr);
}

TEST_F(SignaturesInForceTest, NothingInForceOutsideAStaffOrBeforeAnyClef)
{
    MeasureScoreElement* empty = AddMeasure({});
    EXPECT_EQ(InForceAtMeasure(empty).clef, nullptr);
    EXPECT_EQ(KeyInForce(empty), nullptr);
    EXPECT_EQ(MeterInForce(empty), nullptr);
    // A note without a parent has nothing to search and gives null. It never joins the fixture's
    // staff, so the test destroys it itself.
    NoteScoreElement* loose = MakeNote('C', 4);
    EXPECT_EQ(ClefInForceBefore(loose), nullptr);
    DestroyDetached(loose);
    // A measure outside a staff is still searched within itself: the note at index 1 finds the
    // clef at index 0.
    auto* lone = Holding<MeasureScoreElement>({MakeClef(CLEF_F), MakeNote('C', 3)});
    EXPECT_EQ(ClefInForceBefore(lone->GetChild(1)), lone->GetChild(0));
    DestroyDetached(lone);
}

// The clef goes after a leading time signature but before the first note: {1, 0} gives index 1. A
// clef that comes only after a note does not open the staff, so {0, 2} still gets one at index 0.
TEST_F(SignaturesInForceTest, AStaffOpensWithAClefAheadOfItsMusic)
{
    // The content is given as codes because each case builds new elements, which its staff owns
    // and takes with it when destroyed.
    struct Case {
        const char* what;
        std::vector<int> kinds; // 0 note, 1 time, 2 clef F
        int clefIndex;          // where the G clef lands, -1: none added
    };
    const Case cases[] = {
        {"empty measure", {}, 0},
        {"time then note", {1, 0}, 1},
        {"note then clef", {0, 2}, 0},
        {"own clef", {2, 0}, -1},
        {"time then own clef", {1, 2, 0}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StaffScoreElement* each = new StaffScoreElement();
        auto* first = new MeasureScoreElement();
        // Note and meter pointers share no type the conditional could pick by itself, hence the
        // casts to the base; the clef then converts implicitly.
        for (int kind : c.kinds)
            first->Add(kind == 0 ? static_cast<ScoreElement*>(MakeNote('C', 4))
                                 : kind == 1 ? static_cast<ScoreElement*>(MakeMeter(2, 4)) : MakeClef(CLEF_F));
        each->Add(first);
        each->Add(new MeasureScoreElement());
        // Taken before the call, so the count shows whether a clef was really inserted and the
        // return value is not the only evidence.
        const int before = first->GetChildCount();
        EXPECT_EQ(GiveOpeningClef(each), c.clefIndex >= 0);
        EXPECT_EQ(first->GetChildCount(), before + (c.clefIndex >= 0 ? 1 : 0));
        if (c.clefIndex >= 0) {
            auto* clef = dynamic_cast<ClefScoreElement*>(first->GetChild(c.clefIndex));
            ASSERT_NE(clef, nullptr);
            EXPECT_EQ(clef->GetSign(), CLEF_G);
            EXPECT_EQ(OpeningClefOf(each), clef);
        }
        // A second call changes nothing.
        EXPECT_FALSE(GiveOpeningClef(each));
        DestroyDetached(each);
    }
    // A staff without measures has no place for a clef, so the answer is false.
    StaffScoreElement* none = new StaffScoreElement();
    EXPECT_FALSE(GiveOpeningClef(none));
    DestroyDetached(none);
}

} // namespace
