// A fixture holding one staff outside the score root, filled measure by
// measure; the staff and everything in it are destroyed after the test.
#pragma once

#include <initializer_list>

#include <gtest/gtest.h>

#include "model/ElementRelease.h"
#include "model/MeasureScoreElement.h"
#include "model/StaffScoreElement.h"
#include "support/ModelBuilders.h"

struct StaffFixture : ::testing::Test {
    StaffScoreElement* staff = new StaffScoreElement();
    ~StaffFixture() override { DestroyDetached(staff); }

    // Appends a measure holding `content` in order.
    MeasureScoreElement* AddMeasure(std::initializer_list<ScoreElement*> content)
    {
        auto* measure = Holding<MeasureScoreElement>(content);
        staff->Add(measure);
        return measure;
    }
};
