#include "edit/RemoveMeasureDlg.h"

#include "edit/MeasureOperations.h"

RemoveMeasureDlg::RemoveMeasureDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                   const wxSize& size, long style)
    : MeasureCountDlg(parent, id, title, pos, size, style, "RemoveMeasureDlg", 6034, 6033)
{
}

void RemoveMeasureDlg::Apply(int count)
{
    RemoveMeasures(count);
}
