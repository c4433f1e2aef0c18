// Automatic beams by the time signature: a table of rhythms and the beams
// each event gets, and marks a file or the user gave are kept.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "model/AutoBeam.h"
#include "model/Beams.h"
#include "model/DotScoreElement.h"
#include "model/ElementRelease.h"
#include "model/MeasureScoreElement.h"
#include "model/MeterScoreElement.h"
#include "model/PitchRules.h"
#include "model/RestScoreElement.h"
#include "model/ScoreCodes.h"
#include "model/StemRules.h"
#include "model/Traversal.h"
#include "model/TupletScoreElement.h"
#include "support/ModelBuilders.h"

namespace {

// Rhythms written as tokens: "8" an eighth, "16." a dotted sixteenth,
// "r8" an eighth rest, "(8 8 8)" a triplet.
int CodeOf(const std::string& digits)
{
    const int value = std::stoi(digits);
    int code = DURATION_WHOLE;
    for (int length = 1; length < value; length *= 2)
        --code;
    return code;
}

TimeSpanningScoreElement* Event(std::string token)
{
    const bool rest = token[0] == 'r';
    if (rest)
        token = token.substr(1);
    int dots = 0;
    while (!token.empty() && token.back() == '.') {
        token.pop_back();
        ++dots;
    }
    TimeSpanningScoreElement* event = rest ? static_cast<TimeSpanningScoreElement*>(new RestScoreElement())
                                           : MakeNote('B', 4);
    event->SetType(CodeOf(token));
    for (int i = 0; i < dots; ++i)
        event->Add(new DotScoreElement());
    return event;
}

MeasureScoreElement* Measure(int beats, int beatType, const std::string& rhythm)
{
    auto* measure = new MeasureScoreElement();
    auto* meter = new MeterScoreElement();
    meter->SetBeats(beats);
    meter->SetBeatType(beatType);
    measure->Add(meter);
    std::istringstream in(rhythm);
    ScoreElement* container = measure;
    for (std::string token; in >> token;) {
        if (token[0] == '(') {
            auto* tuplet = new TupletScoreElement();
            measure->Add(tuplet);
            container = tuplet;
            token = token.substr(1);
        }
        const bool closes = token.back() == ')';
        if (closes)
            token.pop_back();
        container->Add(Event(token));
        if (closes)
            container = measure;
    }
    return measure;
}

// Each event's marks, level by level: b begin, c continue, e end, f forward
// hook, h backward hook; "-" for none.
std::string Marks(const BeamMarks& marks)
{
    const char letters[] = "-bcefh";
    std::string text;
    for (int level = 1; level <= marks.Depth(); ++level)
        text += letters[marks.At(level)];
    return text.empty() ? "-" : text;
}

void Describe(ScoreElement* container, std::string& text)
{
    for (int i = 0; ScoreElement* child = container->GetChild(i); ++i) {
        if (auto* event = dynamic_cast<TimeSpanningScoreElement*>(child))
            text += (text.empty() ? "" : " ") + Marks(event->GetBeams());
        else if (dynamic_cast<TupletScoreElement*>(child))
            Describe(child, text);
    }
}

std::string BeamsOf(MeasureScoreElement* measure)
{
    std::string text;
    Describe(measure, text);
    return text;
}

struct Case {
    int beats;
    int beatType;
    const char* rhythm;
    const char* beams;
};

const Case kCases[] = {
    // Eighths in 4/4 by the half bar, never across the middle.
    {4, 4, "8 8 8 8 8 8 8 8", "b c c e b c c e"},
    // Sixteenths in 4/4 by the beat.
    {4, 4, "16 16 16 16 8 8 4 4", "bb cc cc ee b e - -"},
    {4, 4, "8 r8 8 8 4 4", "- - b e - -"},
    {2, 4, "8 8 8 8", "b e b e"},
    {3, 4, "8 8 8 8 8 8", "b e b e b e"},
    // Dotted rhythms: the sixteenth's beamlet points into its beat.
    {2, 4, "8. 16 8. 16", "b eh b eh"},
    {2, 4, "16 8. 8 8", "bf e b e"},
    {2, 4, "32 32 32 32 32 32 32 32 4", "bbb ccc ccc ccc ccc ccc ccc eee -"},
    {6, 8, "8 8 8 8 8 8", "b c e b c e"},
    {9, 8, "8 8 8 8 8 8 8 8 8", "b c e b c e b c e"},
    {12, 8, "4. 8 8 8 4. 8 8 8", "- b c e - b c e"},
    // 5/8 as 3+2.
    {5, 8, "8 8 8 8 8", "b c e b e"},
    {3, 8, "16 16 16 16 16 16", "bb ce cb ce cb ee"},
    // 2/2 by the half; sixteenths broken at the quarter under the eighth
    // beam.
    {2, 2, "8 8 8 8 8 16 16 16 16 8", "b c c e b cb ce cb ce e"},
    // A triplet is beamed within itself.
    {2, 4, "(8 8 8) 8 8", "b c e b e"},
    {2, 4, "8 (8 8 8) 8", "- b c e -"},
};

TEST(AutoBeam, EventsGetTheBeamsOfTheirTimeSignature)
{
    for (const Case& c : kCases) {
        MeasureScoreElement* measure = Measure(c.beats, c.beatType, c.rhythm);
        AutoBeamMeasure(measure);
        EXPECT_EQ(BeamsOf(measure), c.beams) << c.beats << "/" << c.beatType << ": " << c.rhythm;
        DestroyDetached(measure);
    }
}

TEST(AutoBeam, AdditiveMetersBeamByTheirWrittenGroups)
{
    struct Additive {
        const char* parts;
        int beats;
        int beatType;
        const char* rhythm;
        const char* beams;
    };
    const Additive cases[] = {
        {"3+2", 5, 8, "8 8 8 8 8", "b c e b e"},
        {"2+3", 5, 8, "8 8 8 8 8", "b e b c e"},
        {"3+3+2", 8, 8, "8 8 8 8 8 8 8 8", "b c e b c e b e"},
        // Sixteenths broken at every eighth under the group's beam.
        {"2+3", 5, 8, "16 16 8 8 16 16 8", "bb ce e b cb ce e"},
        // A written sum that is not the numerator counts as plain 5/8.
        {"2+2", 5, 8, "8 8 8 8 8", "b c e b e"},
    };
    for (const Additive& c : cases) {
        MeasureScoreElement* measure = Measure(c.beats, c.beatType, c.rhythm);
        FirstChildOfType<MeterScoreElement>(measure)->SetBeatParts(c.parts);
        AutoBeamMeasure(measure);
        EXPECT_EQ(BeamsOf(measure), c.beams) << c.parts << "/" << c.beatType << ": " << c.rhythm;
        DestroyDetached(measure);
    }
}

TEST(AutoBeam, EachVoiceIsBeamedOnItsOwnTime)
{
    // 6/8: voice 1 two eighths, voice 2 six after them in the children;
    // voice 2 starts at the measure's start, not where voice 1 ends.
    MeasureScoreElement* measure = Measure(6, 8, "8 8 8 8 8 8 8 8");
    for (int i = 3; i <= 8; ++i)
        static_cast<TimeSpanningScoreElement*>(measure->GetChild(i))->SetVoice(2);
    AutoBeamMeasure(measure);
    EXPECT_EQ(BeamsOf(measure), "b e b c e b c e");

    // Voices interleaved: 2/4, voice 1 "8 8 8 8", voice 2 "8 8 4" written
    // pairwise.
    DestroyDetached(measure);
    measure = Measure(2, 4, "8 8 8 8 8 4 8");
    const int voices[] = {1, 2, 1, 2, 1, 2, 1};
    for (int i = 0; i < 7; ++i)
        static_cast<TimeSpanningScoreElement*>(measure->GetChild(i + 1))->SetVoice(voices[i]);
    AutoBeamMeasure(measure);
    EXPECT_EQ(BeamsOf(measure), "b b e e b - e");
    DestroyDetached(measure);
}

TEST(AutoBeam, AGroupsStemsGoTheWayOfItsFarthestHead)
{
    // G clef: C4 asks for a stem up, A5 (farther from the middle line)
    // for one down; the writer gave each its own.
    struct Stems {
        const char* name;
        std::vector<std::pair<char, int>> pitches;
        int expected;
    };
    const Stems cases[] = {
        {"farthest above", {{'C', 5}, {'A', 5}, {'C', 5}, {'E', 4}}, STEM_DOWN},
        {"farthest below", {{'C', 4}, {'G', 4}, {'C', 5}, {'D', 5}}, STEM_UP},
        {"as far both ways: down", {{'D', 4}, {'G', 5}}, STEM_DOWN},
    };
    for (const Stems& c : cases) {
        auto* measure = new MeasureScoreElement();
        for (const auto& [step, octave] : c.pitches) {
            NoteScoreElement* note = MakeNote(step, octave);
            note->SetType(DURATION_EIGHTH);
            note->SetStem(StemForNote(DURATION_EIGHTH, StaffPositionOf(note, CLEF_G)));
            measure->Add(note);
        }
        AutoBeamMeasure(measure);
        for (int i = 0; ScoreElement* child = measure->GetChild(i); ++i)
            EXPECT_EQ(static_cast<NoteScoreElement*>(child)->GetStem(), c.expected) << c.name << " " << i;
        DestroyDetached(measure);
    }

    // Stems that agree are kept, even against the heads (a voice's).
    auto* measure = new MeasureScoreElement();
    for (char step : {'A', 'C', 'E', 'G'}) {
        NoteScoreElement* note = MakeNote(step, 5);
        note->SetType(DURATION_EIGHTH);
        note->SetStem(STEM_UP);
        measure->Add(note);
    }
    AutoBeamMeasure(measure);
    for (int i = 0; ScoreElement* child = measure->GetChild(i); ++i)
        EXPECT_EQ(static_cast<NoteScoreElement*>(child)->GetStem(), STEM_UP);
    DestroyDetached(measure);
}

TEST(AutoBeam, GivenMarksAreKeptAndNoAutomaticBeamReachesAcrossThem)
{
    MeasureScoreElement* measure = Measure(4, 4, "8 8 8 8 8 8 8 8");
    auto* third = static_cast<TimeSpanningScoreElement*>(measure->GetChild(3));
    BeamMarks given;
    given.SetAutomatic(false);
    third->SetBeams(given);
    AutoBeamMeasure(measure);
    EXPECT_EQ(BeamsOf(measure), "b e - - b c c e");
    EXPECT_FALSE(third->GetBeams().IsAutomatic());

    // A sixteenth in the second half splits it by the beat.
    static_cast<TimeSpanningScoreElement*>(measure->GetChild(6))->SetType(DURATION_16TH);
    AutoBeamMeasure(measure);
    EXPECT_EQ(BeamsOf(measure), "b e - - b ch e -");
    DestroyDetached(measure);
}

} // namespace
