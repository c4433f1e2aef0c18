// Pedal marks, octave shifts and fingerings as MusicXML writes them: their
// attributes read into the model's values (model/SpanLines.h) and written
// back as read.
#pragma once

#include <wx/string.h>

#include "model/SpanLines.h"

class XmlNode;
class XmlOutElement;

// A `pedal` or `octave-shift` element (`code` says which) read into
// `line`; false for a type outside its list (nothing is kept then).
bool ReadSpanLine(const XmlNode* element, int code, NoteSpanLine& line);
// Its `type`, `number`, `size`, `line` and `sign` attributes, as read.
void WriteSpanLineAttributes(XmlOutElement* element, const NoteSpanLine& line);

// A `fingering` element; false for an empty one. A text longer than a
// fingering's few signs is cut (and the cut counted in `cuts`).
constexpr std::size_t MAX_FINGERING_CHARACTERS = 8;
bool ReadFingering(const XmlNode* element, NoteFingering& fingering, int& cuts);
void WriteFingeringAttributes(XmlOutElement* element, const NoteFingering& fingering);
