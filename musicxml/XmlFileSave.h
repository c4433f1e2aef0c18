// Writing the text of an XML file so that a failure never costs the file
// that was there: the text goes to a new temporary file in the same folder,
// which replaces the target (an atomic rename) only once it is complete
// (app/AtomicFile.h). Through a symbolic link, the link's target is written.
#pragma once

#include <string>

#include <wx/string.h>

// Writes `text` (the whole file) to `fileName`.
// On failure returns false with the system's reason in `reason` (the real
// one, also for a write that stopped part-way: "no space left on device"); the
// target is untouched and no temporary file is left behind. A new file
// gets the usual permissions (0666 less the umask), a replaced file keeps
// its own.
bool SaveXmlFile(const std::string& text, const wxString& fileName, wxString& reason);
