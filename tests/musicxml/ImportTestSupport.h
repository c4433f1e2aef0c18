// Shared steps of the MusicXML tests.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <wx/string.h>

#include "musicxml/MusicXMLImportError.h"
#include "support/ScratchDirectory.h"

// Loads the program's text catalogue (messages come from it).
void UseCatalogue();

// A path in the shared folder of real MusicXML files and the MusicXML
// schema: the environment's ORVANE_SHARED_DIR, else the folder beside the
// checkout. Tests that need it are skipped, saying so, where it is absent.
std::string SharedPath(const std::string& relative);
bool SharedAvailable();

// The folder of the small hand-written test files.
std::string FixturePath(const std::string& name);

// Empties the score, then imports `staff` of `part` of the file into it.
// Returns the importer's error (kind None on success).
MusicXMLImportError ImportInto(const wxString& path, unsigned part = 1, unsigned staff = 1);

// Exports the score to `path`; false when the export fails.
bool ExportTo(const wxString& path);

// A fresh temporary folder (the working directory stays where it is),
// removed with everything in it on destruction.
class TempDir : public ScratchDirectory {
public:
    TempDir() : ScratchDirectory(ScratchDirectory::Stay) {}
    std::string Path() const { return GetPath().utf8_string(); }
};

std::string ReadWholeFile(const std::string& path);
// A zip archive holding the (name, bytes) entries, deflated.
std::string ZipOf(const std::vector<std::pair<std::string, std::string>>& entries);
// A compressed MusicXML archive holding `score` as "score.xml".
std::string MxlOf(const std::string& score);
void WriteWholeFile(const std::string& path, const std::string& bytes);
