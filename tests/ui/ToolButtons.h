// Where a tool of a toolbar stands on the screen, so that tests can click it
// with the system's mouse. The toolkit does not say; GTK does (looked up at
// run time, as the editor's own toolbar styling does).
#pragma once

#include <dlfcn.h>

#include <wx/toolbar.h>

namespace ToolButtons {

struct Allocation {
    int x, y, width, height;
};

// The centre of the tool with `id` in screen pixels; (-1, -1) when GTK
// cannot tell.
inline wxPoint ScreenCentre(wxToolBar* bar, int id)
{
    using NthItem = void* (*)(void*, int);
    using GetAllocation = void (*)(void*, Allocation*);
    using HasWindow = int (*)(void*);
    using BinChild = void* (*)(void*);
    const auto nthItem = reinterpret_cast<NthItem>(dlsym(RTLD_DEFAULT, "gtk_toolbar_get_nth_item"));
    const auto allocation = reinterpret_cast<GetAllocation>(dlsym(RTLD_DEFAULT, "gtk_widget_get_allocation"));
    const auto hasWindow = reinterpret_cast<HasWindow>(dlsym(RTLD_DEFAULT, "gtk_widget_get_has_window"));
    const auto binChild = reinterpret_cast<BinChild>(dlsym(RTLD_DEFAULT, "gtk_bin_get_child"));
    const int position = bar ? bar->GetToolPos(id) : wxNOT_FOUND;
    if (!nthItem || !allocation || !hasWindow || !binChild || position == wxNOT_FOUND)
        return wxPoint(-1, -1);
    // The toolkit's window is an event box holding the GTK toolbar.
    void* toolbar = binChild(bar->GetHandle());
    void* item = toolbar ? nthItem(toolbar, position) : nullptr;
    if (!item)
        return wxPoint(-1, -1);
    Allocation box{}, own{};
    allocation(item, &box);
    // Items are placed in the nearest window: the toolbar's own if it has
    // one (itself placed in the event box's), else the event box's.
    if (hasWindow(toolbar))
        allocation(toolbar, &own);
    return bar->GetScreenPosition() + wxPoint(own.x + box.x + box.width / 2, own.y + box.y + box.height / 2);
}

} // namespace ToolButtons
