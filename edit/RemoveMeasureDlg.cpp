/*
 * Hands the count chosen in the base dialog to RemoveMeasures, wrapped in RunStep so that the
 * whole removal is undone as one step.
 */
#include "edit/RemoveMeasureDlg.h"

#include "app/LanguageManager.h"
#include "edit/MeasureOperations.h"
#include "edit/ScoreHistory.h"

RemoveMeasureDlg::RemoveMeasureDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                   const wxSize& size, long style)
    : MeasureCountDlg(parent, id, title, pos, size, style, "RemoveMeasureDlg", 6034, 6033)
{
}

void RemoveMeasureDlg::Apply(int count)
{
    RunStep(CatalogueText("Steps", "RemoveMeasures"), [count] { RemoveMeasures(count); });
}
