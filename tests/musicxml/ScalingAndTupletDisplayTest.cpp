// What a file says about how its music looks: the staff size its
// `<scaling>` gives, and a tuplet's bracket and number; read, refused when
// it makes no sense, and written back.
#include <gtest/gtest.h>

#include "model/DocumentScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/ScoreDeleter.h"
#include "model/StaffScoreElement.h"
#include "model/TupletScoreElement.h"
#include "musicxml/ImportTestSupport.h"
#include "musicxml/MusicXMLExporter.h"
#include "musicxml/MusicXMLImporter.h"
#include "render/ScoreLayout.h"

namespace {

// Builds a one-measure file holding a single triplet of eighths. `tupletAttributes` is pasted
// directly behind type="start", so it must begin with a blank when not empty. Empty `defaults`
// leave the file without any scaling.
std::string Score(const std::string& defaults, const std::string& tupletAttributes = std::string())
{
    std::string notes;
    for (int i = 0; i < 3; ++i) {
        notes += "<note><pitch><step>C</step><octave>5</octave></pitch><duration>2</duration><type>eighth</type>"
                 "<time-modification><actual-notes>3</actual-notes><normal-notes>2</normal-notes></time-modification>";
        // The display attributes belong to the start mark, on the first note; the stop mark on the
        // third only closes the tuplet.
        if (i == 0)
            notes += "<notations><tuplet type=\"start\"" + tupletAttributes + "/></notations>";
        if (i == 2)
            notes += "<notations><tuplet type=\"stop\"/></notations>";
        notes += "</note>";
    }
    return "<?xml version=\"1.0\"?><score-partwise version=\"4.0\">" + defaults +
           "<part-list><score-part id=\"P1\"><part-name/></score-part></part-list><part id=\"P1\"><measure number=\"1\">"
           "<attributes><divisions>3</divisions><time><beats>1</beats><beat-type>4</beat-type></time>"
           "<clef><sign>G</sign><line>2</line></clef></attributes>" +
           notes + "</measure></part></score-partwise>";
}

// Both values are passed as text, so that cases can also hold what is no usable number, such as
// "seven" or "1e300".
std::string Scaling(const std::string& millimeters, const std::string& tenths)
{
    return "<defaults><scaling><millimeters>" + millimeters + "</millimeters><tenths>" + tenths +
           "</tenths></scaling></defaults>";
}

class ScalingAndTupletDisplay : public ::testing::Test {
protected:
    void SetUp() override { UseCatalogue(); }
    // The score and the default layout are singletons that outlive a test, so both are reset here;
    // otherwise the next test would start with this one's music and settings.
    void TearDown() override
    {
        ScoreDeleter().DeleteAll();
        ScoreLayout::GetInstance()->SetDefaults();
    }
    // Looks only among the direct children of the first staff's first measure, where Score() puts
    // its triplet. Gives nullptr when the staff, the measure or the tuplet is absent.
    TupletScoreElement* FirstTuplet() const
    {
        auto* staff = dynamic_cast<StaffScoreElement*>(DocumentScoreElement::GetInstance()->GetChild(0));
        auto* measure = staff ? dynamic_cast<MeasureScoreElement*>(staff->GetChild(0)) : nullptr;
        if (!measure)
            return nullptr;
        // The loop relies on GetChild giving null past the last child.
        for (int i = 0; ScoreElement* child = measure->GetChild(i); ++i)
            if (auto* tuplet = dynamic_cast<TupletScoreElement*>(child))
                return tuplet;
        return nullptr;
    }
    TempDir m_dir;
};

TEST_F(ScalingAndTupletDisplay, AScalingGivesTheStaffSizeOrIsRefusedWithTheFilesName)
{
    struct Case {
        const char* name;
        std::string defaults;
        int tenths; // 0: refused; -1: the file gives none
    };
    // Sizes are expected in tenths of a millimetre for a staff of 40 tenths: 3.75 mm for 20 tenths
    // is 7.5 mm for 40, so 75, and 7.05556 mm rounds to 71. The sizes 4 mm and 12 mm are
    // well-formed numbers but outside the accepted range.
    const Case cases[] = {
        {"7 mm", Scaling("7", "40"), 70},
        {"MuseScore's 7.0556 mm", Scaling("7.05556", "40"), 71},
        {"in other tenths", Scaling("3.75", "20"), 75},
        {"none", "", -1},
        {"zero", Scaling("0", "40"), 0},
        {"negative", Scaling("-7", "40"), 0},
        {"huge", Scaling("1e300", "40"), 0},
        {"too small", Scaling("4", "40"), 0},
        {"too large", Scaling("12", "40"), 0},
        {"zero tenths", Scaling("7", "0"), 0},
        {"not a number", Scaling("seven", "40"), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = m_dir.Path() + "/scaled.xml";
        WriteWholeFile(path, Score(c.defaults));
        ScoreDeleter().DeleteAll();
        MusicXMLImporter importer(path);
        ASSERT_TRUE(importer.Import());
        // A local layout starts each case at 85, a size no case gives, so an unchanged size can be
        // told from one taken from the file.
        ScoreLayout layout;
        layout.SetStaffSize(85);
        wxString refusal;
        const bool taken = layout.TakeFileStaffSize("scaled.xml", importer.GetStaffMillimetres(), false, refusal);
        // A file without scaling (-1) also counts as taken: there is nothing to refuse, and the
        // size stays at 85.
        EXPECT_EQ(taken, c.tenths != 0);
        EXPECT_EQ(layout.GetStaffSize(), c.tenths > 0 ? c.tenths : 85);
        if (c.tenths == 0) {
            EXPECT_NE(refusal.Find("scaled.xml"), wxNOT_FOUND) << refusal;
            // The refusal also names the size that stays in force, 85 tenths shown as 8.5 mm.
            EXPECT_NE(refusal.Find("8.5 mm"), wxNOT_FOUND) << refusal;
        } else {
            EXPECT_TRUE(refusal.empty());
        }
    }
}

TEST_F(ScalingAndTupletDisplay, TheStaffSizeAndATupletsDisplayAreWrittenBack)
{
    struct Case {
        const char* attributes;
        int bracket;
        int number;
        // The text that must directly follow type="start" in the export. It runs to the closing
        // "/>", so an attribute written when it should be left out fails the search too.
        const char* written;
    };
    // The automatic bracket and the actual number are the defaults and are written by leaving
    // their attributes out. Unknown values such as "maybe" are read as these defaults, so the last
    // case exports the same text as the first.
    const Case cases[] = {
        {"", TUPLET_BRACKET_AUTO, TUPLET_NUMBER_ACTUAL, "placement=\"above\"/>"},
        {" bracket=\"no\" show-number=\"none\"", TUPLET_BRACKET_NO, TUPLET_NUMBER_NONE,
         "placement=\"above\" bracket=\"no\" show-number=\"none\"/>"},
        {" bracket=\"yes\" show-number=\"both\"", TUPLET_BRACKET_YES, TUPLET_NUMBER_BOTH,
         "placement=\"above\" bracket=\"yes\" show-number=\"both\"/>"},
        {" bracket=\"maybe\" show-number=\"some\"", TUPLET_BRACKET_AUTO, TUPLET_NUMBER_ACTUAL, "placement=\"above\"/>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes);
        const std::string path = m_dir.Path() + "/in.xml";
        WriteWholeFile(path, Score(Scaling("7.5", "40"), c.attributes));
        ASSERT_FALSE(ImportInto(path).Failed());
        TupletScoreElement* tuplet = FirstTuplet();
        ASSERT_NE(tuplet, nullptr);
        EXPECT_EQ(tuplet->GetBracket(), c.bracket);
        EXPECT_EQ(tuplet->GetShowNumber(), c.number);
        const std::string out = m_dir.Path() + "/out.xml";
        MusicXMLExporter exporter(out);
        // The exporter is told the size explicitly, in tenths of a millimetre: 75 must appear as
        // 7.5 millimeters for 40 tenths, matching the scaling of the input.
        exporter.SetStaffSize(75);
        ASSERT_TRUE(exporter.Export());
        const std::string text = ReadWholeFile(out);
        EXPECT_NE(text.find("<tuplet type=\"start\" " + std::string(c.written)), std::string::npos) << text;
        EXPECT_NE(text.find("<millimeters>7.5</millimeters>"), std::string::npos);
        EXPECT_NE(text.find("<tenths>40</tenths>"), std::string::npos);
        // Read back: the same display and size.
        MusicXMLImporter again(out);
        ASSERT_TRUE(again.Import());
        // The importer gives the size as text with two decimals, so the 7.5 in the file comes back
        // as "7.50".
        EXPECT_EQ(again.GetStaffMillimetres(), "7.50");
    }
}

} // namespace
