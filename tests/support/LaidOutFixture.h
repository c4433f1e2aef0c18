// A fixture for editing tests on laid-out scores: the catalogue and the
// music font are made ready once; every test works in a scratch directory
// with the default page setup and layout. Each command is built and run
// as the canvas does, and followed by a drawing pass as the repaint after
// it would be, so boxes always come from a real layout.
#pragma once

#include <memory>

#include <gtest/gtest.h>
#include <wx/gdicmn.h>

class MeasureScoreElement;
class OrvaneCommand;
class ScoreElement;
class ScratchDirectory;
class StaffScoreElement;

// Geometry of the last drawing pass, shared with the window tests.
namespace LaidOut {
// Loads the catalogue, registers the music font and measures its ink boxes
// (once per process).
void PrepareCatalogueAndFont();
// One drawing pass of the score document on a memory context.
void Pass();
MeasureScoreElement* Measure(int index);
wxRect Box(const ScoreElement* element);
wxPoint Centre(const ScoreElement* element);
// The point at staff position `position` of measure `index`, at `fraction`
// of the measure box's width, where the pass draws that position.
wxPoint At(int index, int position, double fraction);
// The `index`th element of music (note, rest, chord or triplet; clefs, keys
// and time signatures are passed over) of measure `measure`, or nullptr.
ScoreElement* MusicAt(int measure, int index);
} // namespace LaidOut

class LaidOutFixture : public ::testing::Test {
protected:
    LaidOutFixture();
    ~LaidOutFixture() override;
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    static void Pass() { LaidOut::Pass(); }
    // Empties the score, gives it one staff of `measures` empty measures,
    // and lays it out.
    static StaffScoreElement* NewScore(int measures);
    static MeasureScoreElement* Measure(int index) { return LaidOut::Measure(index); }
    static wxRect Box(const ScoreElement* element) { return LaidOut::Box(element); }
    static wxPoint Centre(const ScoreElement* element) { return LaidOut::Centre(element); }
    static wxPoint At(int index, int position, double fraction) { return LaidOut::At(index, position, fraction); }

    // Commands as the canvas builds them, each run (as a step of the open
    // history, when there is one) and followed by a pass; takes `command`.
    static void Execute(OrvaneCommand* command);
    static void Write(const wxPoint& point, ScoreElement* element);
    static void Erase(const wxPoint& point);
    static void EraseSelection();
    static void Select(const wxPoint& point, bool additive = false);
    static void SelectRect(const wxRect& rect);
    // A tie-tool drag: selects under the rectangle, writes the tie, clears
    // the selection.
    static void TieDrag(const wxRect& rect);

    // New tool elements, as the canvas creates them.
    static ScoreElement* Note(int type);
    static ScoreElement* Rest(int type);
    static ScoreElement* Accident(int code);
    static ScoreElement* Key(int fifths);
    static ScoreElement* Clef(int sign);
    static ScoreElement* Triplet();

private:
    std::unique_ptr<ScratchDirectory> m_scratch;
};
