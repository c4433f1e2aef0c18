/*
 * A virtual list that shows the labels matching a search text. Filter records the places of the
 * matching labels in m_shown, the control asks OnGetItemText for the text of each visible row, and
 * GetChoice turns the selected row back into a place among all labels. Rows and label places
 * therefore differ as soon as a filter is active.
 */
#include "musicxml/PartList.h"

PartList::PartList(wxWindow* parent, wxWindowID id, const wxSize& size)
    : wxListCtrl(parent, id, wxDefaultPosition, size,
                 wxLC_REPORT | wxLC_VIRTUAL | wxLC_NO_HEADER | wxLC_SINGLE_SEL | wxBORDER_SUNKEN, wxDefaultValidator,
                 "m_pListPart")
{
    AppendColumn(wxString(), wxLIST_FORMAT_LEFT, size.GetWidth() - 24);
}

void PartList::SetLabels(const std::vector<wxString>& labels)
{
    m_labels = labels;
    // m_folded must keep one entry for each label, in the same order, because Filter tests
    // m_folded[i] on behalf of m_labels[i].
    m_folded.clear();
    m_folded.reserve(labels.size());
    for (const wxString& label : labels)
        m_folded.push_back(label.Lower());
    Filter(wxString());
}

void PartList::Filter(const wxString& text)
{
    // With the labels "Flute", "Oboe" and "Oboe d'amore", the text " OB " folds to "ob" and
    // m_shown becomes {1, 2}. Row 0 is then selected, and GetChoice returns 1.
    const wxString folded = text.Lower().Strip(wxString::both);
    m_shown.clear();
    for (size_t i = 0; i < m_labels.size(); ++i)
        if (folded.empty() || m_folded[i].Find(folded) != wxNOT_FOUND)
            m_shown.push_back(static_cast<int>(i));
    SetItemCount(static_cast<long>(m_shown.size()));
    Refresh();
    if (!m_shown.empty())
        SelectRow(0);
}

void PartList::SelectRow(long row)
{
    if (row < 0 || row >= GetShownCount())
        return;
    SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    EnsureVisible(row);
}

int PartList::GetChoice() const
{
    const long row = GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    return row >= 0 && row < GetShownCount() ? m_shown[static_cast<size_t>(row)] : -1;
}

wxString PartList::OnGetItemText(long item, long /*column*/) const
{
    return item >= 0 && item < GetShownCount() ? m_labels[static_cast<size_t>(m_shown[static_cast<size_t>(item)])]
                                               : wxString();
}
