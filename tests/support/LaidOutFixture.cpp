/*
 * Runs editing commands on a score that has really been drawn, so that tests can aim at points
 * taken from recorded boxes. Helpers build a command and hand it to Execute, which runs it and
 * then draws again; boxes read before a command may therefore be out of date after it. The score
 * root, page setup and layout are singletons, so SetUp resets them and TearDown empties the score.
 * The catalogue and font are prepared once, before the first drawing pass needs them.
 */
#include "support/LaidOutFixture.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include "app/LanguageManager.h"
#include "app/MusicFont.h"
#include "app/MusicGlyphs.h"
#include "edit/OrvaneCommand.h"
#include "edit/ScoreHistory.h"
#include "model/Appearance.h"
#include "model/ChordScoreElement.h"
#include "model/ClefScoreElement.h"
#include "model/DocumentScoreElement.h"
#include "model/KeyScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/NoteAccidentScoreElement.h"
#include "model/NoteScoreElement.h"
#include "model/RestScoreElement.h"
#include "model/ScoreCodes.h"
#include "model/ScoreDeleter.h"
#include "model/SignaturesInForce.h"
#include "model/StaffGeometry.h"
#include "model/StaffScoreElement.h"
#include "model/TieScoreElement.h"
#include "model/Traversal.h"
#include "model/TupletScoreElement.h"
#include "render/PageSetup.h"
#include "render/ScoreDocument.h"
#include "render/ScoreLayout.h"
#include "support/ScoreBuilder.h"
#include "support/ScratchDirectory.h"

namespace LaidOut {

void PrepareCatalogueAndFont()
{
    static bool ready = false;
    if (ready)
        return;
    // Set before the work is done, so later calls return at once even if a load below did not
    // succeed.
    ready = true;
    LanguageManager::GetInstance()->LoadFile(ORVANE_SOURCE_DIR "/resources/Language.idm");
    MusicFont::RegisterPrivateFont(ORVANE_RUN_DIR "/" + MusicGlyphs::FontFileName);
    MusicFont::GetInstance()->Measure(MusicFont::StartUpPointSize);
}

void Pass()
{
    // The bitmap is thrown away; the pass is run for the boxes it leaves on the elements. With
    // wxMM_LOMETRIC and a user scale of 1, one logical unit is a tenth of a millimetre.
    wxBitmap bitmap(400, 300, 24);
    wxMemoryDC dc(bitmap);
    dc.SetMapMode(wxMM_LOMETRIC);
    dc.SetUserScale(1.0, 1.0);
    ScoreDocument::GetInstance()->Draw(dc);
}

MeasureScoreElement* Measure(int index)
{
    return ScoreBuilder::MeasureAt(index);
}

wxRect Box(const ScoreElement* element)
{
    return element->GetAppearance()->GetRect();
}

wxPoint Centre(const ScoreElement* element)
{
    const wxRect box = Box(element);
    // Integer division rounds down: a box at x 100 with width 45 has its centre at 122.
    return wxPoint(box.x + box.width / 2, box.y + box.height / 2);
}

wxPoint At(int index, int position, double fraction)
{
    const wxRect box = Box(Measure(index));
    // The cast drops the fraction: 0.5 of a box 451 wide is 225 units from its left edge. The y
    // comes from the staff top worked out from the same box.
    return wxPoint(box.x + static_cast<int>(fraction * box.width),
                   StaffGeometry::PositionY(StaffGeometry::StaffTopOfBox(box), position));
}

ScoreElement* MusicAt(int measure, int index)
{
    ScoreElement* found = nullptr;
    int seen = 0;
    ForEachChildForward(Measure(measure), [&found, &seen, index](ScoreElement* child) {
        const bool music = dynamic_cast<NoteScoreElement*>(child) || dynamic_cast<RestScoreElement*>(child)
            || dynamic_cast<ChordScoreElement*>(child) || dynamic_cast<TupletScoreElement*>(child);
        // The order of the tests matters, since seen grows only for music met before the match.
        // For index 1 in clef, note, rest, the clef is passed over, the note moves seen from 0 to
        // 1, and the rest is found.
        if (music && !found && seen++ == index)
            found = child;
    });
    return found;
}

} // namespace LaidOut

// Defined here, where ScratchDirectory is a complete type; the header only declares it, and the
// unique_ptr member needs the full type to destroy it.
LaidOutFixture::LaidOutFixture() = default;
LaidOutFixture::~LaidOutFixture() = default;

void LaidOutFixture::SetUpTestSuite()
{
    LaidOut::PrepareCatalogueAndFont();
}

void LaidOutFixture::SetUp()
{
    m_scratch = std::make_unique<ScratchDirectory>();
    PageSetup::GetInstance()->SetDefaults();
    ScoreLayout::GetInstance()->SetDefaults();
    // The geometry these tests know is that of a fixed number of measures
    // per line; tests of automatic breaks choose them.
    ScoreLayout::GetInstance()->SetAutomaticBreaks(false);
    ScoreDeleter().DeleteAll();
}

void LaidOutFixture::TearDown()
{
    // The score is emptied while the scratch directory still exists.
    ScoreDeleter().DeleteAll();
    m_scratch.reset();
}

StaffScoreElement* LaidOutFixture::NewScore(int measures)
{
    // As New makes it: the staff opens with its clef.
    StaffScoreElement* staff = ScoreBuilder::NewScore(measures);
    // The clef goes in before the pass, so it is laid out with the measures.
    GiveOpeningClef(staff);
    Pass();
    return staff;
}

// Takes over the command, so a caller must not touch it afterwards. The closing pass runs on both
// branches.
void LaidOutFixture::Execute(OrvaneCommand* command)
{
    // With a history open, as the canvas does: a write or an erase becomes
    // a step of it; otherwise the command runs alone.
    if (ScoreHistory* history = ScoreHistory::GetOpen()) {
        // CanUndo tells the history whether the command counts as an undoable step. Nothing is
        // deleted on this branch, because the command now belongs to the history.
        history->Submit(command, command->CanUndo());
    } else {
        command->Do();
        delete command;
    }
    Pass();
}

void LaidOutFixture::Write(const wxPoint& point, ScoreElement* element)
{
    auto* command = new OrvaneCommand(OrvaneCommand::Write);
    command->SetPoint(point.x, point.y);
    command->SetElement(element);
    Execute(command);
}

void LaidOutFixture::Erase(const wxPoint& point)
{
    auto* command = new OrvaneCommand(OrvaneCommand::Erase);
    command->SetPoint(point.x, point.y);
    Execute(command);
}

void LaidOutFixture::EraseSelection()
{
    auto* command = new OrvaneCommand(OrvaneCommand::Erase);
    // No point is set: the command works on what earlier Select calls left selected.
    command->SetSelectedOnly(true);
    Execute(command);
}

void LaidOutFixture::Select(const wxPoint& point, bool additive)
{
    auto* command = new OrvaneCommand(OrvaneCommand::Select);
    command->SetPoint(point.x, point.y);
    command->SetAdditive(additive);
    Execute(command);
}

void LaidOutFixture::SelectRect(const wxRect& rect)
{
    auto* command = new OrvaneCommand(OrvaneCommand::Select);
    command->SetRect(rect.x, rect.y, rect.width, rect.height);
    Execute(command);
}

// The order counts: the notes must be selected before the tie is written over the same rectangle.
// The last Select has neither point nor rectangle, which clears the selection. Each of the three
// steps goes through Execute and so has its own pass.
void LaidOutFixture::TieDrag(const wxRect& rect)
{
    SelectRect(rect);
    auto* tie = new OrvaneCommand(OrvaneCommand::Write);
    tie->SetRect(rect.x, rect.y, rect.width, rect.height);
    tie->SetElement(new TieScoreElement());
    Execute(tie);
    Execute(new OrvaneCommand(OrvaneCommand::Select));
}

// The new element has no parent; whoever receives it, usually Write, has to take it on.
ScoreElement* LaidOutFixture::Note(int type)
{
    auto* note = new NoteScoreElement();
    note->SetType(type);
    return note;
}

ScoreElement* LaidOutFixture::Rest(int type)
{
    auto* rest = new RestScoreElement();
    rest->SetType(type);
    return rest;
}

ScoreElement* LaidOutFixture::Accident(int code)
{
    auto* accident = new NoteAccidentScoreElement();
    accident->SetAccident(code);
    return accident;
}

ScoreElement* LaidOutFixture::Key(int fifths)
{
    auto* key = new KeyScoreElement();
    key->SetFifths(fifths);
    return key;
}

ScoreElement* LaidOutFixture::Clef(int sign)
{
    auto* clef = new ClefScoreElement();
    clef->SetSign(sign);
    return clef;
}

ScoreElement* LaidOutFixture::Triplet()
{
    auto* tuplet = new TupletScoreElement();
    // Three eighth rests fill the triplet, so it is written with no empty place.
    for (int i = 0; i < 3; ++i)
        tuplet->Add(Rest(DURATION_EIGHTH));
    return tuplet;
}
