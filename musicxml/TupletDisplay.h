// How a `tuplet` mark's `bracket` and `show-number` attributes map to a
// tuplet's TupletBracket and TupletNumber codes, both ways. An absent or
// unknown value reads as the default (bracket as engravers choose, the
// actual number); only what differs from the default is written.
#pragma once

class TupletScoreElement;
class XmlNode;
class XmlOutElement;

// Reads the start mark's attributes into the tuplet.
void ReadTupletDisplay(const XmlNode* mark, TupletScoreElement* tuplet);
// Writes the tuplet's display on its start mark; `forRest` keeps the
// bracket a group starting with a rest needs to be read back as one.
void WriteTupletDisplay(const TupletScoreElement* tuplet, bool forRest, XmlOutElement* mark);
