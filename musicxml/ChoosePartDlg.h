// Asks which staff of a MusicXML file to import when it holds two or more
// (the score has a single staff). It offers the labels it is given, in file
// order, in a list that takes no typing. OK ends the dialog with wxID_OK;
// Cancel, Escape and the close box end it with wxID_CANCEL.
#pragma once

#include <vector>

#include <wx/dialog.h>

class PartList;
class wxChoice;
class wxListEvent;
class wxSearchCtrl;
class wxStaticText;

class ChoosePartDlg : public wxDialog {
public:
    ChoosePartDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                  long style);

    // Offers one entry per label, selects the first and sizes the dialog so
    // that every label shows whole. Past kLongestDropDown labels they are
    // offered in a searchable list instead of the drop-down list.
    void SetPartLabels(const std::vector<wxString>& labels);
    static constexpr size_t kLongestDropDown = 200;
    // Replaces the question above the list (it says what the file holds).
    void SetQuestion(const wxString& question);
    // The chosen part, 1 for the first entry.
    int GetSelectedPart() const;

    wxChoice* GetPartCombo() const { return m_pComboPart; }
    // The searchable list and its search field (null until more labels than
    // a drop-down list takes are set).
    PartList* GetPartList() const { return m_pListPart; }
    wxSearchCtrl* GetPartSearch() const { return m_pSearchPart; }

    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);

private:
    void OnSearch(wxCommandEvent& event);
    void OnActivated(wxListEvent& event);

    wxStaticText* m_pLblPart;
    wxChoice* m_pComboPart;
    wxSearchCtrl* m_pSearchPart = nullptr;
    PartList* m_pListPart = nullptr;

    wxDECLARE_EVENT_TABLE();
};
