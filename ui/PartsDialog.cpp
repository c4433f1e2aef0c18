/*
 * Wraps a PartListPanel in a modal-style dialog that edits a plan of the score's parts and leaves
 * the score itself alone. The constructor fills the panel from the score and hooks CanRemove into
 * its removal step. On OK, TransferDataFromWindow checks the plan, and the caller then reads it
 * through GetPlan.
 */
#include "ui/PartsDialog.h"

#include <algorithm>

#include <wx/sizer.h>

#include "app/LanguageManager.h"
#include "app/MessageBox.h"
#include "edit/DialogButtons.h"
#include "edit/InstrumentList.h"
#include "model/DocumentScoreElement.h"
#include "model/NewScore.h"
#include "model/ScoreParts.h"
#include "musicxml/CatalogueMessage.h"
#include "ui/PartListPanel.h"

PartsDialog::PartsDialog(wxWindow* parent, const DocumentScoreElement* score)
    : wxDialog(parent, wxID_ANY, CatalogueText("PartsDialog", "Title"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER, "dialog"),
      m_score(score)
{
    m_parts = new PartListPanel(this, InstrumentList::GetInstance()->GetInstruments());
    m_parts->SetParts(CurrentPlan(score));
    m_parts->SetCanRemove([this](int index) { return CanRemove(index); });
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(m_parts, 1, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 12);
    AddOkCancelRow(this, column, "m_pApplyButton");
    SetSizerAndFit(column);
    Centre();
}

// Refers to the panel's own vector, so it must be read or copied before the dialog is destroyed.
const std::vector<PartPlan>& PartsDialog::GetPlan() const
{
    return m_parts->GetParts();
}

bool PartsDialog::CanRemove(int index)
{
    const std::vector<PartPlan>& parts = m_parts->GetParts();
    const wxString caption = CatalogueText("PartsDialog", "Title");
    if (parts.size() <= 1) {
        ShowMessageBox(CatalogueText("PartsDialog", "LastPart"), caption, wxOK | wxICON_INFORMATION, this);
        return false;
    }
    const PartPlan& part = parts[index];
    if (part.from < 0)
        return true;
    // The part is looked up by `from`, its place in the score, not by its row, since rows may have
    // been reordered: a plan in row 0 with `from` 2 is checked against the score's third part.
    const auto scoreParts = PartsOf(m_score);
    if (part.from >= static_cast<int>(scoreParts.size()) || !HoldsMusic(scoreParts[part.from]))
        return true;
    // No is the default button, so pressing Enter keeps the music.
    return ShowMessageBox(CatalogueMessage("PartsDialog", "RemoveMusic", {part.name}), caption,
                          wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION, this)
           == wxYES;
}

// wxDialog calls this on OK and stays open when it returns false, so the user can correct the
// plan.
bool PartsDialog::TransferDataFromWindow()
{
    const wxString caption = CatalogueText("PartsDialog", "Title");
    // CanRemove keeps the last part, but the panel may have been given an empty plan from the
    // start.
    if (m_parts->GetParts().empty()) {
        ShowMessageBox(CatalogueText("PartsDialog", "LastPart"), caption, wxOK | wxICON_INFORMATION, this);
        return false;
    }
    const wxString refusal = m_parts->Refusal("PartsDialog");
    if (!refusal.empty()) {
        ShowMessageBox(refusal, caption, wxOK | wxICON_INFORMATION, this);
        return false;
    }
    return true;
}
