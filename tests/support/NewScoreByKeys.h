// File > New as a person gives it: the command, then keys pressed in the
// new-score dialog once it has the focus. A dialog still open after the
// keys is cancelled, so that a test fails instead of waiting for ever.
#pragma once

#include <functional>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/timer.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>

#include "support/Pump.h"
#include "ui/NewScoreDialog.h"

namespace NewScoreByKeys {

inline NewScoreDialog* OpenDialog()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<NewScoreDialog*>(window))
            if (dialog->IsModal())
                return dialog;
    return nullptr;
}

inline bool HasFocus(NewScoreDialog* dialog)
{
    wxWindow* focus = wxWindow::FindFocus();
    return dialog->IsShownOnScreen() && focus && wxGetTopLevelParent(focus) == dialog;
}

// Runs `command` (the menu item, Ctrl+N) and, inside the dialog it opens,
// once it has the focus, `keys` (by default Enter). A timer watches for the
// dialog, so nothing waits inside the dialog's own loop.
inline void Run(const std::function<void()>& command, std::function<void(wxUIActionSimulator&)> keys = nullptr)
{
    wxTimer timer;
    wxUIActionSimulator sim;
    bool sent = false;
    int ticks = 0;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        NewScoreDialog* dialog = OpenDialog();
        if (!dialog)
            return;
        if (!sent && HasFocus(dialog)) {
            sent = true;
            if (keys)
                keys(sim);
            else
                sim.Char(WXK_RETURN);
            return;
        }
        if (++ticks > 60) {
            ADD_FAILURE() << (sent ? "the new-score dialog did not close on the keys"
                                   : "the new-score dialog never had the focus");
            dialog->EndModal(wxID_CANCEL);
        }
    });
    timer.Start(50);
    command();
    timer.Stop();
}

} // namespace NewScoreByKeys
