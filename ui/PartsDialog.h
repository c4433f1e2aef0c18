// Edit > Parts: the parts of the open score added, removed, reordered,
// renamed and given another instrument. The dialog edits a plan
// (edit/PartEdits.h); the frame applies it as one step. Removing a part
// that holds music asks first; the last part cannot be removed.
#pragma once

#include <vector>

#include <wx/dialog.h>

#include "edit/PartEdits.h"

class PartListPanel;

class PartsDialog : public wxDialog {
public:
    PartsDialog(wxWindow* parent, const DocumentScoreElement* score);

    const std::vector<PartPlan>& GetPlan() const;
    PartListPanel* GetPartList() const { return m_parts; }

    bool TransferDataFromWindow() override;

private:
    bool CanRemove(int index);

    const DocumentScoreElement* m_score;
    PartListPanel* m_parts;
};
