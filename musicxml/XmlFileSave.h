// Writing an XML document to a file so that a failure never costs the file
// that was there: the text goes to a new temporary file in the same folder,
// which replaces the target (an atomic rename) only once it is complete.
#pragma once

#include <wx/string.h>

class wxXmlDocument;

// Writes `document` (two spaces of indentation per level) to `fileName`.
// On failure returns false with the system's reason in `reason`; the
// target is untouched and no temporary file is left behind. A new file
// gets the usual permissions (0666 less the umask), a replaced file keeps
// its own.
bool SaveXmlFile(const wxXmlDocument& document, const wxString& fileName, wxString& reason);
