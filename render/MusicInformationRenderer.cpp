#include "render/MusicInformationRenderer.h"

#include <wx/dc.h>

#include "model/DocumentScoreElement.h"
#include "model/MusicInformation.h"
#include "render/ScoreDocument.h"
#include "render/ScorePage.h"
#include "render/TextFont.h"

namespace {
const int kTitlePoints = 75;
const int kTitleRoom = 200;
const int kAuthorPoints = 40;
const int kAuthorRoom = 180;
} // namespace

void MusicInformationRenderer::Draw(wxDC& dc)
{
    ScorePage* page = m_document.GetPage(1);
    if (!page)
        return;
    const MusicInformation* information = DocumentScoreElement::GetInstance()->GetMusicInformation();
    wxRect box = page->GetContentRect();
    if (!information->GetTitle().empty()) {
        TextFont::DrawLabel(dc, kTitlePoints, information->GetTitle(), box, wxALIGN_CENTRE_HORIZONTAL);
        box.y += kTitleRoom;
        box.height -= kTitleRoom;
    }
    if (!information->GetComposer().empty() || !information->GetPoet().empty()) {
        TextFont::DrawLabel(dc, kAuthorPoints, information->GetPoet(), box, wxALIGN_RIGHT);
        TextFont::DrawLabel(dc, kAuthorPoints, information->GetComposer(), box, 0);
        box.y += kAuthorRoom;
        box.height -= kAuthorRoom;
    }
    page->SetContentRect(box);
}
