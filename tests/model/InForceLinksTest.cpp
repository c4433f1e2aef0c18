// A measure's in-force clef, key and time signature never name a destroyed
// element.
#include <gtest/gtest.h>

#include "model/ElementRelease.h"
#include "model/MeterScoreElement.h"
#include "model/StaffScoreElement.h"
#include "support/ModelBuilders.h"

TEST(InForceLinksTest, DestroyingAClefKeyOrMeterClearsTheMeasuresNamingIt)
{
    auto* staff = new StaffScoreElement();
    ClefScoreElement* clef = MakeClef(1);
    KeyScoreElement* key = MakeKey(2);
    auto* meter = new MeterScoreElement();
    for (int m = 0; m < 4; ++m) {
        auto* measure = new MeasureScoreElement();
        if (m == 0) {
            measure->Add(clef);
            measure->Add(key);
            measure->Add(meter);
        }
        measure->SetClef(clef);
        measure->SetKey(key);
        measure->SetMeter(meter);
        staff->Add(measure);
    }
    auto* measure3 = static_cast<MeasureScoreElement*>(staff->GetChild(3));
    auto* first = static_cast<MeasureScoreElement*>(staff->GetChild(0));

    // Taken out but alive: the pointer may still name it.
    first->Remove(clef);
    EXPECT_EQ(measure3->GetClef(), clef);
    DestroyDetached(clef);
    EXPECT_EQ(measure3->GetClef(), nullptr);
    EXPECT_EQ(measure3->GetKey(), key);

    // A measure destroyed before the key it names.
    DestroyDetached(staff->GetChild(2));
    // The measure holding the key and meter goes; the others forget them.
    DestroyDetached(first);
    EXPECT_EQ(measure3->GetKey(), nullptr);
    EXPECT_EQ(measure3->GetMeter(), nullptr);
    DestroyDetached(staff);
}

TEST(ClefScoreElementTest, LineDefaultsToTheUsualLineOfTheSign)
{
    ClefScoreElement clef;
    EXPECT_EQ(clef.GetSign(), 0);
    EXPECT_EQ(clef.GetLine(), 2);
    EXPECT_FALSE(clef.HasLine());
    clef.SetSign(1);
    EXPECT_EQ(clef.GetLine(), 4);
    clef.SetLine(3);
    EXPECT_EQ(clef.GetLine(), 3);
}
