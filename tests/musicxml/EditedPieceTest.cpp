// A piece written with the editor's own tools, click by click on the canvas,
// exported: every measure holds exactly its time signature in the file, the
// file is valid, and it reads back as written. (Set
// ORVANE_KEEP_EDITED_PIECE to a path to keep the file for the peer readers.)
#include <gtest/gtest.h>

#include <cstdlib>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include "CorpusCount.h"
#include "ImportTestSupport.h"
#include "MeasureFill.h"
#include "support/ScoreDump.h"
#include "XsdCheck.h"
#include "app/MusicFont.h"
#include "app/MusicGlyphs.h"
#include "edit/MeasureOperations.h"
#include "model/Appearance.h"
#include "model/DocumentScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/ScoreCodes.h"
#include "render/PageSetup.h"
#include "render/ScoreDocument.h"
#include "render/ScoreLayout.h"
#include "support/ScratchDirectory.h"
#include "support/AppFixture.h"
#include "ui/CanvasEvents.h"
#include "ui/CommandIds.h"
#include "ui/OrvaneFrame.h"

using namespace CanvasEvents;

namespace {

class EditedPiece : public ::testing::Test {
protected:
    // The layout measures glyphs of the music font, as the editor does.
    static void SetUpTestSuite()
    {
        UseCatalogue();
        MusicFont::RegisterPrivateFont(ORVANE_RUN_DIR "/" + MusicGlyphs::FontFileName);
        MusicFont::GetInstance()->Measure(MusicFont::StartUpPointSize);
    }
    void SetUp() override
    {
        PageSetup::GetInstance()->SetDefaults();
        ScoreLayout::GetInstance()->SetDefaults();
        frame = TestApp::Frame();
        ASSERT_TRUE(TestApp::NewDocument());
        canvas = frame->GetCanvas();
        Layout();
    }
    void TearDown() override
    {
        frame->SetEditMode(CommandId::SelectionMode);
        TestApp::CloseDocuments();
    }

    // One layout pass, as a paint runs it: every element gets its box.
    static void Layout()
    {
        wxBitmap bitmap(400, 300, 24);
        wxMemoryDC dc(bitmap);
        dc.SetMapMode(wxMM_LOMETRIC);
        ScoreDocument::GetInstance()->Draw(dc);
    }
    static MeasureScoreElement* Measure(int index)
    {
        ScoreElement* staff = DocumentScoreElement::GetInstance()->GetChild(0);
        return staff ? dynamic_cast<MeasureScoreElement*>(staff->GetChild(index)) : nullptr;
    }
    static wxRect Box(const ScoreElement* element) { return element->GetAppearance()->GetRect(); }
    // The height of staff position `position` in the measure's box.
    static int Y(const MeasureScoreElement* measure, int position)
    {
        const wxRect box = Box(measure);
        return box.y + (box.height + 100) / 2 - (25 * position) / 2;
    }
    // The x just inside the measure's right end, where a new element is
    // appended.
    static int End(const MeasureScoreElement* measure) { return Box(measure).GetRight() - 20; }
    static int CentreX(const ScoreElement* element) { return Box(element).x + Box(element).width / 2; }

    void Tool(int tool)
    {
        frame->SetTool(tool);
        frame->SetEditMode(CommandId::InsertionMode);
    }
    void ClickAt(int x, int y)
    {
        Click(canvas, wxPoint(x, y));
        Layout();
    }
    // Writes with `tool` at the end of measure `index`, at staff position
    // `position`.
    void Append(int index, int tool, int position)
    {
        Tool(tool);
        ClickAt(End(Measure(index)), Y(Measure(index), position));
    }
    // Uses `tool` on the `child`-th child of measure `index` (a note, rest,
    // chord or triplet), at staff position `position`; `member` picks a
    // member of a triplet.
    void At(int index, int child, int tool, int position, int member = -1)
    {
        ScoreElement* target = Measure(index)->GetChild(child);
        ASSERT_NE(target, nullptr);
        if (member >= 0)
            target = target->GetChild(member);
        ASSERT_NE(target, nullptr);
        Tool(tool);
        ClickAt(CentreX(target), Y(Measure(index), position));
    }

    ScratchDirectory scratch;
    OrvaneFrame* frame = nullptr;
    OrvaneCanvas* canvas = nullptr;
};

// Staff positions under the G clef.
constexpr int C4 = -2, D4 = -1, E4 = 0, F4 = 1, G4 = 2, A4 = 3, B4 = 4, C5 = 5, D5 = 6, E5 = 7, F5 = 8, G5 = 9;

TEST_F(EditedPiece, ExportsEveryMeasureFullValidAndAsWritten)
{
    // 1: clef, key with two sharps, 4/4, a whole note.
    frame->SetClef(CLEF_G);
    frame->SetKey(2);
    frame->SetMeter(4, 4);
    Append(0, CommandId::Clef, B4);
    Append(0, CommandId::Key, B4);
    Append(0, CommandId::Meter, B4);
    Append(0, CommandId::NoteWhole, D4);
    // 2: every shorter value once, and a C made natural against the key.
    Append(1, CommandId::NoteHalf, A4);
    Append(1, CommandId::NoteQuarter, B4);
    Append(1, CommandId::NoteEighth, C5);
    Append(1, CommandId::NoteSixteenth, D5);
    Append(1, CommandId::NoteThirtySecond, E5);
    Append(1, CommandId::NoteSixtyFourth, F5);
    Append(1, CommandId::NoteSixtyFourth, G5);
    At(1, 2, CommandId::AccidentalNatural, C5);
    // 3: a dotted half and a quarter rest.
    Append(2, CommandId::NoteHalf, G4);
    At(2, 0, CommandId::Dot, G4);
    Append(2, CommandId::RestQuarter, B4);
    // 4: a triplet with two of its rests written over, a dotted quarter, an
    // eighth, a quarter with a sharp.
    Append(3, CommandId::Triplet, B4);
    At(3, 0, CommandId::NoteEighth, E5, 0);
    At(3, 0, CommandId::NoteEighth, D5, 1);
    Append(3, CommandId::NoteQuarter, B4);
    At(3, 1, CommandId::Dot, B4);
    Append(3, CommandId::NoteEighth, A4);
    Append(3, CommandId::NoteQuarter, F4);
    At(3, 3, CommandId::AccidentalSharp, F4);
    // 5: a chord of three quarters, a half rest, a quarter.
    Append(4, CommandId::NoteQuarter, D4);
    At(4, 0, CommandId::NoteQuarter, F4);
    At(4, 0, CommandId::NoteQuarter, A4);
    Append(4, CommandId::RestHalf, B4);
    Append(4, CommandId::NoteQuarter, E5);
    // 6: two halves tied.
    Append(5, CommandId::NoteHalf, C5);
    Append(5, CommandId::NoteHalf, C5);
    Tool(CommandId::Tie);
    const wxRect sixth = Box(Measure(5));
    Drag(canvas, wxPoint(sixth.x + 5, sixth.y + 5), wxPoint(sixth.GetRight() - 5, sixth.GetBottom() - 5));
    Layout();
    // 7: a double-dotted half and an eighth rest.
    Append(6, CommandId::NoteHalf, B4);
    At(6, 0, CommandId::Dot, B4);
    At(6, 0, CommandId::Dot, B4);
    Append(6, CommandId::RestEighth, B4);
    // The measures left empty go (readers would fill them with rests).
    ASSERT_EQ(RemoveMeasures(DocumentScoreElement::GetInstance()->GetChild(0)->GetChildCount() - 7),
              MeasureRemoval::Removed);

    const std::string written = DumpScore(DocumentScoreElement::GetInstance());
    // As the editor writes them: exact lengths (in 24ths of a quarter: a
    // 64th is 3/2 of them, an eighth of a triplet 8, dots count), every
    // measure filled, alterations from the key (F and C sharp) where a note
    // has no accidental of its own.
    EXPECT_EQ(written,
              "staff/24 | clef:G2 key:2 time:4/4 D4:1/96 | A4:2/48^ B4:4/24v C5:8/12v[0] D5:16/6v E5:32/3v "
              "F5+1:64/(3/2)v G5:64/(3/2)v | G4:2/72.^ r:4/24 | 3{E5:8/8v D5:8/8v r:8/8} B4:4/36.v A4:8/12^ F4:4/24^[3] | "
              "(D4:4/24^ F4+1:4/24^ A4:4/24^) r:2/48 E5:4/24v | C5+1:2/48v~ C5+1:2/48v! | B4:2/84..v r:8/12");

    TempDir dir;
    const std::string path = dir.File("edited.xml");
    ASSERT_TRUE(ExportTo(path));
    if (const char* keep = std::getenv("ORVANE_KEEP_EDITED_PIECE"))
        WriteWholeFile(keep, ReadWholeFile(path));
    const auto fill = MeasureFill(path);
    ASSERT_EQ(fill.size(), 7u);
    for (const auto& [measure, time] : fill)
        EXPECT_EQ(time.first, time.second) << "measure " << measure;
    const FileCounts counts = CountFile(path);
    ASSERT_EQ(counts.parts.size(), 1u);
    EXPECT_EQ(counts.parts[0].notes, 21);
    EXPECT_EQ(counts.parts[0].rests, 4);
    EXPECT_EQ(counts.parts[0].chords, 1);

    if (SharedAvailable()) {
        bool ran = false;
        std::string report;
        EXPECT_TRUE(FilesFailingSchema({path}, ran, report).empty()) << report;
        EXPECT_TRUE(ran) << report;
    }
}

} // namespace
