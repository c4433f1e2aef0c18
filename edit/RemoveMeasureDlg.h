// Removes the chosen number of measures from the end of the staff (asking
// first when they hold music; see RemoveMeasures).
#pragma once

#include "edit/MeasureCountDlg.h"

class RemoveMeasureDlg : public MeasureCountDlg {
public:
    RemoveMeasureDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                     long style);

protected:
    void Apply(int count) override;
};
