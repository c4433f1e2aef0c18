/*
 * Runs AddMeasures as one step labelled from the catalogue, with the count captured by value, so
 * the step holds its own copy of the number.
 */
#include "edit/AddMeasureDlg.h"

#include "app/LanguageManager.h"
#include "edit/MeasureOperations.h"
#include "edit/ScoreHistory.h"

AddMeasureDlg::AddMeasureDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                             const wxSize& size, long style)
    : MeasureCountDlg(parent, id, title, pos, size, style, "AddMeasureDlg", 6001, 6002)
{
}

void AddMeasureDlg::Apply(int count)
{
    RunStep(CatalogueText("Steps", "AddMeasures"), [count] { AddMeasures(count); });
}
