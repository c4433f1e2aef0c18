#pragma once
#include <wx/dialog.h>

class MusicInformation;
class wxStaticText;
class wxTextCtrl;

// Edits the score's title block: title, subtitle, composer, poet, copyright
// and other information. OK stores the six texts exactly as typed.
class MusicInformationDlg : public wxDialog
{
public:
    MusicInformationDlg(wxWindow* parent, const MusicInformation* information, wxWindowID id,
                        const wxString& title, const wxPoint& pos, const wxSize& size, long style);

    wxTextCtrl* GetTitleEdit() const { return m_pTitleEdit; }
    wxTextCtrl* GetSubtitleEdit() const { return m_pSubtitleEdit; }
    wxTextCtrl* GetComposerEdit() const { return m_pComposerEdit; }
    wxTextCtrl* GetPoetEdit() const { return m_pPoetEdit; }
    wxTextCtrl* GetCopyrightEdit() const { return m_pCopyrightEdit; }
    wxTextCtrl* GetOtherInformationEdit() const { return m_pOtherInformationEdit; }

    // Whether OK stored a text that differs from what the record held.
    bool HasChanged() const { return m_changed; }

    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);

private:
    wxStaticText* m_pOtherInformationLbl;
    wxTextCtrl* m_pOtherInformationEdit;
    wxStaticText* m_pCopyrightLbl;
    wxTextCtrl* m_pCopyrightEdit;
    wxStaticText* m_pPoetLbl;
    wxTextCtrl* m_pPoetEdit;
    wxTextCtrl* m_pComposerEdit;
    wxStaticText* m_pComposerLbl;
    wxStaticText* m_pTitleLbl;
    wxTextCtrl* m_pTitleEdit;
    wxStaticText* m_pSubtitleLbl;
    wxTextCtrl* m_pSubtitleEdit;
    bool m_changed = false;

    wxDECLARE_EVENT_TABLE();
};
