#pragma once
#include <wx/docview.h>

class OrvaneFrame;
class ScoreDocument;

// Links the main window and its canvas to the current document and draws
// the score at the window's zoom.
class OrvaneView : public wxView
{
public:
    OrvaneView() = default;
    ~OrvaneView() override;

    bool OnCreate(wxDocument* doc, long flags) override;
    void OnDraw(wxDC* dc) override;
    void OnUpdate(wxView* sender, wxObject* hint = nullptr) override;
    void OnChangeFilename() override;
    bool OnClose(bool deleteWindow = true) override;

    OrvaneFrame* GetMainFrame() const { return m_frame; }
    // Width and height of all pages in score units.
    wxSize GetScoreVirtualSize() const;
    // From a page to the next in a row and in a column, score units.
    wxSize GetScorePagePitch() const;
    // How many pages the next drawing sets side by side.
    void SetPagesAcross(int pages);
    int GetPagesAcross() const;
    // The score point at the same place of its page once `across` pages
    // stand to a row.
    wxRealPoint FollowPage(const wxRealPoint& point, int across) const;

private:
    void Unlink();

    ScoreDocument* m_scoreDocument = nullptr; // not owned
    OrvaneFrame* m_frame = nullptr;           // not owned

    wxDECLARE_DYNAMIC_CLASS(OrvaneView);
};
