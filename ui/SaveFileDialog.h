// Asking for the file a score is written to (Save As, Export): the
// toolkit's save dialog, offering MusicXML plain and compressed and asking
// before it replaces a file. The answer goes through a replaceable
// function, so that tests and tools answer without a dialog.
#pragma once

#include <functional>

#include <wx/string.h>

class wxWindow;

// Answers with the chosen file, or an empty string when the user cancels.
using SaveFileHook = std::function<wxString(const wxString& title, const wxString& folder, const wxString& name)>;

// Shows the dialog starting in `folder` with `name` filled in. The name
// chosen gets the extension of a score file when it has none of them
// (WithScoreExtension); when that names a file that exists, the user is
// asked before it is replaced.
wxString AskSaveFileName(wxWindow* parent, const wxString& title, const wxString& folder, const wxString& name);
// Installs a hook (an empty function brings the dialog back); returns the
// previous one.
SaveFileHook SetSaveFileHook(SaveFileHook hook);

// `name` as a score file's name: kept when it ends in .musicxml, .xml or
// .mxl (in any letter case), else with .mxl (compressed) or .musicxml added.
wxString WithScoreExtension(const wxString& name, bool compressed);
