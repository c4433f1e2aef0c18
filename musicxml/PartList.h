// The chooser's list when a file offers more choices than a drop-down list
// can take (GTK's rebuilds its whole menu for every entry, so thousands take
// minutes): a virtual list, which asks for the labels it shows and so fills
// at once, narrowed by the words typed in a search field above it.
#pragma once

#include <vector>

#include <wx/listctrl.h>

class PartList : public wxListCtrl {
public:
    PartList(wxWindow* parent, wxWindowID id, const wxSize& size);

    // Offers every label; the first is selected.
    void SetLabels(const std::vector<wxString>& labels);
    // Shows only the labels holding `text` (letter case aside; all for an
    // empty text) and selects the first of them.
    void Filter(const wxString& text);
    // The chosen label's place among all labels (0 for the first), or -1
    // when nothing is shown or selected.
    int GetChoice() const;
    // Selects the shown entry at `row`.
    void SelectRow(long row);
    long GetShownCount() const { return static_cast<long>(m_shown.size()); }

private:
    wxString OnGetItemText(long item, long column) const override;

    std::vector<wxString> m_labels;
    std::vector<wxString> m_folded; // the labels in lower case, for the search
    std::vector<int> m_shown;       // places of the labels shown, in order
};
