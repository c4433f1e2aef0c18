/*
 * Shows the score's layout settings in a dialog and writes them back when the user accepts. The
 * constructor builds the controls, then copies the values of m_layout into them; from there on the
 * controls alone hold the edits. OnOk copies them to the layout and saves it, while cancelling or
 * closing leaves the layout as it was. The measures spin can be used only while fixed breaks are
 * chosen, which both the constructor and OnBreaks see to.
 */
#include "render/LayoutEditDlg.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/icon.h>
#include <wx/radiobut.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

#include "app/LanguageManager.h"
#include "render/ScoreLayout.h"
#include "render/StaffSize.h"

// Both radio buttons lead to one handler, so a switch in either direction updates the measures
// spin.
wxBEGIN_EVENT_TABLE(LayoutEditDlg, wxDialog)
    EVT_BUTTON(wxID_OK, LayoutEditDlg::OnOk)
    EVT_BUTTON(wxID_CANCEL, LayoutEditDlg::OnCancel)
    EVT_CLOSE(LayoutEditDlg::OnClose)
    EVT_RADIOBUTTON(LayoutEditDlg::ID_AUTOMATIC_RADIO, LayoutEditDlg::OnBreaks)
    EVT_RADIOBUTTON(LayoutEditDlg::ID_FIXED_RADIO, LayoutEditDlg::OnBreaks)
wxEND_EVENT_TABLE()

namespace {
const int kGap = 5;
}

// The layout may be null: the controls then keep their starting values and OK only ends the
// dialog. The tab key follows the order in which the controls are created, not their order in the
// sizer, so moving a creation line changes keyboard navigation.
LayoutEditDlg::LayoutEditDlg(wxWindow* parent, ScoreLayout* layout, wxWindowID id, const wxString& title,
                             const wxPoint& pos, const wxSize& size, long style, const wxString& name)
    : wxDialog(parent, id, title, pos, size, style, name), m_layout(layout)
{
    // The controls stand as in the original arrangement (the line space
    // above the measures, OK left of Cancel), but GTK's spin controls need
    // more room than a fixed 80 x 22, so sizers place them.
    auto* measureLabel = new wxStaticText(this, ID_MEASURE_LABEL, CatalogueText("LayoutEditDlg", "lblMeasure"),
                                          wxDefaultPosition, wxDefaultSize, 0, "lblMeasure");
    auto* spaceLabel = new wxStaticText(this, ID_SPACE_LABEL, CatalogueText("LayoutEditDlg", "lblSpace"),
                                        wxDefaultPosition, wxDefaultSize, 0, "lblSpace");
    m_pMeasuresSpin = new wxSpinCtrl(this, ID_MEASURES_SPIN, "1", wxDefaultPosition, wxDefaultSize,
                                     wxSP_ARROW_KEYS, 1, 6, 0, "wxSpinCtrl");
    m_pLineSpaceSpin = new wxSpinCtrl(this, ID_LINE_SPACE_SPIN, "1", wxDefaultPosition, wxDefaultSize,
                                      wxSP_ARROW_KEYS, 20, 100, 0, "wxSpinCtrl");
    // wxRB_GROUP starts a new group, and the next radio button, created without the flag, joins
    // it. That makes the two exclude each other, so keep them adjacent and in this order.
    m_pAutomatic = new wxRadioButton(this, ID_AUTOMATIC_RADIO, CatalogueText("LayoutEditDlg", "BreaksAutomatic"),
                                     wxDefaultPosition, wxDefaultSize, wxRB_GROUP, wxDefaultValidator, "automatic");
    m_pFixed = new wxRadioButton(this, ID_FIXED_RADIO, CatalogueText("LayoutEditDlg", "BreaksFixed"),
                                 wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "fixed");
    auto* staffLabel = new wxStaticText(this, ID_STAFF_SIZE_LABEL, CatalogueText("LayoutEditDlg", "lblStaffSize"),
                                        wxDefaultPosition, wxDefaultSize, 0, "lblStaffSize");
    // The layout holds the staff size in whole tenths while the spin shows units, hence the
    // divisions by 10.0: 65 tenths appear as 6.5. The arrows move by 0.5, but any tenth can be
    // typed.
    m_pStaffSizeSpin = new wxSpinCtrlDouble(this, ID_STAFF_SIZE_SPIN, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                            wxSP_ARROW_KEYS, StaffSize::kMinimum / 10.0, StaffSize::kMaximum / 10.0,
                                            StaffSize::kDefault / 10.0, 0.5, "staffSize");
    m_pStaffSizeSpin->SetDigits(1);
    auto* numbersLabel = new wxStaticText(this, ID_BAR_NUMBERS_LABEL, CatalogueText("LayoutEditDlg", "lblBarNumbers"),
                                          wxDefaultPosition, wxDefaultSize, 0, "lblBarNumbers");
    m_pBarNumbersSpin = new wxSpinCtrl(this, ID_BAR_NUMBERS_SPIN, "0", wxDefaultPosition, wxDefaultSize,
                                       wxSP_ARROW_KEYS, 0, 100, 0, "m_pBarNumbersSpin");
    auto* multiRestsLabel = new wxStaticText(this, ID_MULTI_RESTS_LABEL, CatalogueText("LayoutEditDlg", "lblMultiRests"),
                                             wxDefaultPosition, wxDefaultSize, 0, "lblMultiRests");
    // In the order of ScoreLayout::MultiRests.
    const wxString multiRests[] = {CatalogueText("LayoutEditDlg", "MultiRestsParts"),
                                   CatalogueText("LayoutEditDlg", "MultiRestsAlways"),
                                   CatalogueText("LayoutEditDlg", "MultiRestsNever")};
    m_pMultiRestsChoice = new wxChoice(this, ID_MULTI_RESTS_CHOICE, wxDefaultPosition, wxDefaultSize, 3, multiRests, 0,
                                       wxDefaultValidator, "m_pMultiRestsChoice");
    // A new wxChoice has nothing selected; this gives it an entry even when there is no layout to
    // read.
    m_pMultiRestsChoice->SetSelection(0);
    auto* cancel = new wxButton(this, wxID_CANCEL, CatalogueText("Common", "Cancel"), wxDefaultPosition,
                                wxDefaultSize, 0, wxDefaultValidator, "Cancel");
    auto* ok = new wxButton(this, wxID_OK, CatalogueText("Common", "OK"), wxDefaultPosition, wxDefaultSize, 0,
                            wxDefaultValidator, "OK");
    // Makes Enter press OK.
    ok->SetDefault();

    // Labels and radio buttons have no bottom border, but the fields have one on all sides. A
    // label thus stands 5 above its field, and the next label 10 below that field, which keeps the
    // pairs visibly together.
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(spaceLabel, 0, wxLEFT | wxRIGHT | wxTOP, kGap);
    column->Add(m_pLineSpaceSpin, 0, wxALL, kGap);
    column->Add(m_pAutomatic, 0, wxLEFT | wxRIGHT | wxTOP, kGap);
    column->Add(m_pFixed, 0, wxLEFT | wxRIGHT | wxTOP, kGap);
    column->Add(measureLabel, 0, wxLEFT | wxRIGHT | wxTOP, kGap);
    column->Add(m_pMeasuresSpin, 0, wxALL, kGap);
    column->Add(staffLabel, 0, wxLEFT | wxRIGHT | wxTOP, kGap);
    column->Add(m_pStaffSizeSpin, 0, wxALL, kGap);
    column->Add(numbersLabel, 0, wxLEFT | wxRIGHT | wxTOP, kGap);
    column->Add(m_pBarNumbersSpin, 0, wxALL, kGap);
    column->Add(multiRestsLabel, 0, wxLEFT | wxRIGHT | wxTOP, kGap);
    column->Add(m_pMultiRestsChoice, 0, wxALL, kGap);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(ok, 0, wxALL, kGap);
    buttons->Add(cancel, 0, wxALL, kGap);
    column->Add(buttons, 0, wxALIGN_CENTRE_HORIZONTAL | wxTOP, kGap);
    // The dialog now owns the column, and the column owns the button row nested in it, so neither
    // is deleted by hand.
    SetSizer(column);

    // Replaces the title passed to the constructor with the catalogue's.
    SetTitle(CatalogueText("LayoutEditDlg", "Title"));
    column->SetSizeHints(this); // the size its controls need
    // Must follow the sizing above, because centring uses the final size. It also overrides the
    // position passed in.
    Centre(wxBOTH);
    SetIcon(wxNullIcon);

    if (m_layout) {
        m_pMeasuresSpin->SetValue(wxString::Format("%d", m_layout->GetMeasuresPerLine()));
        m_pLineSpaceSpin->SetValue(wxString::Format("%d", m_layout->GetLineSpace()));
        (m_layout->GetAutomaticBreaks() ? m_pAutomatic : m_pFixed)->SetValue(true);
        m_pStaffSizeSpin->SetValue(m_layout->GetStaffSize() / 10.0);
        m_pBarNumbersSpin->SetValue(m_layout->GetBarNumberInterval());
        m_pMultiRestsChoice->SetSelection(static_cast<int>(m_layout->GetMultiRests()));
    }
    // Setting a radio button from code sends no event, so OnBreaks has not run yet and the spin's
    // first state is set here.
    m_pMeasuresSpin->Enable(m_pFixed->GetValue());
}

void LayoutEditDlg::OnBreaks(wxCommandEvent& /*event*/)
{
    m_pMeasuresSpin->Enable(m_pFixed->GetValue());
}

// The controls are children of the dialog and wxWidgets destroys them with it, so there is nothing
// to delete.
LayoutEditDlg::~LayoutEditDlg() = default;

// Measures per line are stored even when automatic breaks are chosen and the spin is disabled, so
// the number is still there on a return to fixed breaks.
void LayoutEditDlg::OnOk(wxCommandEvent& /*event*/)
{
    if (m_layout) {
        m_layout->SetLineSpace(m_pLineSpaceSpin->GetValue());
        m_layout->SetMeasuresPerLine(m_pMeasuresSpin->GetValue());
        m_layout->SetAutomaticBreaks(m_pAutomatic->GetValue());
        // The spin keeps its value within its range, by tenths.
        int tenths = StaffSize::kDefault;
        // FromCDouble writes a decimal point in every locale, where a localized format could give
        // "6,5". One decimal matches the tenths being stored. If Parse refuses the text, the
        // layout keeps its staff size.
        if (StaffSize::Parse(wxString::FromCDouble(m_pStaffSizeSpin->GetValue(), 1), tenths))
            m_layout->SetStaffSize(tenths);
        m_layout->SetBarNumberInterval(m_pBarNumbersSpin->GetValue());
        const int multiRests = m_pMultiRestsChoice->GetSelection();
        // GetSelection gives -1 when nothing is selected; the check keeps that and anything above
        // Never out of the cast.
        if (multiRests >= 0 && multiRests <= static_cast<int>(ScoreLayout::MultiRests::Never))
            m_layout->SetMultiRests(static_cast<ScoreLayout::MultiRests>(multiRests));
        // Comes after all the setters so that the save includes every changed value.
        m_layout->Save();
    }
    EndModal(wxID_OK);
}

// Nothing has to be undone, since the edits so far exist only in the controls.
void LayoutEditDlg::OnCancel(wxCommandEvent& /*event*/)
{
    EndModal(wxID_CANCEL);
}

// EndModal is valid only during a modal run, so a dialog shown without one is hidden instead. The
// event is not skipped, so the default close handling does not run as well.
void LayoutEditDlg::OnClose(wxCloseEvent& /*event*/)
{
    // The command that shows the dialog deletes it after the modal run, so
    // closing only ends that run, as Cancel does.
    if (IsModal())
        EndModal(wxID_CANCEL);
    else
        Hide();
}
