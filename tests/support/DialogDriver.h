// Driving a modal dialog from a test: work that runs inside the dialog's
// modal loop, and button presses as the dialog receives them.
#pragma once

#include <functional>

#include <wx/app.h>
#include <wx/dialog.h>

namespace DialogDriver {

// Shows the dialog modally; `act` runs inside the modal loop and is expected
// to end it (usually through Press).
inline int RunModal(wxDialog& dialog, std::function<void()> act)
{
    wxTheApp->CallAfter([act] { act(); });
    return dialog.ShowModal();
}

// A click on the button with `id`, sent to the dialog.
inline void Press(wxDialog& dialog, int id)
{
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(&dialog);
    dialog.ProcessWindowEvent(click);
}

} // namespace DialogDriver
