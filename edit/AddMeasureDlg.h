// Adds the chosen number of empty measures at the end of the staff.
#pragma once

#include "edit/MeasureCountDlg.h"

class AddMeasureDlg : public MeasureCountDlg {
public:
    AddMeasureDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                  long style);

protected:
    void Apply(int count) override;
};
