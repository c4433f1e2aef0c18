// Alterations from keys and earlier accidentals: FindPrecedingAccidental,
// ComputeAlter, RecomputeAlters, FindPreviousKey and RecomputeAltersFrom
// (with the key in force a query of the staff).
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "model/SignaturesInForce.h"
#include "model/ElementRelease.h"
#include "model/MeasureAccidentals.h"
#include "model/PitchRules.h"
#include "model/ScoreCodes.h"
#include "model/StaffScoreElement.h"
#include "support/ModelBuilders.h"
#include "support/StaffFixture.h"

namespace {

// A note's alteration before any rule ran: shows which notes a recompute
// reached.
constexpr int UNTOUCHED = 99;

// Returns the note it was given, so the call can wrap MakeNote where the note is declared.
NoteScoreElement* Unset(NoteScoreElement* note)
{
    note->SetAlter(UNTOUCHED);
    return note;
}

using ComputeAlterTest = StaffFixture;

TEST_F(ComputeAlterTest, KeyAltersItsStepInEveryOctaveUnderEveryClef)
{
    for (int clef : {int(CLEF_G), int(CLEF_F), int(CLEF_C), int(CLEF_PERCUSSION)})
        for (int fifths : {1, -1}) {
            KeyScoreElement* key = MakeKey(fifths);
            ClefScoreElement* clefElement = MakeClef(clef);
            // Each pass adds a measure with its own clef and key, so the key of that measure
            // decides and not the one left by the pass before.
            MeasureScoreElement* measure = AddMeasure({clefElement, key});
            // One sharp alters F and one flat alters B, so the expected alteration, 1 or -1, is
            // the number of fifths itself.
            const char altered = fifths > 0 ? 'F' : 'B';
            for (int octave = 1; octave <= 7; ++octave) {
                NoteScoreElement* note = MakeNote(altered, octave);
                // Neither key alters D, so this note shows that the key leaves the other steps
                // alone.
                NoteScoreElement* other = MakeNote('D', octave);
                measure->Add(note);
                measure->Add(other);
                ComputeAlter(note, measure);
                ComputeAlter(other, measure);
                EXPECT_EQ(note->GetAlter(), fifths) << "clef " << clef << " octave " << octave;
                EXPECT_EQ(other->GetAlter(), 0);
            }
        }
}

TEST_F(ComputeAlterTest, EarlierAccidentalsDecideAndOnlyAtTheSameOctave)
{
    // With one sharp the key gives F an alteration of 1 and C an alteration of 0. Any other result
    // below must come from an earlier accidental.
    KeyScoreElement* key = MakeKey(1);
    NoteScoreElement* naturalF5 = MakeNote('F', 5, ACCIDENTAL_NATURAL);
    NoteScoreElement* plainF5 = MakeNote('F', 5);
    NoteScoreElement* laterF5 = MakeNote('F', 5);
    NoteScoreElement* sharpC5 = MakeNote('C', 5, ACCIDENTAL_SHARP);
    NoteScoreElement* c4 = MakeNote('C', 4);
    NoteScoreElement* c5 = MakeNote('C', 5);
    NoteScoreElement* flatC5 = MakeNote('C', 5, ACCIDENTAL_FLAT_FLAT);
    NoteScoreElement* lastC5 = MakeNote('C', 5);
    MeasureScoreElement* measure =
        AddMeasure({key, naturalF5, plainF5, laterF5, sharpC5, c4, c5, flatC5, lastC5});

    // With a null element the recompute starts at the beginning of the measure and reaches every
    // note in it.
    RecomputeAlters(measure, nullptr);

    // The natural on this note is ignored for the note itself, so the key's 1 remains; the natural
    // takes effect from the next F5 on.
    EXPECT_EQ(naturalF5->GetAlter(), 1) << "its own accidental never counts";
    EXPECT_EQ(plainF5->GetAlter(), 0) << "the natural overrides the key";
    EXPECT_EQ(laterF5->GetAlter(), 0) << "a plain same-pitch note does not end the natural";
    EXPECT_EQ(c4->GetAlter(), 0) << "another octave";
    // The C5 notes in order: the sharp makes this one 1, then the double flat makes the last one
    // -2. C4 stays at the key's 0 throughout.
    EXPECT_EQ(c5->GetAlter(), 1);
    EXPECT_EQ(lastC5->GetAlter(), -2) << "a later accidental replaces the earlier one";
    EXPECT_EQ(FindPrecedingAccidental(laterF5, measure), naturalF5->GetAccident());
    // Null means that no accidental comes earlier in the measure, which leaves the alteration to
    // the key.
    EXPECT_EQ(FindPrecedingAccidental(naturalF5, measure), nullptr);
}

// The one-walk table answers as the search from the measure's start does,
// for every note, in chords and triplets and at other octaves.
TEST_F(ComputeAlterTest, MeasureAccidentalsAgreeWithTheSearch)
{
    std::vector<NoteScoreElement*> notes;
    // Every note is also kept in the list as it is built, so the comparison below reaches the
    // notes inside chords and triplets without walking the tree.
    const auto note = [&notes](char step, int octave, int accident = NO_ACCIDENT) {
        notes.push_back(MakeNote(step, octave, accident));
        return notes.back();
    };
    NoteScoreElement* g4 = note('G', 4, ACCIDENTAL_SHARP);
    auto* chord = Holding<ChordScoreElement>({note('G', 4), note('G', 4, ACCIDENTAL_FLAT), note('G', 5)});
    auto* innerChord = Holding<ChordScoreElement>({note('G', 4), note('A', 4, ACCIDENTAL_NATURAL)});
    auto* triplet = Holding<TupletScoreElement>({note('A', 4), innerChord, note('G', 4, ACCIDENTAL_SHARP)});
    // Some of the answers to agree on: the inner chord's G4 finds the flat of the first chord, the
    // last G4 finds the triplet's sharp, the last A4 finds the inner chord's natural, and both G5
    // find nothing.
    MeasureScoreElement* measure = AddMeasure({g4, chord, triplet, note('G', 4), note('A', 4), note('G', 5)});
    // Built once the measure is complete, since the table is made from the measure as it stands
    // and is then only asked.
    const MeasureAccidentals table(measure);
    for (const NoteScoreElement* each : notes)
        EXPECT_EQ(table.Before(each), FindPrecedingAccidental(each, measure)) << each->GetStep() << each->GetOctave();
    // This note is never put into the measure, so the table must answer null for it, and the test
    // has to destroy it itself.
    NoteScoreElement* elsewhere = MakeNote('G', 4);
    EXPECT_EQ(table.Before(elsewhere), nullptr) << "a note elsewhere";
    DestroyDetached(elsewhere);
}

TEST_F(ComputeAlterTest, AccidentalsInChordsAndTripletsCountInReadingOrder)
{
    NoteScoreElement* chordSharp = MakeNote('G', 4, ACCIDENTAL_SHARP);
    NoteScoreElement* chordTarget = MakeNote('G', 4);
    auto* chord = Holding<ChordScoreElement>({chordSharp, MakeNote('B', 4), chordTarget});
    NoteScoreElement* tripletG = MakeNote('G', 4);
    NoteScoreElement* innerFlat = MakeNote('A', 4, ACCIDENTAL_FLAT);
    auto* innerChord = Holding<ChordScoreElement>({MakeNote('E', 4), innerFlat});
    NoteScoreElement* tripletA = MakeNote('A', 4);
    auto* triplet = Holding<TupletScoreElement>({tripletG, innerChord, tripletA});
    NoteScoreElement* afterA = MakeNote('A', 4);
    NoteScoreElement* beforeA = MakeNote('A', 4);
    // Reading order goes down into each group before moving on: A4, the chord's G sharp, B, G,
    // then the triplet's G, the inner E and A flat, A, and the last A.
    MeasureScoreElement* measure = AddMeasure({beforeA, chord, triplet, afterA});

    EXPECT_EQ(FindPrecedingAccidental(chordTarget, measure), chordSharp->GetAccident());
    // An accidental inside a chord holds beyond that chord: its sharp reaches the G in the
    // triplet.
    EXPECT_EQ(FindPrecedingAccidental(tripletG, measure), chordSharp->GetAccident());
    EXPECT_EQ(FindPrecedingAccidental(tripletA, measure), innerFlat->GetAccident());
    EXPECT_EQ(FindPrecedingAccidental(afterA, measure), innerFlat->GetAccident());
    EXPECT_EQ(FindPrecedingAccidental(beforeA, measure), nullptr);
    // The only accidental on A4 is the note's own, and that one does not count as preceding.
    EXPECT_EQ(FindPrecedingAccidental(innerFlat, measure), nullptr);
}

using RecomputeAltersTest = StaffFixture;

TEST_F(RecomputeAltersTest, ReachesOnlyTheNotesAfterTheElement)
{
    // before | triplet[ first, chord[ sharp, chordLater ], memberAfter ] | after
    NoteScoreElement* before = Unset(MakeNote('F', 4));
    NoteScoreElement* first = Unset(MakeNote('F', 4));
    NoteScoreElement* sharp = Unset(MakeNote('F', 4, ACCIDENTAL_SHARP));
    NoteScoreElement* chordLater = Unset(MakeNote('F', 4));
    auto* chord = Holding<ChordScoreElement>({sharp, chordLater});
    NoteScoreElement* memberAfter = Unset(MakeNote('F', 4));
    auto* triplet = Holding<TupletScoreElement>({first, chord, memberAfter});
    NoteScoreElement* after = Unset(MakeNote('F', 4));
    MeasureScoreElement* measure = AddMeasure({before, triplet, after});

    // The start lies two levels deep, so the walk has to finish the chord, then the triplet, then
    // the measure. No key is written, so the 1 on the later notes comes from this sharp alone.
    RecomputeAlters(measure, sharp);
    EXPECT_EQ(before->GetAlter(), UNTOUCHED);
    EXPECT_EQ(first->GetAlter(), UNTOUCHED);
    // The element passed in is itself left out of the recompute, so it keeps its marker value.
    EXPECT_EQ(sharp->GetAlter(), UNTOUCHED);
    EXPECT_EQ(chordLater->GetAlter(), 1);
    EXPECT_EQ(memberAfter->GetAlter(), 1);
    EXPECT_EQ(after->GetAlter(), 1);

    struct Case {
        const ScoreElement* element;
        std::vector<NoteScoreElement*> reached;
    };
    // Given a chord or a triplet, the recompute starts after the whole group: for the chord only
    // memberAfter and after are reached, and none of the chord's own notes. Given the last note,
    // nothing is reached.
    const Case cases[] = {
        {nullptr, {before, first, sharp, chordLater, memberAfter, after}},
        {before, {first, sharp, chordLater, memberAfter, after}},
        {first, {sharp, chordLater, memberAfter, after}},
        {chord, {memberAfter, after}},
        {triplet, {after}},
        {after, {}},
    };
    const std::vector<NoteScoreElement*> all = {before, first, sharp, chordLater, memberAfter, after};
    for (const Case& c : cases) {
        // The marker is put back before each case, because the case before has overwritten the
        // notes it reached.
        for (NoteScoreElement* note : all)
            Unset(note);
        RecomputeAlters(measure, c.element);
        for (NoteScoreElement* note : all) {
            const bool reached = std::find(c.reached.begin(), c.reached.end(), note) != c.reached.end();
            // Only whether a note was reached is compared; the values were checked above.
            EXPECT_EQ(note->GetAlter() != UNTOUCHED, reached);
        }
    }
}

using KeyInForceTest = StaffFixture;

TEST_F(KeyInForceTest, FindPreviousKeyWalksBackAcrossMeasures)
{
    KeyScoreElement* first = MakeKey(2);
    KeyScoreElement* second = MakeKey(-1);
    KeyScoreElement* third = MakeKey(3);
    AddMeasure({first});
    AddMeasure({MakeNote('C', 4)});
    // Two keys in one measure, with a note before them: the search has to look in the key's own
    // measure first and only then go back.
    AddMeasure({MakeNote('C', 4), second, third});

    EXPECT_EQ(FindPreviousKey(first), nullptr);
    // The search passes the note in this measure and the whole second measure, which has no key,
    // to arrive at the first one.
    EXPECT_EQ(FindPreviousKey(second), first);
    EXPECT_EQ(FindPreviousKey(third), second);

    KeyScoreElement* loose = MakeKey(1);
    // This measure belongs to no staff, so there is no earlier measure to walk back to and the
    // answer is null. Destroying the measure takes the key with it.
    auto* detachedMeasure = Holding<MeasureScoreElement>({loose});
    EXPECT_EQ(FindPreviousKey(loose), nullptr);
    DestroyDetached(detachedMeasure);
}

TEST_F(KeyInForceTest, WritingAKeyStopsAtTheNextKey)
{
    // C major (no key) in measures 1-5, a key of 0 fifths in measure 4;
    // G major is written in measure 2.
    std::vector<NoteScoreElement*> fs;
    std::vector<MeasureScoreElement*> measures;
    KeyScoreElement* natural = MakeKey(0);
    for (int m = 0; m < 5; ++m) {
        fs.push_back(MakeNote('F', 4));
        measures.push_back(AddMeasure({fs.back()}));
    }
    // Put in front of the F, while the G major key below is added after the F of its measure.
    measures[3]->Insert(0, natural);
    KeyScoreElement* g = MakeKey(1);
    // The key stands after the F in measure 2, yet that F is expected to become 1: a measure's key
    // counts for all its notes, wherever it stands among them.
    measures[1]->Add(g);

    RecomputeAltersFrom(measures[1]);

    // Indexed by measure from 0. The recompute starts at the second measure, so the loop begins at
    // 1 and the first entries are not compared.
    const KeyScoreElement* expectedKey[] = {nullptr, g, g, natural, natural};
    const int expectedAlter[] = {0, 1, 1, 0, 0};
    for (int m = 1; m < 5; ++m) {
        EXPECT_EQ(KeyInForce(measures[m]), expectedKey[m]) << m;
        EXPECT_EQ(fs[m]->GetAlter(), expectedAlter[m]) << m;
    }
    // A key written later must not reach back to the measure before it.
    EXPECT_EQ(KeyInForce(measures[0]), nullptr);
}

TEST_F(KeyInForceTest, ErasingAKeyKeepsALaterKeyWithTheSameFifths)
{
    KeyScoreElement* d = MakeKey(2);
    KeyScoreElement* erased = MakeKey(-1);
    KeyScoreElement* laterSame = MakeKey(-1);
    std::vector<NoteScoreElement*> bs;
    std::vector<MeasureScoreElement*> measures;
    // One entry for each measure; null stands for a measure without a key of its own.
    KeyScoreElement* keys[] = {d, erased, nullptr, laterSame, nullptr};
    for (KeyScoreElement* key : keys) {
        bs.push_back(MakeNote('B', 3));
        measures.push_back(AddMeasure({bs.back()}));
        if (key)
            measures.back()->Add(key);
    }
    RecomputeAltersFrom(measures[0]);
    // Before the erasure the third measure has no key of its own and takes the one flat from the
    // measure before, so its B is -1.
    EXPECT_EQ(bs[2]->GetAlter(), -1);

    DestroyDetached(erased);
    RecomputeAltersFrom(measures[1]);

    // With the flat key gone, D major runs on through the third measure, where B is 0. The fourth
    // measure keeps its own key: pointers are compared, so an equal number of fifths is not enough
    // to pass.
    const KeyScoreElement* expectedKey[] = {d, d, d, laterSame, laterSame};
    const int expectedAlter[] = {0, 0, 0, -1, -1};
    for (int m = 0; m < 5; ++m) {
        EXPECT_EQ(KeyInForce(measures[m]), expectedKey[m]) << m;
        EXPECT_EQ(bs[m]->GetAlter(), expectedAlter[m]) << m;
    }
}

TEST_F(KeyInForceTest, ErasingTheOnlyKeyLeavesNoKeyInForce)
{
    // Three sharps alter F, C and G, so the G notes in both measures depend on this key.
    KeyScoreElement* key = MakeKey(3);
    MeasureScoreElement* first = AddMeasure({key, MakeNote('G', 4)});
    MeasureScoreElement* second = AddMeasure({MakeNote('G', 5)});
    RecomputeAltersFrom(first);
    EXPECT_EQ(KeyInForce(second), key);

    // Remove only takes the key out of the measure. The test then holds it and destroys it at the
    // end.
    first->Remove(key);
    RecomputeAltersFrom(first);
    EXPECT_EQ(KeyInForce(first), nullptr);
    EXPECT_EQ(KeyInForce(second), nullptr);
    // The second measure never held the key, so its note returns to 0 only because the recompute
    // goes on past the measure it was given.
    EXPECT_EQ(static_cast<NoteScoreElement*>(second->GetChild(0))->GetAlter(), 0);
    DestroyDetached(key);
}

} // namespace
