/*
 * Passes steps, undos and redos to the toolkit's command processor and, when one succeeds, calls
 * Changed, which refreshes the menu labels first and then notifies the listener. The history
 * constructed last registers itself in s_open, where RunStep finds it, so callers need no pointer
 * to it.
 */
#include "edit/ScoreHistory.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/menu.h>

#include "app/LanguageManager.h"
#include "edit/ScoreStep.h"

namespace {

ScoreHistory* s_open = nullptr;

void SetItemLabel(wxMenuBar* bar, int id, const wxString& label)
{
    if (wxMenuItem* item = bar ? bar->FindItem(id) : nullptr)
        if (item->GetItemLabel() != label)
            item->SetItemLabel(label);
}

} // namespace

ScoreHistory::ScoreHistory() : wxCommandProcessor(-1)
{
    s_open = this;
}

ScoreHistory::~ScoreHistory()
{
    // A newer history may have registered itself already; destroying the older one must not
    // unregister it.
    if (s_open == this)
        s_open = nullptr;
}

ScoreHistory* ScoreHistory::GetOpen()
{
    return s_open;
}

bool ScoreHistory::Run(ScoreStep* step)
{
    return Submit(step, true);
}

bool ScoreHistory::Submit(wxCommand* command, bool storeIt)
{
    const bool done = wxCommandProcessor::Submit(command, storeIt);
    // A step that changed nothing fails in Do and is deleted by the processor, so `command` must
    // not be used after a failure.
    if (done && storeIt)
        Changed();
    return done;
}

bool ScoreHistory::Undo()
{
    const bool done = wxCommandProcessor::Undo();
    if (done)
        Changed();
    return done;
}

bool ScoreHistory::Redo()
{
    const bool done = wxCommandProcessor::Redo();
    if (done)
        Changed();
    return done;
}

void ScoreHistory::Changed()
{
    SetMenuStrings();
    if (m_onChange)
        m_onChange();
}

void ScoreHistory::SetMenuStrings()
{
    const auto* frame = wxDynamicCast(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, wxFrame);
    wxMenuBar* bar = frame ? frame->GetMenuBar() : nullptr;
    if (!bar)
        return;
    auto label = [](const char* key, const char* accelerator, const wxCommand* step) {
        wxString text = CatalogueText("MenuEdit", key);
        if (step && !step->GetName().empty())
            text += " " + step->GetName();
        return text + "\t" + accelerator;
    };
    const wxCommand* undo = CanUndo() ? GetCurrentCommand() : nullptr;
    // The step to redo follows the current one: with A, B and C done and C undone, B is current
    // and C is named. With everything undone there is no current step, and the first in the list
    // is next.
    const wxList::compatibility_iterator next = m_currentCommand ? m_currentCommand->GetNext() : m_commands.GetFirst();
    const wxCommand* redo = CanRedo() && next ? static_cast<const wxCommand*>(next->GetData()) : nullptr;
    SetItemLabel(bar, wxID_UNDO, label("Undo", "Ctrl+Z", undo));
    SetItemLabel(bar, wxID_REDO, label("Redo", "Ctrl+Shift+Z", redo));
}

bool RunStep(const wxString& name, std::function<void()> change)
{
    if (ScoreHistory* history = ScoreHistory::GetOpen())
        return history->Run(new FunctionStep(name, std::move(change)));
    change();
    return true;
}
