// The question "which part?" asked when an imported file holds several
// parts. It goes through a replaceable function so that tests and tools can
// answer it without a modal dialog.
#pragma once

#include <functional>
#include <vector>

#include <wx/string.h>

class MusicXMLImporter;
class wxWindow;

// Answers with the 1-based part to import, or 0 when the user cancels;
// `labels` holds one entry per part, in file order.
using PartChooserHook = std::function<unsigned(wxWindow* parent, const std::vector<wxString>& labels)>;

// Shows ChoosePartDlg with the labels (or asks the installed hook), under
// `question` when one is given.
unsigned ChoosePart(wxWindow* parent, const std::vector<wxString>& labels, const wxString& question = wxString());
// The chooser's question for a file of `parts` parts on `staves` staves in
// all: it counts both, so one piano part on two staves is one part.
wxString PartQuestion(unsigned parts, unsigned staves);
// Installs a hook (an empty function brings the dialog back); returns the
// previous one.
PartChooserHook SetPartChooserHook(PartChooserHook hook);

// Offers every staff of every part of the importer's file (one choice per
// staff, "Piano – staff 1 of 2") when there are two or more, and sets the
// chosen part and staff on the importer. A file of one part on one staff
// asks nothing. False when the user cancels.
bool ChooseWhatToImport(MusicXMLImporter& importer, wxWindow* parent);
