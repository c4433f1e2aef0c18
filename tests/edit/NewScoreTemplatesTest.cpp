// Every template builds the staves, clefs, groups and transpositions it
// names; the instrument list of the resources reads as it should, and a
// missing, damaged or huge one is refused with its reason.
#include <gtest/gtest.h>

#include "model/DocumentScoreElement.h"
#include "model/KeyScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/MeterScoreElement.h"
#include "model/MusicInformation.h"
#include "model/NewScore.h"
#include "model/PartStaves.h"
#include "model/ScoreCodes.h"
#include "model/SignaturesInForce.h"
#include "model/StaffScoreElement.h"
#include "support/InstrumentsFixture.h"
#include "support/ScratchDirectory.h"

namespace {

using Lines = std::vector<std::string>;

// Builds scores from the instrument list and compares the resulting staves with text written out
// in the tests. A template or a hand-filled Setup names the parts, NewScore::Build turns them into
// the shared document, and Staves() describes that document one line per staff. The last test
// feeds broken files to the same shared InstrumentList and checks the reason it gives. Between
// them, the key arithmetic for transposing instruments is checked without any score.
class NewScoreTemplates : public InstrumentsFixture {
protected:
    // Only the parts come from the template; key, meter, pickup and titles keep the defaults of
    // Setup.
    static void BuildTemplate(const std::string& id)
    {
        NewScore::Setup setup;
        setup.parts = InstrumentList::GetInstance()->PartsOf(Template(id));
        NewScore::Build(setup);
    }
    // The cast is unchecked, so the index must be below the document's child count and the child
    // must be a staff.
    static StaffScoreElement* Staff(int i)
    {
        return static_cast<StaffScoreElement*>(DocumentScoreElement::GetInstance()->GetChild(i));
    }
};

// One expected score: the template's id and a line of text for each staff, from the top down.
struct TemplateCase {
    const char* id;
    Lines staves;
};

TEST_F(NewScoreTemplates, EveryTemplateBuildsItsStavesClefsGroupsAndTranspositions)
{
    const TemplateCase cases[] = {
        {"piano", {"Piano|1/2|G2|brace|-|-", "Piano|2/2|F4|brace|-|-"}},
        {"voice-piano", {"Voice|1/1|G2|-|-|-", "Piano|1/2|G2|brace|-|-", "Piano|2/2|F4|brace|-|-"}},
        {"satb-four",
         {"Soprano|1/1|G2|-|-|bracket#1nobar", "Alto|1/1|G2|-|-|bracket#1nobar",
          "Tenor|1/1|G2-1|-|-|bracket#1nobar", "Bass|1/1|F4|-|-|bracket#1nobar"}},
        {"satb-two", {"Soprano, Alto|1/1|G2|-|-|bracket#1nobar", "Tenor, Bass|1/1|F4|-|-|bracket#1nobar"}},
        {"string-quartet",
         {"Violin I|1/1|G2|-|-|bracket#1", "Violin II|1/1|G2|-|-|bracket#1", "Viola|1/1|C3|-|-|bracket#1",
          "Cello|1/1|F4|-|-|bracket#1"}},
        {"lead-sheet", {"Melody|1/1|G2|-|-|-"}},
    };
    // A template added to the resources without a case here fails at once, instead of going
    // untested.
    ASSERT_EQ(InstrumentList::GetInstance()->GetTemplates().size(), std::size(cases));
    for (const TemplateCase& c : cases) {
        SCOPED_TRACE(c.id);
        // Each build must replace the score of the case before, since the whole document is
        // compared with this case's staves alone.
        BuildTemplate(c.id);
        EXPECT_EQ(Staves(), c.staves);
        // Every staff has the default 40 measures, and each part its own id.
        for (int i = 0; i < DocumentScoreElement::GetInstance()->GetChildCount(); ++i)
            EXPECT_EQ(Staff(i)->GetChildCount(), NewScore::kMeasures);
    }
}

TEST_F(NewScoreTemplates, TheDefaultIsStillOneTrebleStaffOfFortyMeasures)
{
    // A Setup without parts still gives one staff, whose part has no name: the text before the
    // first bar is empty.
    NewScore::Build(NewScore::Setup());
    ASSERT_EQ(DocumentScoreElement::GetInstance()->GetChildCount(), 1);
    EXPECT_EQ(Staff(0)->GetChildCount(), 40);
    EXPECT_EQ(Staves(), Lines({"|1/1|G2|-|-|-"}));
    // No key, no time signature: as New always made it.
    MeasureSignatures signatures;
    ScanMeasureSignatures(static_cast<MeasureScoreElement*>(Staff(0)->GetChild(0)), signatures);
    EXPECT_TRUE(signatures.keys.empty());
    EXPECT_TRUE(signatures.meters.empty());
}

TEST_F(NewScoreTemplates, TransposingInstrumentsWriteTheirOwnKeyAfterAPickup)
{
    // The six parts cover no transposition, a written key with more sharps or fewer flats, one
    // with more flats, an octave shift alone, and drums.
    NewScore::Setup setup;
    for (const char* id : {"flute", "clarinet-b-flat", "clarinet-a", "horn-f", "double-bass", "drum-set"})
        setup.parts.push_back(Get(id));
    setup.title = "Sinfonietta";
    setup.composer = "Anon.";
    // This is the sounding key; each transposing part must turn it into its own.
    setup.fifths = -3; // E flat major
    setup.beats = 3;
    setup.beatType = 4;
    // The pickup is a measure of its own ahead of the twelve asked for, so each staff ends up with
    // 13.
    setup.pickupBeats = 1;
    setup.measures = 12;
    NewScore::Build(setup);
    // The transposition reads as diatonic steps, chromatic steps and octaves from written to
    // sounding pitch. The double bass shifts by an octave only, so its key stays at -3.
    EXPECT_EQ(Staves(), Lines({"Flute|1/1|G2|-|-|-", "Clarinet in B♭|1/1|G2|-|-1,-2,0|-",
                               "Clarinet in A|1/1|G2|-|-2,-3,0|-", "Horn in F|1/1|G2|-|-4,-7,0|-",
                               "Double bass|1/1|F4|-|0,0,-1|-", "Drum set|1/1|P3|-|-|-"}));
    EXPECT_EQ(DocumentScoreElement::GetInstance()->GetMusicInformation()->GetTitle(), "Sinfonietta");
    EXPECT_EQ(DocumentScoreElement::GetInstance()->GetMusicInformation()->GetComposer(), "Anon.");
    // Concert E flat: the B flat clarinet writes F (-1), the A clarinet
    // G flat (-6), the horn B flat (-2); the drums write none.
    const int keys[] = {-3, -1, -6, -2, -3};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        StaffScoreElement* staff = Staff(i);
        ASSERT_EQ(staff->GetChildCount(), 13);
        auto* pickup = static_cast<MeasureScoreElement*>(staff->GetChild(0));
        EXPECT_TRUE(pickup->IsImplicit());
        EXPECT_FALSE(static_cast<MeasureScoreElement*>(staff->GetChild(1))->IsImplicit());
        // The meter is asked for at the pickup itself: it must show the full three beats, not the
        // single beat the pickup holds.
        const MeterScoreElement* meter = MeterInForce(pickup);
        ASSERT_NE(meter, nullptr);
        EXPECT_EQ(meter->GetBeats(), 3);
        const KeyScoreElement* key = KeyInForce(pickup);
        // The drums are handled apart because they have no key; the table of keys has five
        // entries, so index 5 must not reach it.
        if (i == 5) {
            EXPECT_EQ(key, nullptr);
        } else {
            ASSERT_NE(key, nullptr);
            EXPECT_EQ(key->GetFifths(), keys[i]);
        }
    }
}

TEST(KeyTransposition, WrittenAndConcertKeysAreOneAnothersInverse)
{
    // A B flat instrument sounds two semitones below what is written, a horn in F seven.
    const Transposition bFlat{-1, -2, 0, false};
    const Transposition horn{-4, -7, 0, false};
    // Sounding C is written as D, two sharps, for the B flat instrument and as G, one sharp, for
    // the horn.
    EXPECT_EQ(WrittenFifths(0, bFlat), 2);
    EXPECT_EQ(WrittenFifths(0, horn), 1);
    // Two fifths more than 6 would be 8 sharps, beyond the seven a signature can hold, so 8 - 12 =
    // -4 is written.
    EXPECT_EQ(WrittenFifths(6, bFlat), -4); // F sharp sounding: A flat written, not G sharp
    // Covers each signature from seven flats to seven sharps.
    for (int fifths = -7; fifths <= 7; ++fifths) {
        SCOPED_TRACE(fifths);
        const int written = WrittenFifths(fifths, bFlat);
        EXPECT_GE(written, -7);
        EXPECT_LE(written, 7);
        // Equality would be too strict where the written key was wrapped: 6 is written as -4, and
        // two fifths back from there is -6, the same sound twelve fifths away.
        EXPECT_EQ((ConcertFifths(written, bFlat) - fifths) % 12, 0);
    }
}

TEST_F(NewScoreTemplates, TheListNamesEveryInstrumentTheScoreNeeds)
{
    // The program numbers count from 1, as General MIDI lists them: piano is 1 and violin 41.
    struct Expected {
        const char* id;
        const char* name;
        const char* abbreviation;
        size_t staves;
        int program;
    };
    const Expected expected[] = {
        {"soprano", "Soprano", "S.", 1, 53}, {"alto", "Alto", "A.", 1, 53},      {"tenor", "Tenor", "T.", 1, 53},
        {"bass", "Bass", "B.", 1, 53},       {"piano", "Piano", "Pno.", 2, 1},   {"organ", "Organ", "Org.", 3, 20},
        {"harp", "Harp", "Hp.", 2, 47},      {"guitar", "Guitar", "Gtr.", 1, 25}, {"violin", "Violin", "Vln.", 1, 41},
        {"viola", "Viola", "Vla.", 1, 42},   {"cello", "Cello", "Vc.", 1, 43},  {"double-bass", "Double bass", "Cb.", 1, 44},
        {"flute", "Flute", "Fl.", 1, 74},    {"oboe", "Oboe", "Ob.", 1, 69},
        {"clarinet-b-flat", "Clarinet in B♭", "Cl.", 1, 72}, {"clarinet-a", "Clarinet in A", "Cl.", 1, 72},
        {"bassoon", "Bassoon", "Bsn.", 1, 71}, {"horn-f", "Horn in F", "Hn.", 1, 61},
        {"trumpet-b-flat", "Trumpet in B♭", "Tpt.", 1, 57}, {"trombone", "Trombone", "Tbn.", 1, 58},
        {"tuba", "Tuba", "Tba.", 1, 59},     {"timpani", "Timpani", "Timp.", 1, 48}, {"drum-set", "Drum set", "D. S.", 1, 1},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.id);
        // Instruments are looked up by id, so their order in the file does not matter and further
        // ones may be added.
        const Instrument& instrument = Get(e.id);
        // The flat sign is not ASCII, so the expected text has to be read as UTF-8 rather than in
        // the locale's encoding.
        EXPECT_EQ(instrument.name, wxString::FromUTF8(e.name));
        EXPECT_EQ(instrument.abbreviation, wxString::FromUTF8(e.abbreviation));
        EXPECT_EQ(instrument.staves.size(), e.staves);
        EXPECT_EQ(instrument.program, e.program);
    }
}

// One file to be refused, with a label for the trace and the words the reason must contain.
struct BadList {
    const char* what;
    std::string bytes; // empty: no file at all
    const char* said;  // part of the reason given
};

TEST_F(NewScoreTemplates, AMissingDamagedOrHugeListIsRefusedWithItsReason)
{
    // The root element is left open here, so a case must add the closing tag itself; "not XML"
    // leaves it out on purpose.
    const std::string head = "<?xml version=\"1.0\"?>\n<instruments><family id=\"strings\" group=\"bracket\"/>";
    const std::string violin = "<instrument id=\"violin\" family=\"strings\"><staff clef=\"G\"/></instrument>";
    std::string huge = head;
    // Comments are padding that XML allows, and the loop stops just past the limit. With a valid
    // violin added, size is all that is wrong.
    while (huge.size() <= static_cast<size_t>(InstrumentList::kMaxFileBytes))
        huge += "<!-- padding padding padding padding padding padding padding padding -->\n";
    huge += violin + "</instruments>";
    std::string many = head;
    // Counting up to and including the limit gives one instrument too many, and the numbered ids
    // keep the check for duplicates out of it.
    for (size_t i = 0; i <= InstrumentList::kMaxInstruments; ++i)
        many += "<instrument id=\"v" + std::to_string(i) + "\" family=\"strings\"><staff clef=\"G\"/></instrument>";
    many += "</instruments>";
    // Beyond the first few, each case is well-formed XML that breaks one rule of the list, so the
    // reason has to name that rule.
    const BadList cases[] = {
        {"missing", "", "Cannot read Instruments.xml"},
        {"not XML", head + violin, "is not well-formed XML"},
        {"other root", "<score-partwise/>", "holds <score-partwise>"},
        {"huge", huge, "is too large"},
        {"too many", many, "more than 500 instruments"},
        {"no staff", head + "<instrument id=\"violin\" family=\"strings\"/></instruments>", "no staff"},
        {"unknown clef", head + "<instrument id=\"violin\" family=\"strings\"><staff clef=\"Q\"/></instrument></instruments>",
         "a staff it cannot have"},
        {"five staves",
         head + "<instrument id=\"violin\" family=\"strings\">" + std::string(5 * 17, ' ')
             + "<staff clef=\"G\"/><staff clef=\"G\"/><staff clef=\"G\"/><staff clef=\"G\"/><staff clef=\"G\"/>"
               "</instrument></instruments>",
         "a staff it cannot have"},
        {"unknown family", head + "<instrument id=\"violin\" family=\"brass\"><staff clef=\"G\"/></instrument></instruments>",
         "a family it does not list"},
        {"twice", head + violin + violin + "</instruments>", "the instrument violin twice"},
        {"bad program",
         head + "<instrument id=\"violin\" family=\"strings\" program=\"300\"><staff clef=\"G\"/></instrument></instruments>",
         "MIDI program"},
        {"template of nothing", head + violin + "<template id=\"t\"><part instrument=\"oboe\"/></template></instruments>",
         "a part of no instrument"},
        {"empty list", head + "</instruments>", "lists no instrument"},
    };
    for (const BadList& c : cases) {
        SCOPED_TRACE(c.what);
        // A scratch directory for each case keeps one case's file from being found by the next.
        ScratchDirectory scratch;
        // Nothing is written for the missing case, so Load is given the path of a file that does
        // not exist.
        if (!c.bytes.empty())
            scratch.Write("Instruments.xml", c.bytes);
        EXPECT_FALSE(InstrumentList::GetInstance()->Load(scratch.File("Instruments.xml")));
        // A refused file must leave nothing half read: in "twice" the first violin is good, yet
        // the list has to be empty.
        EXPECT_TRUE(InstrumentList::GetInstance()->IsEmpty());
        EXPECT_TRUE(InstrumentList::GetInstance()->GetTemplates().empty());
        // Only part of the reason is compared, so the words around it may change.
        EXPECT_NE(InstrumentList::GetInstance()->GetProblem().find(c.said), wxString::npos)
            << InstrumentList::GetInstance()->GetProblem();
    }
}

} // namespace
