// The view's pitch never reaches the file: a transposing part exports the
// same bytes, with its transpose, whichever pitch is shown.
#include <gtest/gtest.h>

#include "ImportTestSupport.h"
#include "model/ConcertPitch.h"
#include "model/DocumentScoreElement.h"
#include "model/NewScore.h"
#include "support/InstrumentsFixture.h"
#include "support/ScoreBuilder.h"

namespace {

class ConcertPitchExport : public InstrumentsFixture {
protected:
    void TearDown() override
    {
        // The pitch setting is program-wide and the test's loop leaves it on concert pitch, so it
        // is put back to written pitch here; otherwise later tests would start with the other
        // view.
        SetShowsConcertPitch(false);
        InstrumentsFixture::TearDown();
    }
};

TEST_F(ConcertPitchExport, TheFileIsTheSameInWrittenAndConcertPitch)
{
    NewScore::Setup setup;
    setup.parts = {Get("clarinet-b-flat")};
    setup.fifths = 0;
    setup.beats = 4;
    setup.measures = 2;
    NewScore::Build(setup);
    DocumentScoreElement::GetInstance()->GetChild(0)->GetChild(0)->Add(ScoreBuilder::Note('D', 4, DURATION_WHOLE));
    TempDir dir;
    std::string files[2];
    // The score is built once, and only the setting changes between the passes: index 0 exports in
    // written pitch, index 1 in concert pitch. Any difference between the two files therefore
    // comes from the view.
    for (int concert = 0; concert < 2; ++concert) {
        SetShowsConcertPitch(concert == 1);
        const std::string file = dir.Path() + (concert ? "/concert.musicxml" : "/written.musicxml");
        ASSERT_TRUE(ExportTo(file));
        files[concert] = ReadWholeFile(file);
    }
    EXPECT_EQ(files[0], files[1]);
    EXPECT_NE(files[0].find("<chromatic>-2</chromatic>"), std::string::npos);
    EXPECT_NE(files[0].find("<step>D</step>"), std::string::npos);
    // The clarinet sounds two semitones below what is written, so fifths 0 becomes 2.
    EXPECT_NE(files[0].find("<fifths>2</fifths>"), std::string::npos) << "C major sounding, D major written";
}

} // namespace
