#include "render/MusicInformationRenderer.h"

#include <algorithm>

#include <wx/dc.h>

#include "model/DocumentScoreElement.h"
#include "model/MusicInformation.h"
#include "render/ScoreDocument.h"
#include "render/ScorePage.h"
#include "render/TextFont.h"

namespace {
const int kTitlePoints = 75;
const int kTitleRoom = 200;
const int kSubtitlePoints = 50;
const int kSubtitleRoom = 130;
const int kAuthorPoints = 40;
const int kAuthorRoom = 180;
// Between the composer and the poet when both share their line.
const int kAuthorGap = 40;

// The largest point size up to `points` at which the texts, side by side
// with `gap` between them, fit `width`; at least 1.
int FittingSize(wxDC& dc, int points, const wxString& first, const wxString& second, int gap, int width)
{
    auto widthAt = [&](int size) {
        const int a = first.empty() ? 0 : TextFont::GetTextExtent(dc, size, first).x;
        const int b = second.empty() ? 0 : TextFont::GetTextExtent(dc, size, second).x;
        return a + b + (a > 0 && b > 0 ? gap : 0);
    };
    int size = points;
    const int full = widthAt(size);
    if (full <= width || full <= 0)
        return size;
    // Text width grows about in proportion to the size: start there and
    // step down until it fits.
    size = std::max(1, static_cast<int>(static_cast<long long>(points) * width / full));
    while (size > 1 && widthAt(size) > width)
        --size;
    return size;
}
} // namespace

void MusicInformationRenderer::Draw(wxDC& dc)
{
    ScorePage* page = m_document.GetPage(1);
    if (!page)
        return;
    const MusicInformation* information = DocumentScoreElement::GetInstance()->GetMusicInformation();
    wxRect box = page->GetContentRect();
    if (!information->GetTitle().empty()) {
        // A title too long for the line shrinks until it fits; nothing else
        // of the title block moves.
        const int size = FittingSize(dc, kTitlePoints, information->GetTitle(), wxString(), 0, box.width);
        TextFont::DrawLabel(dc, size, information->GetTitle(), box, wxALIGN_CENTRE_HORIZONTAL);
        box.y += kTitleRoom;
        box.height -= kTitleRoom;
    }
    if (!information->GetSubtitle().empty()) {
        const int size = FittingSize(dc, kSubtitlePoints, information->GetSubtitle(), wxString(), 0, box.width);
        TextFont::DrawLabel(dc, size, information->GetSubtitle(), box, wxALIGN_CENTRE_HORIZONTAL);
        box.y += kSubtitleRoom;
        box.height -= kSubtitleRoom;
    }
    if (!information->GetComposer().empty() || !information->GetPoet().empty()) {
        const int size = FittingSize(dc, kAuthorPoints, information->GetComposer(), information->GetPoet(),
                                     kAuthorGap, box.width);
        TextFont::DrawLabel(dc, size, information->GetPoet(), box, wxALIGN_RIGHT);
        TextFont::DrawLabel(dc, size, information->GetComposer(), box, 0);
        box.y += kAuthorRoom;
        box.height -= kAuthorRoom;
    }
    page->SetContentRect(box);
}
