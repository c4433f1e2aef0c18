// Chooses the key signature the key tool writes, by name or by its number
// of sharps or flats; the three choices are kept in step. OK on a key
// without sharps or flats says there is nothing to write and stays open.
#pragma once

#include <wx/dialog.h>

class wxComboBox;
class wxStaticLine;
class wxStaticText;

class InsertKeyDlg : public wxDialog {
public:
    InsertKeyDlg(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);

    // The chosen key as fifths: sharps positive, flats negative; 0 until an
    // accepted OK.
    int GetKey() const { return m_fifths; }
    // Opens on a key chosen before (fifths, -7..7).
    void ShowKey(int fifths);
    wxComboBox* GetToneCombo() const { return m_pTuneCombo; }
    wxComboBox* GetSharpCombo() const { return m_pSharpCombo; }
    wxComboBox* GetFlatCombo() const { return m_pFlatCombo; }

    // Selection handlers of the three combo boxes.
    void OnTone(wxCommandEvent& event);
    void OnSharps(wxCommandEvent& event);
    void OnFlats(wxCommandEvent& event);
    void OnOk(wxCommandEvent& event);

private:
    wxStaticText* m_pKeyLbl;
    wxComboBox* m_pTuneCombo;
    wxStaticLine* m_staticLine;
    wxStaticText* m_pSharpLbl;
    wxComboBox* m_pSharpCombo;
    wxStaticText* m_pFlatLbl;
    wxComboBox* m_pFlatCombo;
    int m_fifths;
};
