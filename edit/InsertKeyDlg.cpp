/*
 * Keeps three read-only combo boxes that describe one key in step, and turns them into a signed
 * count of fifths when OK is accepted. OnTone, OnSharps and OnFlats treat the box the user changed
 * as the source and rewrite the other two, while ShowKey sets them together from a stored value.
 * After each of these at most one of the two counts is above zero, which OnOk relies on when it
 * derives m_fifths. Names and counts are linked by position in KEY_NAMES, so that table and the
 * index arithmetic have to change together.
 */
#include "edit/InsertKeyDlg.h"

#include <wx/arrstr.h>
#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include "app/LanguageManager.h"
#include "app/MessageBox.h"
#include "edit/DialogButtons.h"

namespace {

// Entry n (0..7) is the major key with n sharps, entry 7 + n (1..7) the one
// with n flats.
const char* const KEY_NAMES[] = {"C",      "G",      "D",      "A",      "E",      "B",      "F_Sharp", "C_Sharp",
                                 "F",      "B_Flat", "E_Flat", "A_Flat", "D_Flat", "G_Flat", "C_Flat"};
constexpr int MAX_ACCIDENTALS = 7;

// Entry n of the list is the text of n, so a selection index in the sharps or flats box is also
// its count.
wxArrayString Counts()
{
    wxArrayString counts;
    for (int n = 0; n <= MAX_ACCIDENTALS; ++n)
        counts.Add(wxString::Format("%d", n));
    return counts;
}

// The number a count combo shows (0 when it shows none).
int CountOf(const wxComboBox* combo)
{
    long value = 0;
    // A text that does not parse and a number outside 0..7 both count as 0, so callers can use the
    // result as an index without checking it.
    if (!combo->GetValue().ToLong(&value) || value < 0 || value > MAX_ACCIDENTALS)
        return 0;
    return static_cast<int>(value);
}

} // namespace

InsertKeyDlg::InsertKeyDlg(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, wxString(), pos, size, style, "dialog"), m_fifths(0)
{
    SetTitle(CatalogueText("InsertKeyDlg", "Title"));
    wxArrayString names;
    for (const char* key : KEY_NAMES)
        names.Add(CatalogueText("InsertKeyDlg", key));
    const wxArrayString counts = Counts();

    auto* grid = new wxFlexGridSizer(2, 8, 12);
    m_pKeyLbl = new wxStaticText(this, 6008, CatalogueText("InsertKeyDlg", "Tone"), wxDefaultPosition,
                                 wxDefaultSize, 0, "m_pKeyLbl");
    m_pTuneCombo = new wxComboBox(this, 6009, names[0], wxDefaultPosition, wxDefaultSize, names, wxCB_READONLY,
                                  wxDefaultValidator, "m_pTuneCombo");
    grid->Add(m_pKeyLbl, 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_pTuneCombo, 0, wxEXPAND);
    m_staticLine = new wxStaticLine(this, 6018, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL, "staticLine");
    m_pSharpLbl = new wxStaticText(this, 6010, CatalogueText("InsertKeyDlg", "Sharps"), wxDefaultPosition,
                                   wxDefaultSize, 0, "m_pSharpLbl");
    m_pSharpCombo = new wxComboBox(this, 6011, counts[0], wxDefaultPosition, wxDefaultSize, counts, wxCB_READONLY,
                                   wxDefaultValidator, "m_pSharpCombo");
    m_pFlatLbl = new wxStaticText(this, 6012, CatalogueText("InsertKeyDlg", "Flats"), wxDefaultPosition,
                                  wxDefaultSize, 0, "m_pFlatLbl");
    m_pFlatCombo = new wxComboBox(this, 6013, counts[0], wxDefaultPosition, wxDefaultSize, counts, wxCB_READONLY,
                                  wxDefaultValidator, "m_pFlatCombo");
    auto* counters = new wxFlexGridSizer(2, 8, 12);
    counters->Add(m_pSharpLbl, 0, wxALIGN_CENTER_VERTICAL);
    counters->Add(m_pSharpCombo);
    counters->Add(m_pFlatLbl, 0, wxALIGN_CENTER_VERTICAL);
    counters->Add(m_pFlatCombo);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(grid, 0, wxLEFT | wxRIGHT | wxTOP, 12);
    column->Add(m_staticLine, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 12);
    column->Add(counters, 0, wxLEFT | wxRIGHT | wxTOP, 12);
    AddOkCancelRow(this, column, "m_pInsertButton");
    SetSizerAndFit(column);
    Centre();

    m_pTuneCombo->SetSelection(0);
    m_pSharpCombo->SetSelection(0);
    m_pFlatCombo->SetSelection(0);
    // These handlers are bound by window id, so the ids here must match those given to the combo
    // boxes above. SetSelection sends no event, so handlers that update the other boxes do not
    // trigger one another.
    Bind(wxEVT_COMBOBOX, &InsertKeyDlg::OnTone, this, 6009);
    Bind(wxEVT_COMBOBOX, &InsertKeyDlg::OnSharps, this, 6011);
    Bind(wxEVT_COMBOBOX, &InsertKeyDlg::OnFlats, this, 6013);
    Bind(wxEVT_BUTTON, &InsertKeyDlg::OnOk, this, wxID_OK);
}

void InsertKeyDlg::ShowKey(int fifths)
{
    if (fifths < -MAX_ACCIDENTALS || fifths > MAX_ACCIDENTALS)
        return;
    m_pSharpCombo->SetSelection(fifths > 0 ? fifths : 0);
    m_pFlatCombo->SetSelection(fifths < 0 ? -fifths : 0);
    // Flat keys follow the eight sharp-side entries: for fifths = -3 the index is 7 + 3 = 10,
    // E_Flat, while fifths = 2 selects entry 2, D.
    m_pTuneCombo->SetSelection(fifths >= 0 ? fifths : MAX_ACCIDENTALS - fifths);
}

void InsertKeyDlg::OnTone(wxCommandEvent& /*event*/)
{
    const int entry = m_pTuneCombo->GetSelection();
    if (entry < 0)
        return;
    if (entry <= MAX_ACCIDENTALS) {
        m_pSharpCombo->SetSelection(entry);
        m_pFlatCombo->SetSelection(0);
    } else {
        // Undoes the offset of the flat entries: entry 9, B_Flat, gives 9 - 7 = 2 flats.
        m_pFlatCombo->SetSelection(entry - MAX_ACCIDENTALS);
        m_pSharpCombo->SetSelection(0);
    }
}

void InsertKeyDlg::OnSharps(wxCommandEvent& /*event*/)
{
    m_pFlatCombo->SetSelection(0);
    m_pTuneCombo->SetSelection(CountOf(m_pSharpCombo));
}

void InsertKeyDlg::OnFlats(wxCommandEvent& /*event*/)
{
    const int flats = CountOf(m_pFlatCombo);
    m_pSharpCombo->SetSelection(0);
    // No flats has to map to entry 0, C, because 7 + 0 would select C_Sharp.
    m_pTuneCombo->SetSelection(flats == 0 ? 0 : MAX_ACCIDENTALS + flats);
}

void InsertKeyDlg::OnOk(wxCommandEvent& /*event*/)
{
    const int sharps = CountOf(m_pSharpCombo);
    const int flats = CountOf(m_pFlatCombo);
    if (sharps == 0 && flats == 0) {
        // C major has no signature to write: say so and stay open.
        ShowMessageBox(CatalogueText("InsertKeyDlg", "NoAccidentals"), GetTitle(), wxOK | wxICON_WARNING, this);
        m_pTuneCombo->SetFocus();
        return;
    }
    // The handlers leave at most one count above zero, so the sign can be taken from whichever is
    // set: 3 flats give -3.
    m_fifths = sharps > 0 ? sharps : -flats;
    EndModal(wxID_OK);
}
