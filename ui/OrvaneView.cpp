#include "ui/OrvaneView.h"

#include <wx/dc.h>

#include "app/LanguageManager.h"
#include "app/OrvaneApp.h"
#include "ui/OrvaneCanvas.h"
#include "ui/OrvaneFrame.h"
#include "ui/Recovery.h"
#include "ui/ViewDrawing.h"

wxIMPLEMENT_DYNAMIC_CLASS(OrvaneView, wxView);

OrvaneView::~OrvaneView()
{
    Unlink();
}

void OrvaneView::Unlink()
{
    if (!m_frame || !m_frame->GetCanvas() || m_frame->GetCanvas()->GetView() != this)
        return;
    m_frame->GetCanvas()->ClearView();
    // No document's name stays in the title.
    m_frame->SetTitle(LanguageManager::GetInstance()->GetText("Orvane", "Title"));
}

bool OrvaneView::OnCreate(wxDocument* /*doc*/, long /*flags*/)
{
    m_frame = OrvaneApp::GetInstance()->GetFrame();
    SetFrame(m_frame);
    if (m_frame && m_frame->GetCanvas()) {
        m_frame->GetCanvas()->SetView(this);
        m_frame->GetCanvas()->Scroll(0, 0);
    }
    Activate(true);
    m_scoreDocument = ViewDrawing::GetScoreDocument();
    return true;
}

void OrvaneView::OnDraw(wxDC* dc)
{
    if (dc->GetMapMode() != wxMM_LOMETRIC)
        dc->SetMapMode(wxMM_LOMETRIC);
    const double scale = OrvaneCanvas::GetZoomScale(m_frame);
    dc->SetUserScale(scale, scale);
    // A drawing pass rebuilds the pages, so the flag is set after nearly
    // every pass; the scroll area is checked after every one, which also
    // covers a zoom change and a pass that kept its pages. The canvas only
    // touches its scrollbars when their size changes.
    ViewDrawing::Draw(m_scoreDocument, *dc);
    if (m_frame && m_frame->GetCanvas())
        m_frame->GetCanvas()->UpdateScrollbars();
}

void OrvaneView::OnUpdate(wxView* /*sender*/, wxObject* /*hint*/)
{
    // Every edit ends by updating the views.
    NoteRecoveryStep();
    if (!m_frame)
        return;
    m_frame->Refresh(true);
    if (OrvaneCanvas* canvas = m_frame->GetCanvas()) {
        // The canvas's own refresh first: it drops the picture kept for
        // scrolling, so the paint at once draws (and lays out) anew.
        canvas->Refresh(true);
        canvas->Update();
        canvas->Refresh(true);
    }
}

void OrvaneView::OnChangeFilename()
{
    if (!m_frame)
        return;
    wxDocManager* manager = GetDocumentManager();
    wxDocument* current = manager ? manager->GetCurrentDocument() : nullptr;
    if (!current)
        current = GetDocument();
    const wxString name = current ? current->GetUserReadableName() : wxString();
    // A score with changes not saved is marked before its name.
    const wxString mark = current && current->IsModified() ? "*" : "";
    m_frame->SetTitle(mark + name + " - " + LanguageManager::GetInstance()->GetText("Orvane", "Title"));
}

bool OrvaneView::OnClose(bool deleteWindow)
{
    if (GetDocument() && !GetDocument()->Close())
        return false;
    Unlink();
    m_frame = nullptr;
    SetFrame(nullptr);
    Activate(false);
    return wxView::OnClose(deleteWindow);
}

wxSize OrvaneView::GetScoreVirtualSize() const
{
    return ViewDrawing::GetVirtualSize(m_scoreDocument);
}

wxSize OrvaneView::GetScorePagePitch() const
{
    return ViewDrawing::GetPagePitch(m_scoreDocument);
}

void OrvaneView::SetPagesAcross(int pages)
{
    ViewDrawing::SetPagesAcross(m_scoreDocument, pages);
}

int OrvaneView::GetPagesAcross() const
{
    return ViewDrawing::GetPagesAcross(m_scoreDocument);
}

wxRealPoint OrvaneView::FollowPage(const wxRealPoint& point, int across) const
{
    return ViewDrawing::FollowPage(m_scoreDocument, point, across);
}
