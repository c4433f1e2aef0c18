/*
 * Measures and draws text in one face, keeping the fonts it makes and a bounded number of measured
 * extents in one cache for the whole process. The face name is settled once, after the search for
 * the face, and the fonts are built from it. A label is measured as a block, placed in its box,
 * then drawn line by line through the same cache.
 */
#include "render/TextFont.h"

#include <map>
#include <utility>

#include <wx/arrstr.h>
#include <wx/dc.h>
#include <wx/filename.h>
#include <wx/fontenum.h>
#include <wx/settings.h>

#include "app/ShownText.h"

namespace {

const char* const kFaceName = "Tahoma";
const size_t kMaxCachedExtents = 256;
const char* const kFontFiles[] = {"tahoma.ttf", "/usr/share/wine/fonts/tahoma.ttf"};

struct FontCache {
    bool registered = false;
    bool usable = false;
    bool faceKnown = false;
    wxString faceName;
    std::map<int, wxFont> fonts;
    std::map<std::pair<int, wxString>, wxSize> extents;
};

// Kept until the process ends and never destroyed, so no font outlives the
// toolkit's clean-up at exit.
FontCache& Cache()
{
    static FontCache* const cache = new FontCache();
    return *cache;
}

} // namespace

bool TextFont::Register()
{
    FontCache& cache = Cache();
    if (!cache.registered) {
        // Set before the search, so a failed one is not repeated either.
        cache.registered = true;
        cache.usable = wxFontEnumerator::IsValidFacename(kFaceName);
        // Once the toolkit has used a font, the enumerator no longer learns
        // of faces added later, though text is drawn in them: a face added
        // from its file counts as usable.
        for (const char* file : kFontFiles) {
            if (cache.usable)
                break;
            cache.usable = wxFileName::FileExists(file) && wxFont::AddPrivateFont(file);
        }
    }
    return cache.usable;
}

wxString TextFont::GetFaceName()
{
    FontCache& cache = Cache();
    if (!cache.faceKnown) {
        cache.faceKnown = true;
        if (Register())
            cache.faceName = kFaceName;
        else
            cache.faceName = wxFont(wxFontInfo(10).Family(wxFONTFAMILY_SWISS)).GetFaceName();
    }
    return cache.faceName;
}

const wxFont& TextFont::Get(int pointSize, int style)
{
    FontCache& cache = Cache();
    // The low two bits hold the style and the rest the size, so keys do not collide: 34 in bold
    // italic gives 34 * 4 + 3 = 139, 35 plain gives 140.
    const int key = pointSize * 4 + (style & 3);
    auto found = cache.fonts.find(key);
    if (found == cache.fonts.end()) {
        wxFont font(pointSize, wxFONTFAMILY_DEFAULT, style & Italic ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL,
                    style & Bold ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL, false, GetFaceName());
        found = cache.fonts.emplace(key, font).first;
    }
    // A map's entries stay put while others are added, and no font is ever removed, so the
    // reference stays valid.
    return found->second;
}

wxSize TextFont::GetTextExtent(wxDC& dc, int pointSize, const wxString& whole, int style)
{
    // Shaping grows faster than the text: only a bounded text is measured.
    const wxString text = BoundedText(whole);
    FontCache& cache = Cache();
    const auto key = std::make_pair(pointSize * 4 + (style & 3), text);
    auto found = cache.extents.find(key);
    if (found == cache.extents.end()) {
        // Texts change as the user edits them; keep the cache small.
        if (cache.extents.size() >= kMaxCachedExtents)
            cache.extents.clear();
        // Only a miss selects the font, so a caller that draws has to set it itself.
        dc.SetFont(Get(pointSize, style));
        found = cache.extents.emplace(key, dc.GetMultiLineTextExtent(text)).first;
    }
    return found->second;
}

void TextFont::DrawLabel(wxDC& dc, int pointSize, const wxString& given, const wxRect& box, int alignment)
{
    if (given.empty())
        return;
    const wxString text = BoundedText(given);
    const wxSize whole = GetTextExtent(dc, pointSize, text);
    int y = box.GetTop();
    // GetBottom is the last row inside the box, hence the + 1: a box from 100, 50 high, ends at
    // 149, and a text 20 high starts at 130, or at 115 when centred.
    if (alignment & wxALIGN_BOTTOM)
        y = box.GetBottom() + 1 - whole.GetHeight();
    else if (alignment & wxALIGN_CENTRE_VERTICAL)
        y = (box.GetTop() + box.GetBottom() + 1 - whole.GetHeight()) / 2;
    int x = box.GetLeft();
    if (alignment & wxALIGN_RIGHT)
        x = box.GetRight() - whole.GetWidth();
    else if (alignment & wxALIGN_CENTRE_HORIZONTAL)
        x = (box.GetLeft() + box.GetRight() + 1 - whole.GetWidth()) / 2;

    wxRect clip;
    dc.GetClippingBox(clip);
    const wxRect inked(x, y, whole.GetWidth(), whole.GetHeight());
    // An empty clipping box counts as no clipping. The text's own rectangle is tested, since a
    // text larger than its box sticks out of it.
    if (!clip.IsEmpty() && !clip.Intersects(inked))
        return;

    dc.SetFont(Get(pointSize));
    // One height for every line, so that empty lines, neither measured nor drawn, still take their
    // room.
    const int lineHeight = GetTextExtent(dc, pointSize, "Ag").GetHeight();
    // The '\0' turns off wxSplit's escape character, so a backslash before a line break is kept as
    // text.
    for (const wxString& line : wxSplit(text, '\n', '\0')) {
        const int width = line.empty() ? 0 : GetTextExtent(dc, pointSize, line).GetWidth();
        int lineX = x;
        if (alignment & wxALIGN_RIGHT)
            lineX = x + whole.GetWidth() - width;
        else if (alignment & wxALIGN_CENTRE_HORIZONTAL)
            lineX = x + (whole.GetWidth() - width) / 2;
        if (!line.empty())
            dc.DrawText(line, lineX, y);
        y += lineHeight;
    }
}
