/*
 * Turns a ToolPicture value into a bitmap by using it as the index into a table of XPM pictures,
 * which the includes compile in as arrays. The enum in the header and the table here must
 * therefore list the same pictures in the same order; a new one needs its include, an enumerator
 * before Count and a table entry at the same place. The about picture stands outside the table and
 * has its own function.
 */
#include "ui/ToolPictures.h"

#include <cstddef>

#include "ui/pictures/new.xpm"
#include "ui/pictures/import.xpm"
#include "ui/pictures/export.xpm"
#include "ui/pictures/information.xpm"
#include "ui/pictures/print.xpm"
#include "ui/pictures/preview.xpm"
#include "ui/pictures/page_settings.xpm"
#include "ui/pictures/layout.xpm"
#include "ui/pictures/select.xpm"
#include "ui/pictures/write.xpm"
#include "ui/pictures/erase.xpm"
#include "ui/pictures/note_whole.xpm"
#include "ui/pictures/note_half.xpm"
#include "ui/pictures/note_quarter.xpm"
#include "ui/pictures/note_eighth.xpm"
#include "ui/pictures/note_sixteenth.xpm"
#include "ui/pictures/note_thirty_second.xpm"
#include "ui/pictures/note_sixty_fourth.xpm"
#include "ui/pictures/rest_whole.xpm"
#include "ui/pictures/rest_half.xpm"
#include "ui/pictures/rest_quarter.xpm"
#include "ui/pictures/rest_eighth.xpm"
#include "ui/pictures/rest_sixteenth.xpm"
#include "ui/pictures/rest_thirty_second.xpm"
#include "ui/pictures/rest_sixty_fourth.xpm"
#include "ui/pictures/dot.xpm"
#include "ui/pictures/flat.xpm"
#include "ui/pictures/double_flat.xpm"
#include "ui/pictures/natural.xpm"
#include "ui/pictures/sharp.xpm"
#include "ui/pictures/double_sharp.xpm"
#include "ui/pictures/triplet.xpm"
#include "ui/pictures/tie.xpm"
#include "ui/pictures/clef.xpm"
#include "ui/pictures/meter.xpm"
#include "ui/pictures/key.xpm"
#include "ui/pictures/beam.xpm"
#include "ui/pictures/lines.xpm"
#include "ui/pictures/about.xpm"

namespace {

// In the order of ToolPicture.
const char* const* const kToolPictures[] = {
    new_xpm, import_xpm, export_xpm, information_xpm, print_xpm, preview_xpm, page_settings_xpm,
    layout_xpm, select_xpm, write_xpm, erase_xpm, note_whole_xpm, note_half_xpm,
    note_quarter_xpm, note_eighth_xpm, note_sixteenth_xpm, note_thirty_second_xpm,
    note_sixty_fourth_xpm, rest_whole_xpm, rest_half_xpm, rest_quarter_xpm, rest_eighth_xpm,
    rest_sixteenth_xpm, rest_thirty_second_xpm, rest_sixty_fourth_xpm, dot_xpm, flat_xpm,
    double_flat_xpm, natural_xpm, sharp_xpm, double_sharp_xpm, triplet_xpm, tie_xpm, clef_xpm,
    meter_xpm, key_xpm, beam_xpm, lines_xpm,
};

constexpr std::size_t kToolPictureCount = static_cast<std::size_t>(ToolPicture::Count);
// Catches an entry missing or left over, but not two in the wrong order: Layout has the value 7,
// so layout_xpm must be the eighth entry.
static_assert(sizeof(kToolPictures) / sizeof(kToolPictures[0]) == kToolPictureCount,
              "one picture per tool");

} // namespace

wxBitmap GetToolBitmap(ToolPicture picture)
{
    // As an unsigned number a negative value becomes very large, so the one comparison below turns
    // away both ends of the range.
    const auto index = static_cast<std::size_t>(picture);
    if (index >= kToolPictureCount)
        return wxBitmap();
    return wxBitmap(kToolPictures[index]);
}

wxBitmap GetAboutBitmap()
{
    return wxBitmap(about_xpm);
}
