// The `grace` element of a note: read into a GraceMark (model/GraceNotes.h)
// and written back with the attributes it came with.
#pragma once

#include "app/XmlText.h"
#include "model/GraceNotes.h"

class XmlOutElement;

// The mark of a `grace` element: an acciaccatura with slash="yes"; the
// time attributes kept when they are numbers from 0 to 100, others passed
// over.
GraceMark ReadGraceMark(const XmlNode* grace);
// The attributes of the mark on its written `grace` element.
void WriteGraceAttributes(const GraceMark& mark, XmlOutElement* grace);
