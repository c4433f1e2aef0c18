// Key and time signatures belong to every staff of their measure: erasing
// one on any staff erases it on all of them in one step, which undo brings
// back whole and redo takes away again. A clef stays its staff's own.
#include <gtest/gtest.h>

#include <memory>

#include "edit/ScoreErase.h"
#include "edit/ScoreHistory.h"
#include "model/ClefScoreElement.h"
#include "model/DocumentScoreElement.h"
#include "model/KeyScoreElement.h"
#include "model/MeterScoreElement.h"
#include "model/StaffScoreElement.h"
#include "model/Traversal.h"
#include "support/HandLaidScore.h"
#include "support/ModelBuilders.h"

using namespace HandLaid;

namespace {

class EraseSharedSignatures : public ::testing::Test {
protected:
    void SetUp() override
    {
        NewScore(3);
        history = std::make_unique<ScoreHistory>();
        // Two more staves, each with the key and time signature of the
        // first staff's second measure, and a clef of its own there.
        staves.push_back(static_cast<StaffScoreElement*>(DocumentScoreElement::GetInstance()->GetChild(0)));
        for (int s = 1; s < 3; ++s) {
            auto* staff = new StaffScoreElement();
            for (int i = 0; i < 3; ++i)
                staff->Add(new MeasureScoreElement());
            DocumentScoreElement::GetInstance()->Add(staff);
            staves.push_back(staff);
        }
        for (int s = 0; s < 3; ++s) {
            auto* measure = static_cast<MeasureScoreElement*>(staves[s]->GetChild(1));
            measure->Add(MakeClef(CLEF_F));
            KeyScoreElement* key = MakeKey(2);
            measure->Add(key);
            auto* meter = new MeterScoreElement();
            meter->SetBeats(3);
            meter->SetBeatType(4);
            measure->Add(meter);
            // Laid out on the first staff only: that is where the click goes.
            if (s == 0) {
                SetBox(key, MeasureLeft(1) + 40, YOf(8), 30, 60);
                SetBox(meter, MeasureLeft(1) + 90, YOf(8), 30, 100);
            }
        }
    }
    void TearDown() override
    {
        history.reset();
        ScoreDeleter().DeleteAll();
    }
    template <class T>
    int Count() const
    {
        int count = 0;
        for (StaffScoreElement* staff : staves)
            if (FirstChildOfType<T>(staff->GetChild(1)))
                ++count;
        return count;
    }
    void EraseAt(const ScoreElement* element)
    {
        const wxRect box = element->GetAppearance()->GetRect();
        RunStep("Erase", [box] { ScoreErase().Erase(box.x + box.width / 2, box.y + box.height / 2, false); });
    }
    std::unique_ptr<ScoreHistory> history;
    std::vector<StaffScoreElement*> staves;
};

TEST_F(EraseSharedSignatures, AKeyOrTimeSignatureGoesFromEveryStaffAndUndoBringsItBack)
{
    struct Row {
        const char* what;
        bool key;
    };
    for (const Row& row : {Row{"key", true}, Row{"time", false}}) {
        auto* first = static_cast<MeasureScoreElement*>(staves[0]->GetChild(1));
        ScoreElement* target = row.key ? static_cast<ScoreElement*>(FirstChildOfType<KeyScoreElement>(first))
                                       : static_cast<ScoreElement*>(FirstChildOfType<MeterScoreElement>(first));
        ASSERT_NE(target, nullptr) << row.what;
        EraseAt(target);
        EXPECT_EQ(row.key ? Count<KeyScoreElement>() : Count<MeterScoreElement>(), 0) << row.what;
        // The other signature and the clefs stay.
        EXPECT_EQ(row.key ? Count<MeterScoreElement>() : Count<KeyScoreElement>(), 3) << row.what;
        EXPECT_EQ(Count<ClefScoreElement>(), 3) << row.what;

        ASSERT_TRUE(history->Undo()) << row.what;
        EXPECT_EQ(Count<KeyScoreElement>(), 3) << row.what;
        EXPECT_EQ(Count<MeterScoreElement>(), 3) << row.what;
        for (StaffScoreElement* staff : staves)
            EXPECT_EQ(FirstChildOfType<KeyScoreElement>(staff->GetChild(1))->GetFifths(), 2) << row.what;
        ASSERT_TRUE(history->Redo()) << row.what;
        EXPECT_EQ(row.key ? Count<KeyScoreElement>() : Count<MeterScoreElement>(), 0) << row.what;
        ASSERT_TRUE(history->Undo()) << row.what;
    }
}

} // namespace
