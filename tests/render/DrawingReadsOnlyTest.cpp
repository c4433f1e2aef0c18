// A drawing pass reads the score and changes nothing of it: the score dump
// (and every tie's partner) is the same before and after passes, whatever
// the score holds, and whether the lines are laid out anew or taken from
// an earlier pass.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "../musicxml/ImportTestSupport.h"
#include "support/ScoreDump.h"
#include "model/DocumentScoreElement.h"
#include "model/NewScore.h"
#include "model/TieScoreElement.h"
#include "model/Traversal.h"
#include "support/RenderFixture.h"
#include "support/ScoreBuilder.h"

namespace {

// Numbers every tie end in reading order and lists each one's partner.
void TiePartners(ScoreElement* element, std::map<const ScoreElement*, int>& numbers, std::ostringstream& out)
{
    ForEachChildForward(element, [&](ScoreElement* child) {
        if (auto* tie = dynamic_cast<TieScoreElement*>(child)) {
            numbers.emplace(tie, static_cast<int>(numbers.size()));
            out << numbers[tie] << '>' << tie->GetPartner() << ' ';
        }
        TiePartners(child, numbers, out);
    });
}

std::string Everything()
{
    std::map<const ScoreElement*, int> numbers;
    std::ostringstream partners;
    TiePartners(DocumentScoreElement::GetInstance(), numbers, partners);
    return DumpRoot() + "\n" + partners.str();
}

class DrawingReadsOnly : public RenderFixture {
protected:
    // Passes at two zooms and sizes (lines laid out, then taken from the
    // pass before) leave the score as it was.
    void ExpectPassesChangeNothing()
    {
        const std::string before = Everything();
        Pass();
        EXPECT_EQ(Everything(), before);
        Pass(50, wxSize(600, 400));
        EXPECT_EQ(Everything(), before);
        Pass();
        EXPECT_EQ(Everything(), before);
    }
};

TEST_F(DrawingReadsOnly, NewAndBuiltScores)
{
    NewScore::Build();
    ExpectPassesChangeNothing();
    // A staff without a clef of its own, ties across lines, keys, clefs.
    ScoreBuilder::BuildSampleScore(24);
    ExpectPassesChangeNothing();
}

TEST_F(DrawingReadsOnly, ImportedFiles)
{
    UseCatalogue();
    for (const char* name : {"showcase.xml", "values.xml", "tuplets.xml", "repeats.xml", "pickup.xml", "stems.xml",
                             "octave-clef.xml"}) {
        SCOPED_TRACE(name);
        ASSERT_FALSE(ImportInto(FixturePath(name)).Failed());
        ExpectPassesChangeNothing();
    }
    if (!SharedAvailable())
        GTEST_SKIP() << "the shared MusicXML files are not here";
    for (const char* name : {"musicxml/osmd/test/data/test_tie_direction.musicxml",
                             "musicxml/osmd/test/data/test_ties_missing_1097.musicxml",
                             "musicxml/libmusicxml/files/samples/musicxml/chords/ChordsWithTies.xml",
                             "musicxml/lilypond/input/regression/musicxml/33i-Ties-NotEnded.xml",
                             "musicxml/osmd/test/data/JohannSebastianBach_PraeludiumInCDur_BWV846_1.xml"}) {
        SCOPED_TRACE(name);
        ASSERT_FALSE(ImportInto(SharedPath(name)).Failed());
        ExpectPassesChangeNothing();
    }
}

} // namespace
