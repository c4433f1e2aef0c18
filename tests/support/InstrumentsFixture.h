// The shipped catalogue and instrument list, loaded for a test, and a
// one-line picture of each staff of the score: what a new score or a part
// edit is checked against.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "edit/InstrumentList.h"

// Loads resources/Language.idm and resources/Instruments.xml of the source
// tree; the list is loaded again when a test left another one.
class InstrumentsFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    static const Instrument& Get(const std::string& id);
    static const ScoreTemplate& Template(const std::string& id);

    // Per staff: "name|number/count|clef|part symbol|transposition|groups"
    // with the clef as sign, line and octave change ("G2", "G2-1", "C3"),
    // the transposition as "d,c,o" or "-", groups as "bracket#1" or "-".
    static std::vector<std::string> Staves();
};
