// A one-line text of an XML element and everything in it, for comparing
// exported structure in tests: name[attribute=value,...]=text{children}.
//
//   note{pitch{step=C octave=4} duration=24 type=quarter}
#pragma once

#include <string>
#include <vector>

class wxXmlNode;

std::string CompactXml(const wxXmlNode* element);
// CompactXml of every element named `name` in the file, in document order.
std::vector<std::string> CompactElements(const std::string& path, const std::string& name);
