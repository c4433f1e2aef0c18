// How the marks of model/NoteMarks.h are named in MusicXML: the element of
// each kind and the texts of their attributes, shared by the reader and the
// writer.
#pragma once

#include <wx/string.h>

#include "model/NoteMarks.h"

// The element code (musicxml/MusicXMLCode.h) of a mark kind.
int MarkElementCode(MarkKind kind);
// The kind of an element code inside `articulations`; false for a code that
// names no articulation the score keeps (breath marks, caesuras, scoops...).
bool ArticulationOfCode(int code, MarkKind* kind);
// The same inside `ornaments` (trill-mark .. tremolo; not accidental-mark).
bool OrnamentOfCode(int code, MarkKind* kind);

// Attribute texts: "above"/"below" for `placement`; "upright", "inverted",
// "up", "down", "single", "start", "stop", "continue", "unmeasured" for
// `type`; "normal", "angled", "square" for a fermata's
// text. Reading a text outside the table gives Unset; writing Unset gives
// nullptr (nothing written).
MarkPlacement MarkPlacementFromText(const wxString& text);
const wxString* MarkPlacementText(MarkPlacement placement);
MarkDirection MarkDirectionFromText(const wxString& text);
const wxString* MarkDirectionText(MarkDirection direction);
FermataShape FermataShapeFromText(const wxString& text);
const wxString* FermataShapeText(FermataShape shape);

// Whether an element code inside `dynamics` names a dynamic mark the score
// keeps (p .. sfz, pppppp .. pf; not other-dynamics).
bool IsDynamicCode(int code);
// "crescendo", "diminuendo", "stop", "continue" for a wedge's type; false
// for any other text.
bool WedgeTypeFromText(const wxString& text, WedgeType* type);
const wxString& WedgeTypeText(WedgeType type);

// Attribute names of the directions beyond MusicXMLAttr: a wedge's
// "niente" and a sound's "dynamics".
namespace MarkAttr {
extern const wxString Niente;
extern const wxString Dynamics;
// An arpeggio's arrow ("up", "down").
extern const wxString Direction;
} // namespace MarkAttr

// "start", "stop", "continue" for a slur's type (false for other texts);
// "over", "under" for its orientation (1, 2; 0 for none).
bool SlurTypeFromText(const wxString& text, SlurType* type);
const wxString& SlurTypeText(SlurType type);
int SlurOrientationFromText(const wxString& text);
const wxString* SlurOrientationText(int orientation);
