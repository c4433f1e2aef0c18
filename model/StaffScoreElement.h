// One staff (one part); its children are measures.
#pragma once

#include <wx/string.h>

#include "model/CompositeScoreElement.h"
#include "model/Recorded.h"

class StaffScoreElement : public CompositeScoreElement {
public:
    StaffScoreElement();

    void Accept(ScoreElementVisitor& visitor) override;

    // MusicXML divisions per quarter, as imported and exported (24 for a
    // new score); the editing rules count a quarter as 16 regardless.
    int GetDivisions() const { return m_divisions; }
    void SetDivisions(int divisions) { m_divisions.Set(divisions); }
    // The part's name (MusicXML's part-name); empty for a new score.
    const wxString& GetPartName() const { return m_partName; }
    void SetPartName(const wxString& partName) { m_partName.Set(partName); }

private:
    Recorded<int> m_divisions;
    Recorded<wxString> m_partName;
};
