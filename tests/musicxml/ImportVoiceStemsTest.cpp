// Stems a file leaves out are chosen on import: where another voice of the
// staff sounds at the same time the voice decides (odd up, even down),
// elsewhere the heads' place; stems the file gives are kept.
#include <gtest/gtest.h>

#include "ImportTestSupport.h"
#include "model/ChordScoreElement.h"
#include "model/DocumentScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/NoteScoreElement.h"
#include "model/ScoreCodes.h"
#include "model/ScoreDeleter.h"
#include "model/StaffScoreElement.h"

namespace {

// Voice 1 high (C6, whose place alone asks for a stem down), voice 2 low
// (E4 with a chord, which alone ask for up); in the second measure voice 1
// alone, then a note whose stem the file gives against the voice rule.
const char kFile[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<score-partwise version="4.0">
  <part-list><score-part id="P1"><part-name>Voice</part-name></score-part></part-list>
  <part id="P1">
    <measure number="1">
      <attributes><divisions>1</divisions><time><beats>2</beats><beat-type>4</beat-type></time><clef><sign>G</sign><line>2</line></clef></attributes>
      <note><pitch><step>C</step><octave>6</octave></pitch><duration>1</duration><voice>1</voice><type>quarter</type></note>
      <note><pitch><step>B</step><octave>5</octave></pitch><duration>1</duration><voice>1</voice><type>quarter</type></note>
      <backup><duration>2</duration></backup>
      <note><pitch><step>E</step><octave>4</octave></pitch><duration>1</duration><voice>2</voice><type>quarter</type></note>
      <note><chord/><pitch><step>G</step><octave>4</octave></pitch><duration>1</duration><voice>2</voice><type>quarter</type></note>
      <forward><duration>1</duration></forward>
    </measure>
    <measure number="2">
      <note><pitch><step>C</step><octave>6</octave></pitch><duration>1</duration><voice>1</voice><type>quarter</type></note>
      <note><pitch><step>A</step><octave>5</octave></pitch><duration>1</duration><voice>1</voice><type>quarter</type></note>
      <backup><duration>1</duration></backup>
      <note><pitch><step>E</step><octave>4</octave></pitch><duration>1</duration><voice>2</voice><type>quarter</type><stem>up</stem></note>
    </measure>
  </part>
</score-partwise>
)";

NoteScoreElement* NoteIn(ScoreElement* parent, int index)
{
    ScoreElement* child = parent->GetChild(index);
    if (auto* chord = dynamic_cast<ChordScoreElement*>(child))
        return dynamic_cast<NoteScoreElement*>(chord->GetChild(0));
    return dynamic_cast<NoteScoreElement*>(child);
}

TEST(ImportVoiceStems, VoicesSoundingTogetherTurnTheirStemsApart)
{
    TempDir dir;
    const std::string path = dir.File("voices.xml");
    WriteWholeFile(path, kFile);
    ScoreDeleter().DeleteAll();
    ASSERT_FALSE(ImportInto(path, 0, 0).Failed());
    auto* staff = dynamic_cast<StaffScoreElement*>(DocumentScoreElement::GetInstance()->GetChild(0));
    ASSERT_NE(staff, nullptr);
    ScoreElement* first = staff->GetChild(0);
    ScoreElement* second = staff->GetChild(1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);

    // Measure 1: voice 1 up where voice 2 sounds; B5 stands over the gap
    // voice 2 leaves, alone, and keeps the rule of its place.
    std::vector<NoteScoreElement*> notes;
    for (int i = 0; i < first->GetChildCount(); ++i)
        if (NoteScoreElement* note = NoteIn(first, i))
            notes.push_back(note);
    ASSERT_EQ(notes.size(), 3u);
    EXPECT_EQ(notes[0]->GetStem(), STEM_UP) << "C6 over voice 2";
    EXPECT_EQ(notes[1]->GetStem(), STEM_DOWN) << "B5 over a gap of voice 2";
    EXPECT_EQ(notes[2]->GetStem(), STEM_DOWN) << "the chord of voice 2";
    auto* chord = dynamic_cast<ChordScoreElement*>(notes[2]->GetParent());
    ASSERT_NE(chord, nullptr);
    EXPECT_EQ(dynamic_cast<NoteScoreElement*>(chord->GetChild(1))->GetStem(), STEM_DOWN);

    // Measure 2: C6 alone keeps the rule of its place; A5 sounds with voice
    // 2 and turns up; the file's own stem stays.
    notes.clear();
    for (int i = 0; i < second->GetChildCount(); ++i)
        if (NoteScoreElement* note = NoteIn(second, i))
            notes.push_back(note);
    ASSERT_EQ(notes.size(), 3u);
    EXPECT_EQ(notes[0]->GetStem(), STEM_DOWN);
    EXPECT_EQ(notes[1]->GetStem(), STEM_UP);
    EXPECT_EQ(notes[2]->GetStem(), STEM_UP) << "as the file says";
    ScoreDeleter().DeleteAll();
}

} // namespace
