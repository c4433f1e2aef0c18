/*
 * Two fixed tables tie command ids to marks and dynamics, and both submenus are made by walking
 * them, so a row's place in its table is also its place in the menu. Each row passes through one
 * helper that looks up its label by key and attaches a picture if there is one. Pictures are drawn
 * only when the caller asks for them; otherwise a null bitmap goes in and the item shows words
 * alone.
 */
#include "ui/MarkCommands.h"

#include <wx/menu.h>

#include "app/LanguageManager.h"
#include "ui/CommandIds.h"
#include "ui/MarkPictures.h"

const std::vector<MarkCommand>& MarkCommands()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // good. Ids count up from MarkFirst: Fermata is MarkFirst + 5.
    static const std::vector<MarkCommand> commands{
        {CommandId::MarkFirst + 0, MarkKind::Staccato, "Staccato"},
        {CommandId::MarkFirst + 1, MarkKind::Staccatissimo, "Staccatissimo"},
        {CommandId::MarkFirst + 2, MarkKind::Tenuto, "Tenuto"},
        {CommandId::MarkFirst + 3, MarkKind::Accent, "Accent"},
        {CommandId::MarkFirst + 4, MarkKind::StrongAccent, "StrongAccent"},
        {CommandId::MarkFirst + 5, MarkKind::Fermata, "Fermata"},
        {CommandId::MarkFirst + 6, MarkKind::BreathMark, "BreathMark"},
        {CommandId::MarkFirst + 7, MarkKind::TrillMark, "Trill"},
        {CommandId::MarkFirst + 8, MarkKind::Mordent, "Mordent"},
        {CommandId::MarkFirst + 9, MarkKind::InvertedMordent, "InvertedMordent"},
        {CommandId::MarkFirst + 10, MarkKind::Turn, "Turn"},
        {CommandId::MarkFirst + 11, MarkKind::Tremolo, "Tremolo"},
    };
    return commands;
}

const std::vector<DynamicCommand>& DynamicCommands()
{
    static const std::vector<DynamicCommand> commands{
        {CommandId::DynamicFirst + 0, "ppp", "ppp"}, {CommandId::DynamicFirst + 1, "pp", "pp"},
        {CommandId::DynamicFirst + 2, "p", "p"},     {CommandId::DynamicFirst + 3, "mp", "mp"},
        {CommandId::DynamicFirst + 4, "mf", "mf"},   {CommandId::DynamicFirst + 5, "f", "f"},
        {CommandId::DynamicFirst + 6, "ff", "ff"},   {CommandId::DynamicFirst + 7, "fff", "fff"},
        {CommandId::DynamicFirst + 8, "sf", "sf"},   {CommandId::DynamicFirst + 9, "sfz", "sfz"},
        {CommandId::DynamicFirst + 10, "fp", "fp"},  {CommandId::DynamicFirst + 11, "", "NoDynamic"},
    };
    return commands;
}

namespace {

// The size of a palette item's picture.
constexpr int kPictureSize = 24;

void AppendItem(wxMenu* menu, int id, const char* key, const wxBitmap& picture)
{
    auto* item = new wxMenuItem(menu, id, CatalogueText("MenuMarks", key));
    if (picture.IsOk())
        item->SetBitmap(picture);
    menu->Append(item);
    // Must follow Append: wxGTK makes the item's native widget when the item joins a menu, and
    // without a widget AlwaysShowPicture does nothing.
    if (picture.IsOk())
        AlwaysShowPicture(item);
}

} // namespace

wxMenu* BuildMarksMenu(bool pictures)
{
    auto* menu = new wxMenu;
    for (const MarkCommand& command : MarkCommands())
        AppendItem(menu, command.id, command.key, pictures ? GetMarkBitmap(command.kind, kPictureSize) : wxNullBitmap);
    return menu;
}

wxMenu* BuildDynamicsMenu(bool pictures)
{
    auto* menu = new wxMenu;
    for (const DynamicCommand& command : DynamicCommands()) {
        // True only for the row whose text is empty, the last one, so "NoDynamic" stands apart
        // below the dynamics.
        if (!*command.dynamic)
            menu->AppendSeparator();
        AppendItem(menu, command.id, command.key,
                   pictures ? GetDynamicBitmap(command.dynamic, kPictureSize) : wxNullBitmap);
    }
    return menu;
}
