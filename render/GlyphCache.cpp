/*
 * Keeps the text, extent and ink differences of each renderer character, from which boxes and
 * drawing positions are computed. The constructor fills in the texts; Prepare must run before
 * extents or boxes are asked for, since it creates the fonts and measures. The cue-size methods
 * measure nothing themselves but scale the normal results.
 */
#include "render/GlyphCache.h"

#include <wx/dc.h>

#include "app/LanguageManager.h"
#include "app/MusicFont.h"
#include "app/MusicGlyphs.h"
#include "render/CueSize.h"

namespace {
// A scale measured over a long distance, so that zooms differing by less
// than one device pixel per 100 m still count as different.
const wxCoord kScaleProbe = 1000000;
} // namespace

GlyphCache::GlyphCache()
{
    for (int code : MusicGlyphs::RendererCodes())
        m_entries[Index(code)].text = MusicGlyphs::Text(code);
}

GlyphCache::Scale GlyphCache::ScaleOf(const wxDC& dc)
{
    Scale scale;
    scale.x = dc.LogicalToDeviceXRel(kScaleProbe);
    scale.y = dc.LogicalToDeviceYRel(kScaleProbe);
    scale.ppi = dc.GetPPI();
    scale.kind = dc.GetClassInfo();
    return scale;
}

void GlyphCache::Prepare(wxDC& dc)
{
    const wxString face = LanguageManager::GetInstance()->GetText("Preferences", "FontName");
    const bool newFace = !m_font.IsOk() || face != m_faceName;
    if (newFace) {
        m_faceName = face;
        m_font = wxFont(PointSize, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, face);
        m_cueFont = m_font;
        // The fractional setter keeps the cue size at 71 * 2 / 3 = 47.33 points instead of a whole
        // number.
        m_cueFont.SetFractionalPointSize(PointSize * static_cast<double>(CueSize::kNumerator) / CueSize::kDenominator);
    }
    const Scale scale = ScaleOf(dc);
    // A new face forces measuring even at an unchanged scale. When nothing changed, Measure is
    // skipped and the device context keeps the font it had.
    if (newFace || !m_measured || !(scale == m_scale)) {
        m_scale = scale;
        Measure(dc);
    }
    // The ink boxes are read-only after start-up but cheap to take again.
    MusicFont* metrics = MusicFont::GetInstance();
    for (int code : MusicGlyphs::RendererCodes())
        m_entries[Index(code)].difference = metrics->GetBoundingBoxDifference(code);
}

void GlyphCache::Measure(wxDC& dc)
{
    dc.SetFont(m_font);
    for (int code : MusicGlyphs::RendererCodes()) {
        Entry& entry = m_entries[Index(code)];
        wxCoord width = 0;
        wxCoord height = 0;
        dc.GetTextExtent(entry.text, &width, &height);
        entry.extent = wxSize(width, height);
        ++m_measureCount;
    }
    m_measured = true;
}

wxPoint GlyphCache::GetAnchor(int x, int y) const
{
    // Odd extents round up when halved: a cell 25 wide puts the origin 13 left of x.
    const wxSize cell = GetExtent(MusicGlyphs::BlackNotehead);
    return wxPoint(x - (cell.x + 1) / 2, y - (cell.y + 1) / 2);
}

wxRect GlyphCache::GetBox(int code, const wxPoint& origin) const
{
    const Entry& entry = m_entries[Index(code)];
    const BoundingBoxDifference& d = entry.difference;
    // Each difference moves its own edge inward: an extent of 40 with left 3 and right 5 leaves a
    // width of 32.
    return wxRect(origin.x + d.left, origin.y + d.up, entry.extent.x - d.left - d.right,
                  entry.extent.y - d.up - d.bottom);
}

wxSize GlyphCache::GetCueExtent(int code) const
{
    const wxSize extent = GetExtent(code);
    return wxSize(CueSize::Scaled(extent.x), CueSize::Scaled(extent.y));
}

wxRect GlyphCache::GetCueBox(int code, const wxPoint& origin) const
{
    // The box is taken at (0, 0) so that only offsets and sizes shrink; scaling a box already at
    // origin would move the glyph across the page.
    const wxRect box = GetBox(code, wxPoint(0, 0));
    return wxRect(origin.x + CueSize::Scaled(box.x), origin.y + CueSize::Scaled(box.y), CueSize::Scaled(box.width),
                  CueSize::Scaled(box.height));
}

wxPoint GlyphCache::GetCueAnchor(int x, int y) const
{
    const wxSize cell = GetExtent(MusicGlyphs::BlackNotehead);
    // Halved first, then scaled: a cell 25 wide gives 13, then 9.
    return wxPoint(x - CueSize::Scaled((cell.x + 1) / 2), y - CueSize::Scaled((cell.y + 1) / 2));
}
