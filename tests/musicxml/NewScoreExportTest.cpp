// A score built from the whole instrument list exports to MusicXML the
// schema accepts, and reads back with the same parts, names, clefs, groups
// and transpositions.
#include <gtest/gtest.h>

#include <cstdlib>

#include <wx/filefn.h>

#include "ImportTestSupport.h"
#include "XsdCheck.h"
#include "model/DocumentScoreElement.h"
#include "model/NewScore.h"
#include "model/RestScoreElement.h"
#include "model/ScoreCodes.h"
#include "model/ScoreDeleter.h"
#include "model/StaffScoreElement.h"
#include "musicxml/MusicXMLImporter.h"
#include "support/InstrumentsFixture.h"

namespace {

class NewScoreExport : public InstrumentsFixture {};

std::vector<std::string> Abbreviations()
{
    std::vector<std::string> abbreviations;
    DocumentScoreElement* root = DocumentScoreElement::GetInstance();
    for (int i = 0; i < root->GetChildCount(); ++i)
        abbreviations.push_back(
            static_cast<StaffScoreElement*>(root->GetChild(i))->GetPartInfo().abbreviation.utf8_string());
    return abbreviations;
}

TEST_F(NewScoreExport, EveryInstrumentExportsValidMusicXMLThatReadsBackTheSame)
{
    NewScore::Setup setup;
    setup.parts = InstrumentList::GetInstance()->GetInstruments();
    setup.title = "Every instrument";
    setup.fifths = -3;
    setup.beats = 3;
    setup.beatType = 4;
    setup.pickupBeats = 1;
    setup.measures = 4;
    NewScore::Build(setup);
    // A rest filling each full measure, as the music would: an empty
    // measure is written empty, which one reader fills with rests of its own.
    DocumentScoreElement* root = DocumentScoreElement::GetInstance();
    for (int s = 0; s < root->GetChildCount(); ++s)
        for (int m = 1; m < root->GetChild(s)->GetChildCount(); ++m) {
            auto* rest = new RestScoreElement();
            rest->SetType(DURATION_WHOLE);
            rest->SetMeasureRest(true);
            root->GetChild(s)->GetChild(m)->Add(rest);
        }
    const std::vector<std::string> staves = Staves();
    const std::vector<std::string> abbreviations = Abbreviations();
    ASSERT_EQ(staves.size(), InstrumentList::GetInstance()->GetInstruments().size() + 4) << "piano, organ, harp";

    TempDir dir;
    const std::string file = dir.Path() + "/every-instrument.musicxml";
    ASSERT_TRUE(ExportTo(file));
    bool ran = false;
    std::string report;
    EXPECT_TRUE(FilesFailingSchema({file}, ran, report).empty()) << report;
    EXPECT_TRUE(ran) << "xmllint could not be run";
    if (const char* keep = std::getenv("ORVANE_KEEP_EXPORT"))
        wxCopyFile(file, keep); // for a look with the peer programs
    const std::string text = ReadWholeFile(file);
    EXPECT_NE(text.find("<diatonic>-1</diatonic>"), std::string::npos);
    EXPECT_NE(text.find("<chromatic>-2</chromatic>"), std::string::npos);
    EXPECT_NE(text.find("<octave-change>-1</octave-change>"), std::string::npos);
    EXPECT_NE(text.find("<clef-octave-change>-1</clef-octave-change>"), std::string::npos);

    ScoreDeleter().DeleteAll();
    MusicXMLImporter importer(file);
    ASSERT_TRUE(importer.Import());
    std::vector<std::string> read = Staves();
    // The file says no instrument of the list; everything else comes back.
    EXPECT_EQ(read, staves);
    EXPECT_EQ(Abbreviations(), abbreviations);
}

} // namespace
