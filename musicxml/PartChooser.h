// The question "which part?" asked when an imported file holds several
// parts. It goes through a replaceable function so that tests and tools can
// answer it without a modal dialog.
#pragma once

#include <functional>

class wxWindow;

// Answers with the 1-based part to import, or 0 when the user cancels.
using PartChooserHook = std::function<unsigned(wxWindow* parent, unsigned partCount)>;

// Shows ChoosePartDlg (or asks the installed hook).
unsigned ChoosePart(wxWindow* parent, unsigned partCount);
// Installs a hook (an empty function brings the dialog back); returns the
// previous one.
PartChooserHook SetPartChooserHook(PartChooserHook hook);
