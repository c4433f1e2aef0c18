// One measure of a staff; its children are the musical content in reading
// order. The clef, key and time signature in force are asked of the tree
// (model/SignaturesInForce.h).
#pragma once

#include <wx/string.h>

#include "model/CompositeScoreElement.h"
#include "model/MeasureSide.h"

class MeasureScoreElement : public CompositeScoreElement {
public:
    MeasureScoreElement();

    void Accept(ScoreElementVisitor& visitor) override;

    // 1: the export writes a left barline.
    int GetBarline() const { return m_barline; }
    void SetBarline(int barline) { m_barline = barline; }

    // The barlines, repeats and endings at the measure's two sides.
    const MeasureSide& GetLeft() const { return m_left; }
    MeasureSide& GetLeft() { return m_left; }
    const MeasureSide& GetRight() const { return m_right; }
    MeasureSide& GetRight() { return m_right; }

    // A measure that does not count in the numbering (a pickup, the second
    // half of a measure split by a repeat): MusicXML's implicit="yes".
    bool IsImplicit() const { return m_implicit; }
    void SetImplicit(bool implicit) { m_implicit = implicit; }
    // The number the file gave the measure; empty for a measure the editor
    // made, which takes the number after the one before it.
    const wxString& GetNumber() const { return m_number; }
    void SetNumber(const wxString& number) { m_number = number; }

private:
    int m_barline;
    MeasureSide m_left;
    MeasureSide m_right;
    bool m_implicit = false;
    wxString m_number;
};
