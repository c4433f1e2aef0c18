// One staff of a part; its children are measures. The score root holds
// one per staff, in score order (model/PartInfo.h).
#pragma once

#include <wx/string.h>

#include "model/CompositeScoreElement.h"
#include "model/PartInfo.h"
#include "model/Recorded.h"

class StaffScoreElement : public CompositeScoreElement {
public:
    StaffScoreElement();

    void Accept(ScoreElementVisitor& visitor) override;

    // MusicXML divisions per quarter, as imported and exported (24 for a
    // new score); the editing rules count a quarter as 16 regardless.
    int GetDivisions() const { return m_divisions; }
    void SetDivisions(int divisions) { m_divisions.Set(divisions, this); }
    // The part's name (MusicXML's part-name); empty for a new score.
    const wxString& GetPartName() const { return m_part.Get().name; }
    void SetPartName(const wxString& partName);
    // The part the staff belongs to, its number in it, the part's groups and
    // transposition.
    const PartInfo& GetPartInfo() const { return m_part; }
    void SetPartInfo(const PartInfo& part) { m_part.Set(part, this); }

private:
    Recorded<int> m_divisions;
    Recorded<PartInfo> m_part;
};
