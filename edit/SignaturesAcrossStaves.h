// A key or time signature written on one staff belongs to the whole score
// at that measure: a time signature goes to the same measure of every
// staff, a key to every staff but those read with a percussion clef (each
// transposing staff in its own written key). A clef stays on the staff it
// was written on.
#pragma once

class KeyScoreElement;
class MeasureScoreElement;
class MeterScoreElement;

// After `key` was written into `measure`: the same key into the measure
// of the same index of every other staff, replacing the key there.
void WriteKeyOnOtherStaves(MeasureScoreElement* measure, const KeyScoreElement& key);
// After `meter` was written into `measure`: a copy into the measure of the
// same index of every other staff, replacing the time signature there.
void WriteMeterOnOtherStaves(MeasureScoreElement* measure, const MeterScoreElement& meter);

// After the key or time signature of `measure` was erased: the key or
// time signature of the measure of the same index of every other staff
// goes too (the keys before rule again, as on the staff erased).
void EraseKeyOnOtherStaves(MeasureScoreElement* measure);
void EraseMeterOnOtherStaves(MeasureScoreElement* measure);

// The written key of a staff whose transposition is `chromatic` (MusicXML's
// chromatic transposition) for a concert key of `fifths`, within -7..7.
int WrittenFifths(int concertFifths, int chromatic);
// The concert key of a written key on such a staff.
int ConcertFifths(int writtenFifths, int chromatic);
