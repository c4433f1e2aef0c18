#include "ui/MarkPictures.h"

#include <dlfcn.h>

#include <algorithm>
#include <vector>

#include <wx/dcmemory.h>
#include <wx/font.h>
#include <wx/image.h>
#include <wx/menuitem.h>

#include "app/LanguageManager.h"
#include "app/MusicGlyphs.h"
#include "render/MarkGlyphCodes.h"

namespace {

// The glyphs are drawn large on white and their ink box is cut out and
// scaled into the picture: a music font's glyphs stand on the baseline at
// heights of their own, so drawing them straight at the picture's size
// would leave most off centre or clipped.
constexpr int kDrawSize = 96;
constexpr int kPointSize = 40;

bool HasInk(const wxImage& image, int x, int y)
{
    return image.GetRed(x, y) < 128;
}

// The ink box of `image`; empty when it has no ink.
wxRect InkBox(const wxImage& image)
{
    int left = image.GetWidth(), top = image.GetHeight(), right = -1, bottom = -1;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (HasInk(image, x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return right < 0 ? wxRect() : wxRect(left, top, right - left + 1, bottom - top + 1);
}

// `draw` paints black on a white kDrawSize square; its ink is fitted into
// a `size` square with a pixel of margin, shrunk at least by `largest`
// (the glyphs' size to the font's).
template <typename Draw>
wxBitmap FittedPicture(int size, double largest, Draw draw)
{
    wxBitmap large(kDrawSize, kDrawSize, 24);
    {
        wxMemoryDC dc(large);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetBackgroundMode(wxTRANSPARENT);
        dc.SetTextForeground(*wxBLACK);
        dc.SetPen(*wxBLACK_PEN);
        dc.SetBrush(*wxBLACK_BRUSH);
        draw(dc);
    }
    const wxImage image = large.ConvertToImage();
    const wxRect ink = InkBox(image);
    if (ink.IsEmpty() || size < 4)
        return wxBitmap();
    const int room = size - 2;
    const double scale = std::min({static_cast<double>(room) / ink.width, static_cast<double>(room) / ink.height,
                                   largest * room / kPointSize});
    const int width = std::max(1, static_cast<int>(ink.width * scale + 0.5));
    const int height = std::max(1, static_cast<int>(ink.height * scale + 0.5));
    const wxImage shrunk = image.GetSubImage(ink).Scale(width, height, wxIMAGE_QUALITY_HIGH);
    wxImage picture(size, size);
    picture.SetRGB(wxRect(0, 0, size, size), 255, 255, 255);
    picture.Paste(shrunk, (size - width) / 2, (size - height) / 2);
    // Grey edge pixels become part-transparent black, so the picture
    // suits a dark theme's toolbar as well.
    picture.InitAlpha();
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            picture.SetAlpha(x, y, static_cast<unsigned char>(255 - picture.GetRed(x, y)));
            picture.SetRGB(x, y, 0, 0, 0);
        }
    return wxBitmap(picture);
}

wxFont MusicTextFont()
{
    const wxString face = LanguageManager::GetInstance()->GetText("Preferences", "FontName");
    return wxFont(kPointSize, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, face);
}

wxBitmap GlyphsPicture(const std::vector<int>& codes, int size, double largest)
{
    if (codes.empty())
        return wxBitmap();
    wxString text;
    for (int code : codes)
        text += MusicGlyphs::Text(code);
    return FittedPicture(size, largest, [&text](wxDC& dc) {
        dc.SetFont(MusicTextFont());
        const wxSize extent = dc.GetTextExtent(text);
        dc.DrawText(text, (kDrawSize - extent.x) / 2, (kDrawSize - extent.y) / 2);
    });
}

} // namespace

wxBitmap GetMarkBitmap(MarkKind kind, int size)
{
    NoteMark mark;
    mark.kind = kind;
    if (const int code = MarkGlyph(mark, true))
        // Small marks (a staccato dot) are not blown up past half the
        // picture.
        return GlyphsPicture({code}, size, 2.0);
    if (kind != MarkKind::Tremolo)
        return wxBitmap();
    // Tremolo strokes are drawn as lines, not with a glyph: three slanted
    // beams across a stem.
    return FittedPicture(size, 2.0, [](wxDC& dc) {
        dc.DrawRectangle(kDrawSize / 2 - 2, 10, 4, kDrawSize - 20);
        for (int i = 0; i < 3; ++i) {
            const int y = 30 + 16 * i;
            const wxPoint stroke[] = {{20, y + 8}, {kDrawSize - 20, y - 8}, {kDrawSize - 20, y}, {20, y + 16}};
            dc.DrawPolygon(4, stroke);
        }
    });
}

wxBitmap GetDynamicBitmap(const std::string& letters, int size)
{
    NoteDynamic dynamic;
    dynamic.marks.push_back(letters);
    // One size for every dynamic that fits: p stays as small beside pp as
    // on the page.
    return GlyphsPicture(DynamicGlyphs(dynamic), size, 0.9);
}

void AlwaysShowPicture(wxMenuItem* item)
{
    using SetAlwaysShow = void (*)(void*, int);
    static const auto setAlwaysShow =
        reinterpret_cast<SetAlwaysShow>(dlsym(RTLD_DEFAULT, "gtk_image_menu_item_set_always_show_image"));
    using IsImageItem = unsigned long (*)();
    static const auto imageItemType = reinterpret_cast<IsImageItem>(dlsym(RTLD_DEFAULT, "gtk_image_menu_item_get_type"));
    using IsA = int (*)(void*, unsigned long);
    static const auto isA = reinterpret_cast<IsA>(dlsym(RTLD_DEFAULT, "g_type_check_instance_is_a"));
    void* widget = item ? item->GetMenuItem() : nullptr;
    if (setAlwaysShow && imageItemType && isA && widget && isA(widget, imageItemType()))
        setAlwaysShow(widget, 1);
}
