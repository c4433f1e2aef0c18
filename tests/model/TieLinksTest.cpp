// Tie partners as the score links them: by pitch within one staff, in
// reading order, the latest waiting start first; every end gets what the
// rule gives it, so linking twice changes nothing.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <vector>

#include "model/ChordScoreElement.h"
#include "model/DocumentScoreElement.h"
#include "model/ElementRelease.h"
#include "model/PitchRules.h"
#include "model/ScoreDeleter.h"
#include "model/StaffScoreElement.h"
#include "model/TieLinks.h"
#include "model/TieScoreElement.h"
#include "support/ModelBuilders.h"

namespace {

TieScoreElement* AddEnd(NoteScoreElement* note, bool start)
{
    auto* tie = new TieScoreElement();
    tie->SetStart(start);
    note->Add(tie);
    return tie;
}

StaffScoreElement* StaffOf(std::initializer_list<std::initializer_list<ScoreElement*>> measures)
{
    auto* staff = new StaffScoreElement();
    for (const auto& content : measures)
        staff->Add(Holding<MeasureScoreElement>(content));
    return staff;
}

TEST(TieLinks, StopsMeetTheLatestWaitingStartOfTheirPitchInTheirStaff)
{
    NoteScoreElement* c1 = MakeNote('C', 5);
    NoteScoreElement* c2 = MakeNote('C', 5);
    NoteScoreElement* c3 = MakeNote('C', 5);
    NoteScoreElement* e = MakeNote('E', 5);
    NoteScoreElement* lowC = MakeNote('C', 4);
    NoteScoreElement* chordC = MakeNote('C', 5);
    NoteScoreElement* chordE = MakeNote('E', 5);
    NoteScoreElement* dangling = MakeNote('G', 4);
    // c1~ | c2 (stop, then a start written before it) | c3 stop, a stop on
    // E (no E waits), a stop on C4 (the octave differs) | a chord C5 E5
    // whose stops meet nothing: c3 has no start.
    TieScoreElement* start1 = AddEnd(c1, true);
    TieScoreElement* start2 = AddEnd(c2, true);
    TieScoreElement* stop2 = AddEnd(c2, false);
    TieScoreElement* stop3 = AddEnd(c3, false);
    TieScoreElement* eStop = AddEnd(e, false);
    TieScoreElement* lowStop = AddEnd(lowC, false);
    TieScoreElement* chordStop = AddEnd(chordC, false);
    TieScoreElement* danglingStart = AddEnd(dangling, true);
    StaffScoreElement* staff = StaffOf({{c1}, {c2}, {c3, e, lowC}, {Holding<ChordScoreElement>({chordC, chordE}), dangling}});
    // A stale link the rule does not give is undone.
    eStop->SetPartner(danglingStart);

    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        LinkTies(staff);
        EXPECT_EQ(stop2->GetPartner(), start1);
        EXPECT_EQ(stop3->GetPartner(), start2);
        EXPECT_EQ(eStop->GetPartner(), nullptr);
        EXPECT_EQ(lowStop->GetPartner(), nullptr);
        EXPECT_EQ(chordStop->GetPartner(), nullptr);
        EXPECT_EQ(danglingStart->GetPartner(), nullptr);
    }
    DestroyDetached(staff);
}

TEST(TieLinks, EndsNeverPairAcrossStavesNorWithinOneChord)
{
    ScoreDeleter().DeleteAll();
    DocumentScoreElement* root = DocumentScoreElement::GetInstance();
    NoteScoreElement* upper = MakeNote('G', 4);
    NoteScoreElement* lower = MakeNote('G', 4);
    TieScoreElement* upperStart = AddEnd(upper, true);
    TieScoreElement* lowerStop = AddEnd(lower, false);
    root->Add(StaffOf({{upper}}));
    root->Add(StaffOf({{lower}}));
    // One chord holding a start and a stop on the same pitch: the stop
    // looks only at notes before the chord.
    NoteScoreElement* first = MakeNote('A', 4);
    NoteScoreElement* second = MakeNote('A', 4);
    TieScoreElement* chordStart = AddEnd(first, true);
    TieScoreElement* chordStop = AddEnd(second, false);
    NoteScoreElement* after = MakeNote('A', 4);
    TieScoreElement* afterStop = AddEnd(after, false);
    root->Add(StaffOf({{Holding<ChordScoreElement>({first, second}), after}}));
    upperStart->SetPartner(lowerStop);

    LinkTies(root);
    EXPECT_EQ(upperStart->GetPartner(), nullptr);
    EXPECT_EQ(lowerStop->GetPartner(), nullptr);
    EXPECT_EQ(chordStop->GetPartner(), nullptr);
    EXPECT_EQ(afterStop->GetPartner(), chordStart);
    ScoreDeleter().DeleteAll();
}

// Every tie end of the staff with its partner.
std::map<const TieScoreElement*, const TieScoreElement*> Partners(ScoreElement* element)
{
    std::map<const TieScoreElement*, const TieScoreElement*> partners;
    for (int i = 0; ScoreElement* child = element->GetChild(i); ++i) {
        if (auto* tie = dynamic_cast<TieScoreElement*>(child))
            partners[tie] = tie->GetPartner();
        for (const auto& entry : Partners(child))
            partners.insert(entry);
    }
    return partners;
}

void CollectTies(ScoreElement* element, std::vector<TieScoreElement*>& ties)
{
    for (int i = 0; ScoreElement* child = element->GetChild(i); ++i) {
        if (auto* tie = dynamic_cast<TieScoreElement*>(child))
            ties.push_back(tie);
        CollectTies(child, ties);
    }
}

TEST(TieLinks, TakingOutEndsWithTheirPartnersLeavesTheOthersAsTheRuleGives)
{
    // Random staves of three pitches with random ends (chords among them);
    // ends are taken out as the eraser and the writer do: an end with its
    // partner, or a note with its ends and their partners.
    std::mt19937 random(23);
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        auto* staff = new StaffScoreElement();
        for (int m = 0; m < 4; ++m) {
            auto* measure = new MeasureScoreElement();
            for (int e = 0; e < 4; ++e) {
                auto make = [&random]() {
                    NoteScoreElement* made = MakeNote("CDE"[random() % 3], 4);
                    for (int k = static_cast<int>(random() % 3); k > 0; --k)
                        AddEnd(made, random() % 2 == 0);
                    return made;
                };
                if (random() % 4 == 0)
                    measure->Add(Holding<ChordScoreElement>({make(), make()}));
                else
                    measure->Add(make());
            }
            staff->Add(measure);
        }
        LinkTies(staff);
        for (int step = 0; step < 6; ++step) {
            std::vector<TieScoreElement*> ties;
            CollectTies(staff, ties);
            if (ties.empty())
                break;
            TieScoreElement* tie = ties[random() % ties.size()];
            if (random() % 2 == 0) {
                if (TieScoreElement* partner = tie->GetPartner())
                    DestroyDetached(partner);
                DestroyDetached(tie);
            } else {
                auto* note = static_cast<NoteScoreElement*>(tie->GetParent());
                DetachPartnerTies(note);
                DestroyDetached(note);
            }
            const auto before = Partners(staff);
            LinkTies(staff);
            EXPECT_EQ(Partners(staff), before) << "step " << step;
        }
        DestroyDetached(staff);
    }
}

} // namespace
