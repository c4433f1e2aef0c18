// One measure of a staff; its children are the musical content in reading
// order. The clef, key and time signature in force are asked of the tree
// (model/SignaturesInForce.h).
#pragma once

#include <wx/string.h>

#include "model/CompositeScoreElement.h"
#include "model/ChordSymbol.h"
#include "model/MeasureSide.h"
#include "model/Recorded.h"

class MeasureScoreElement : public CompositeScoreElement {
public:
    MeasureScoreElement();

    void Accept(ScoreElementVisitor& visitor) override;

    // 1: the export writes a left barline.
    int GetBarline() const { return m_barline; }
    void SetBarline(int barline) { m_barline.Set(barline, this); }

    // The barlines, repeats and endings at the measure's two sides.
    const MeasureSide& GetLeft() const { return m_left; }
    const MeasureSide& GetRight() const { return m_right; }
    // Edits change a side as a whole, recorded for undo.
    void SetLeft(const MeasureSide& side) { m_left.Set(side, this); }
    void SetRight(const MeasureSide& side) { m_right.Set(side, this); }
    // Direct access for building a score (import, tests), never recorded.
    MeasureSide& BuildLeft()
    {
        ScoreRevision::Touched(this);
        return m_left.Unrecorded();
    }
    MeasureSide& BuildRight()
    {
        ScoreRevision::Touched(this);
        return m_right.Unrecorded();
    }

    // A measure that does not count in the numbering (a pickup, the second
    // half of a measure split by a repeat): MusicXML's implicit="yes".
    bool IsImplicit() const { return m_implicit; }
    void SetImplicit(bool implicit) { m_implicit.Set(implicit, this); }
    // The number the file gave the measure; empty for a measure the editor
    // made, which takes the number after the one before it.
    const wxString& GetNumber() const { return m_number; }
    void SetNumber(const wxString& number) { m_number.Set(number, this); }

    // Its chord symbols, in onset order (model/ChordSymbol.h).
    const ChordSymbols& GetChordSymbols() const { return m_chordSymbols; }
    void SetChordSymbols(const ChordSymbols& symbols) { m_chordSymbols.Set(symbols, this); }

    // The revision of its content (model/ScoreRevision.h): a new number
    // whenever anything in it changes.
    std::uint64_t GetRevision() const { return m_revision; }
    void TakeRevision(std::uint64_t revision) { m_revision = revision; }

    // The measures a file's `<multiple-rest>` says a multi-measure rest
    // starting here covers; 0 when it says none. Kept to be written back,
    // and the drawing starts a run of rests here and ends it after them.
    int GetMultipleRest() const { return m_multipleRest; }
    void SetMultipleRest(int measures) { m_multipleRest.Set(measures > 0 ? measures : 0); }

private:
    std::uint64_t m_revision;
    Recorded<int> m_barline;
    Recorded<MeasureSide> m_left;
    Recorded<MeasureSide> m_right;
    Recorded<bool> m_implicit = false;
    Recorded<wxString> m_number;
    Recorded<ChordSymbols> m_chordSymbols;
    Recorded<int> m_multipleRest = 0;
};
