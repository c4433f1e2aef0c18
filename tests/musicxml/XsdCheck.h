// Validating files against the MusicXML 4.0 schema with xmllint, offline.
#pragma once

#include <set>
#include <string>
#include <vector>

// Runs `xmllint --nonet --noout --schema musicxml-local.xsd` over the files
// in one call. Returns the files that do not validate; `ran` tells whether
// xmllint could be run at all. `report` receives xmllint's messages.
std::set<std::string> FilesFailingSchema(const std::vector<std::string>& files, bool& ran, std::string& report);
