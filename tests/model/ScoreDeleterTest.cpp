// Emptying the score root: every element destroyed exactly once, the root
// kept, the music information replaced.
#include <gtest/gtest.h>

#include <map>

#include "model/DocumentScoreElement.h"
#include "model/DotScoreElement.h"
#include "model/MeterScoreElement.h"
#include "model/MusicInformation.h"
#include "model/RestScoreElement.h"
#include "model/ScoreCodes.h"
#include "model/ScoreDeleter.h"
#include "model/StaffScoreElement.h"
#include "support/ModelBuilders.h"

namespace {

// How many times each element was destroyed.
std::map<const void*, int> destructions;
// Counts constructions of Counted objects since a test last set it to 0, to be compared with the
// number of addresses in destructions.
int created = 0;

// Stands in for a T in the tree and records its own end. The `override` on the destructor compiles
// only if T's destructor is virtual, which is what lets a delete through a base pointer reach the
// tally. The key is the object's address, so the elements under test must all be alive together:
// an address reused after a delete would look like a second destruction.
template <class T>
struct Counted : T {
    Counted() { ++created; }
    ~Counted() override { ++destructions[this]; }
};

NoteScoreElement* CountedNote(char step, int octave, bool accidental)
{
    auto* note = new Counted<NoteScoreElement>();
    note->SetStep(step);
    note->SetOctave(octave);
    if (accidental)
        note->Add(new Counted<NoteAccidentScoreElement>());
    note->Add(new Counted<DotScoreElement>());
    return note;
}

// The two ends are owned by different notes while the partner link runs across the tree, so
// destroying one note must not destroy the other note's end as well.
void CountedTie(NoteScoreElement* from, NoteScoreElement* to)
{
    auto* start = new Counted<TieScoreElement>();
    auto* stop = new Counted<TieScoreElement>();
    start->SetPartner(stop);
    from->Add(start);
    to->Add(stop);
}

// A staff of `measures` measures holding every kind of element, ties
// across barlines, and in-force pointers to the first measure's signatures.
StaffScoreElement* BuildStaff(int measures)
{
    auto* staff = new Counted<StaffScoreElement>();
    auto* clef = new Counted<ClefScoreElement>();
    auto* key = new Counted<KeyScoreElement>();
    auto* meter = new Counted<MeterScoreElement>();
    NoteScoreElement* previousLast = nullptr;
    // An even measure makes 22 counted elements and an odd one 21, the accidental on the first
    // note being the difference. Forty measures give 860, the 39 ties add 78, and the staff with
    // its three signatures 4: 942 a staff. At least one measure is needed, since the signatures
    // get their parent in the first pass.
    for (int m = 0; m < measures; ++m) {
        auto* measure = new Counted<MeasureScoreElement>();
        if (m == 0) {
            measure->Add(clef);
            measure->Add(key);
            measure->Add(meter);
        }
        NoteScoreElement* first = CountedNote('C', 4, m % 2 == 0);
        measure->Add(first);
        if (previousLast)
            CountedTie(previousLast, first);
        auto* chord = new Counted<ChordScoreElement>();
        chord->Add(CountedNote('E', 4, true));
        chord->Add(CountedNote('G', 4, false));
        measure->Add(chord);
        auto* triplet = new Counted<TupletScoreElement>();
        auto* inner = new Counted<ChordScoreElement>();
        inner->Add(CountedNote('A', 4, true));
        inner->Add(CountedNote('C', 5, false));
        triplet->Add(inner);
        triplet->Add(new Counted<RestScoreElement>());
        triplet->Add(CountedNote('B', 4, false));
        measure->Add(triplet);
        // Same pitch as the first note of the next measure, so the tie made there joins equal
        // notes across the barline.
        previousLast = CountedNote('C', 4, false);
        measure->Add(previousLast);
        staff->Add(measure);
    }
    return staff;
}

TEST(ScoreDeleterTest, DeleteAllDestroysEveryElementOnceAndKeepsTheRoot)
{
    DocumentScoreElement* root = DocumentScoreElement::GetInstance();
    EXPECT_EQ(root, DocumentScoreElement::GetInstance());
    // The tally is shared by the whole file, so both halves restart before the first element is
    // built.
    destructions.clear();
    created = 0;
    root->Add(BuildStaff(40));
    root->Add(BuildStaff(40));
    root->GetMusicInformation()->SetTitle("Title");
    root->GetMusicInformation()->SetOtherInformation("Other");

    ScoreDeleter().DeleteAll();

    EXPECT_EQ(DocumentScoreElement::GetInstance(), root);
    EXPECT_EQ(root->GetChildCount(), 0);
    // A missed element makes the map smaller than created; the loop below then catches an element
    // destroyed twice, which the size alone would not show.
    EXPECT_EQ(static_cast<int>(destructions.size()), created);
    for (const auto& [element, times] : destructions)
        EXPECT_EQ(times, 1) << element;
    const MusicInformation* info = root->GetMusicInformation();
    EXPECT_TRUE(info->GetTitle().empty());
    EXPECT_TRUE(info->GetOtherInformation().empty());
}

TEST(ScoreDeleterTest, DeleteAllOnAnEmptyRootOnlyResetsTheInformation)
{
    DocumentScoreElement* root = DocumentScoreElement::GetInstance();
    // Clears whatever the shared root still holds, so that the second call below really meets an
    // empty root.
    ScoreDeleter().DeleteAll();
    root->GetMusicInformation()->SetComposer("Composer");
    ScoreDeleter().DeleteAll();
    EXPECT_EQ(root->GetChildCount(), 0);
    EXPECT_TRUE(root->GetMusicInformation()->GetComposer().empty());
}

TEST(MusicInformationTest, ResetLeavesAllFiveTextsEmpty)
{
    DocumentScoreElement* root = DocumentScoreElement::GetInstance();
    MusicInformation* info = root->GetMusicInformation();
    info->SetTitle("t");
    info->SetComposer("c");
    info->SetPoet("p");
    info->SetCopyright("r");
    info->SetOtherInformation("o");
    root->ResetMusicInformation();
    // Asked for again because the reset replaces the information, and the earlier pointer must not
    // be relied on after it.
    info = root->GetMusicInformation();
    for (const wxString& text : {info->GetTitle(), info->GetComposer(), info->GetPoet(), info->GetCopyright(),
                                 info->GetOtherInformation()})
        EXPECT_TRUE(text.empty());
}

} // namespace
