// Mouse and keyboard gestures of the score canvas: presses, drags, releases
// and the Delete key become editing commands on the view's document, and
// the frame's current tool decides which element a write inserts.
#include <algorithm>

#include <wx/cmdproc.h>
#include <wx/dcclient.h>
#include <wx/docview.h>
#include <wx/statusbr.h>

#include "edit/OrvaneCommand.h"
#include "model/ClefScoreElement.h"
#include "model/DotScoreElement.h"
#include "model/KeyScoreElement.h"
#include "model/MeterScoreElement.h"
#include "model/NoteAccidentScoreElement.h"
#include "model/NoteScoreElement.h"
#include "model/RestScoreElement.h"
#include "model/ScoreCodes.h"
#include "model/TieScoreElement.h"
#include "model/TupletScoreElement.h"
#include "ui/CommandIds.h"
#include "ui/LineCommands.h"
#include "ui/MeasureFillNotice.h"
#include "ui/OrvaneCanvas.h"
#include "ui/OrvaneFrame.h"
#include "ui/OrvaneView.h"

namespace {

wxDocument* DocumentOf(const OrvaneView* view)
{
    return view ? view->GetDocument() : nullptr;
}

// A note or rest of a duration code.
template <class T>
T* MakeTimed(int type, int voice)
{
    auto* timed = new T();
    timed->SetType(type);
    timed->SetVoice(voice);
    return timed;
}

NoteAccidentScoreElement* MakeAccident(int code)
{
    auto* accident = new NoteAccidentScoreElement();
    accident->SetAccident(code);
    return accident;
}

} // namespace

void OrvaneCanvas::BindGestures()
{
    Bind(wxEVT_LEFT_DOWN, &OrvaneCanvas::OnLeftDown, this);
    // A second click soon after the first and near it arrives as a double
    // click instead of a press; on a tightly spaced staff that is the next
    // note being written.
    Bind(wxEVT_LEFT_DCLICK, &OrvaneCanvas::OnLeftDown, this);
    Bind(wxEVT_MOTION, &OrvaneCanvas::OnMotion, this);
    Bind(wxEVT_LEFT_UP, &OrvaneCanvas::OnLeftUp, this);
    Bind(wxEVT_KEY_DOWN, &OrvaneCanvas::OnKeyDown, this);
    Bind(wxEVT_MOUSEWHEEL, &OrvaneCanvas::OnMouseWheel, this);
}

void OrvaneCanvas::Submit(OrvaneCommand* command)
{
    wxDocument* document = DocumentOf(m_view);
    wxCommandProcessor* processor = document ? document->GetCommandProcessor() : nullptr;
    if (!processor) {
        delete command;
        return;
    }
    Submission submission{command->GetType(), command->GetPoint(),     command->GetRect(),
                          command->IsAdditive(), command->IsSelectedOnly(), false};
    // A selection is not a step of the history: it runs and is not kept.
    // A write or an erase that changed nothing is not kept either.
    const bool step = command->CanUndo();
    submission.kept = processor->Submit(command, step) && step;
    m_submissions.push_back(submission);
    if (m_submissions.size() > 8)
        m_submissions.pop_front();
    ++m_submissionCount;
}

const OrvaneCanvas::Submission* OrvaneCanvas::GetSubmission(int back) const
{
    if (back < 0 || back >= static_cast<int>(m_submissions.size()))
        return nullptr;
    return &m_submissions[m_submissions.size() - 1 - back];
}

ScoreElement* OrvaneCanvas::CreateElementForTool() const
{
    const OrvaneFrame* frame = GetFrame();
    const int tool = frame ? frame->GetTool() : CommandId::NoTool;
    // Notes, rests and triplets go into the voice the toolbar names.
    const int voice = frame ? frame->GetVoice() : DEFAULT_VOICE;
    if (tool >= CommandId::NoteWhole && tool <= CommandId::NoteSixtyFourth)
        return MakeTimed<NoteScoreElement>(DURATION_WHOLE - (tool - CommandId::NoteWhole), voice);
    if (tool >= CommandId::RestWhole && tool <= CommandId::RestSixtyFourth)
        return MakeTimed<RestScoreElement>(DURATION_WHOLE - (tool - CommandId::RestWhole), voice);
    switch (tool) {
    case CommandId::Dot:
        return new DotScoreElement();
    case CommandId::AccidentalFlat:
        return MakeAccident(ACCIDENTAL_FLAT);
    case CommandId::AccidentalDoubleFlat:
        return MakeAccident(ACCIDENTAL_FLAT_FLAT);
    case CommandId::AccidentalNatural:
        return MakeAccident(ACCIDENTAL_NATURAL);
    case CommandId::AccidentalSharp:
        return MakeAccident(ACCIDENTAL_SHARP);
    case CommandId::AccidentalDoubleSharp:
        return MakeAccident(ACCIDENTAL_SHARP_SHARP);
    case CommandId::Triplet: {
        auto* tuplet = new TupletScoreElement();
        tuplet->SetVoice(voice);
        for (int i = 0; i < 3; ++i)
            tuplet->Add(MakeTimed<RestScoreElement>(DURATION_EIGHTH, voice));
        return tuplet;
    }
    case CommandId::Clef: {
        auto* clef = new ClefScoreElement();
        clef->SetSign(frame->GetClef());
        return clef;
    }
    case CommandId::Meter: {
        auto* meter = new MeterScoreElement();
        meter->SetBeats(frame->GetMeter().first);
        meter->SetBeatType(frame->GetMeter().second);
        return meter;
    }
    case CommandId::Key: {
        auto* key = new KeyScoreElement();
        key->SetFifths(frame->GetKey());
        return key;
    }
    default:
        return nullptr;
    }
}

void OrvaneCanvas::ClearSelection()
{
    // Neither point nor rectangle: nothing is hit, everything is deselected.
    Submit(new OrvaneCommand(OrvaneCommand::Select));
}

void OrvaneCanvas::SelectAll()
{
    if (!m_view)
        return;
    // A band over every page: what a drag across the whole score selects.
    const wxSize pages = m_view->GetScoreVirtualSize();
    auto* command = new OrvaneCommand(OrvaneCommand::Select);
    command->SetRect(0, 0, pages.GetWidth(), pages.GetHeight());
    Submit(command);
    Refresh();
}

void OrvaneCanvas::OnLeftDown(wxMouseEvent& event)
{
    event.Skip();
    const OrvaneFrame* frame = GetFrame();
    if (!DocumentOf(m_view) || !frame)
        return;
    SetFocus();
    wxClientDC dc(this);
    PrepareZoomedDC(dc);
    m_pressPoint = event.GetLogicalPosition(dc);

    OrvaneCommand* command = nullptr;
    switch (frame->GetEditMode()) {
    case CommandId::SelectionMode:
        command = new OrvaneCommand(OrvaneCommand::Select);
        command->SetAdditive(event.ControlDown());
        break;
    case CommandId::InsertionMode:
        if (m_tiePending)
            break;
        command = new OrvaneCommand(OrvaneCommand::Write);
        command->SetElement(CreateElementForTool());
        break;
    case CommandId::DeletionMode:
        command = new OrvaneCommand(OrvaneCommand::Erase);
        command->SetSelectedOnly(false);
        break;
    default:
        break;
    }
    if (command) {
        command->SetPoint(m_pressPoint.x, m_pressPoint.y);
        Submit(command);
    }
    Refresh();
}

void OrvaneCanvas::NoticeMeasureFill(OrvaneFrame* frame, wxMouseEvent& event)
{
    // Said while the pointer is over a measure that is too long or too
    // short; the line goes when the pointer leaves it (and only a line
    // this put there).
    wxClientDC dc(this);
    PrepareZoomedDC(dc);
    const wxString notice = MeasureFillNoticeAt(event.GetLogicalPosition(dc));
    if (notice == m_fillNotice)
        return;
    if (!notice.empty() || (frame->GetStatusBar() && frame->GetStatusBar()->GetStatusText() == m_fillNotice))
        frame->SetStatusText(notice);
    m_fillNotice = notice;
}

void OrvaneCanvas::OnMotion(wxMouseEvent& event)
{
    event.Skip();
    OrvaneFrame* frame = GetFrame();
    if (DocumentOf(m_view) && frame && !event.Dragging())
        NoticeMeasureFill(frame, event);
    if (!DocumentOf(m_view) || !frame || event.MiddleIsDown() || event.RightIsDown() || !event.Dragging())
        return;
    const bool selecting = frame->GetEditMode() == CommandId::SelectionMode;
    // The tie tool and the slur and hairpin tools select under a band and
    // act on the selection when the button is released.
    const bool tying = frame->GetEditMode() == CommandId::InsertionMode &&
                       (frame->GetTool() == CommandId::Tie || IsLineTool(frame->GetTool()));
    if (!selecting && !tying)
        return;

    // Paint the score again at once, so that the previous band disappears.
    Refresh(false);
    wxClientDC dc(this);
    PrepareZoomedDC(dc);
    Update();
    const wxRect band(m_pressPoint, event.GetLogicalPosition(dc));
    dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_DOT));
    dc.SetBrush(wxBrush(*wxBLACK, wxBRUSHSTYLE_TRANSPARENT));
    dc.DrawRectangle(band);

    auto* command = new OrvaneCommand(OrvaneCommand::Select);
    command->SetRect(band.x, band.y, band.width, band.height);
    Submit(command);
    if (tying) {
        m_tieRect = band;
        m_tiePending = true;
    }
}

void OrvaneCanvas::OnLeftUp(wxMouseEvent& event)
{
    event.Skip();
    wxDocument* document = DocumentOf(m_view);
    const OrvaneFrame* frame = GetFrame();
    if (document && frame) {
        if (frame->GetEditMode() == CommandId::InsertionMode && m_tiePending && IsLineTool(frame->GetTool())) {
            RunLineCommand(frame->GetTool());
            ClearSelection();
            m_tiePending = false;
        } else if (frame->GetEditMode() == CommandId::InsertionMode && m_tiePending) {
            auto* command = new OrvaneCommand(OrvaneCommand::Write);
            command->SetRect(m_tieRect.x, m_tieRect.y, m_tieRect.width, m_tieRect.height);
            command->SetElement(new TieScoreElement());
            Submit(command);
            ClearSelection();
            m_tiePending = false;
        }
        document->UpdateAllViews();
    }
    if (m_view)
        Refresh();
}

void OrvaneCanvas::OnKeyDown(wxKeyEvent& event)
{
    // Delete erases the selection, Escape clears it; Ctrl+Y redoes, beside
    // the Edit menu's Ctrl+Shift+Z. Every other key goes on: the scrolled
    // window scrolls with the arrows, PageUp/PageDown and Home/End, and the
    // menus' shortcuts reach the frame.
    wxDocument* document = DocumentOf(m_view);
    if (document && event.GetModifiers() == wxMOD_CONTROL && event.GetKeyCode() == 'Y') {
        if (wxCommandProcessor* processor = document->GetCommandProcessor())
            processor->Redo();
        Refresh();
        return;
    }
    if (document && event.GetKeyCode() == WXK_ESCAPE && !event.HasAnyModifiers()) {
        ClearSelection();
        Refresh();
        return;
    }
    if (!document || event.GetKeyCode() != WXK_DELETE || event.HasAnyModifiers()) {
        event.Skip();
        return;
    }
    auto* command = new OrvaneCommand(OrvaneCommand::Erase);
    command->SetSelectedOnly(true);
    Submit(command);
    Refresh();
}

void OrvaneCanvas::OnMouseWheel(wxMouseEvent& event)
{
    // Ctrl+wheel zooms one step per notch about the pointer; Shift+wheel
    // scrolls sideways; the plain wheel scrolls down and up.
    OrvaneFrame* frame = GetFrame();
    if (!frame || event.GetWheelAxis() != wxMOUSE_WHEEL_VERTICAL || event.GetWheelRotation() == 0) {
        event.Skip();
        return;
    }
    if (event.ControlDown()) {
        frame->ZoomStepAbout(event.GetWheelRotation() > 0, event.GetPosition());
        return;
    }
    if (!event.ShiftDown()) {
        event.Skip();
        return;
    }
    const int notches = event.GetWheelRotation() / std::max(1, event.GetWheelDelta());
    const int lines = (notches != 0 ? notches : (event.GetWheelRotation() > 0 ? 1 : -1)) * event.GetLinesPerAction();
    int x = 0, y = 0;
    GetViewStart(&x, &y);
    Scroll(std::max(0, x - lines), -1);
}
