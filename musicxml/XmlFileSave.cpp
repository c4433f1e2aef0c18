/*
 * Opens, writes and commits in that order; the first step to fail skips the rest and supplies the
 * reason.
 */
#include "musicxml/XmlFileSave.h"

#include "app/AtomicFile.h"

bool SaveXmlFile(const std::string& text, const wxString& fileName, wxString& reason)
{
    AtomicFile file(fileName);
    if (file.Open() && file.Write(text.data(), text.size()) && file.Commit())
        return true;
    reason = file.GetReason();
    return false;
}
