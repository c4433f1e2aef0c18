#include "ui/CompactToolButtons.h"

#include <dlfcn.h>

#include <wx/toolbar.h>

namespace {

// GTK's name for the toolbar, and the style sheet that reaches its buttons.
constexpr const char* kToolBarName = "orvane-compact-tools";
constexpr const char* kStyleSheet =
    "#orvane-compact-tools button { padding: 1px; min-width: 0; min-height: 0; }";
// GTK_STYLE_PROVIDER_PRIORITY_APPLICATION: above the theme.
constexpr unsigned kApplicationPriority = 600;

template <class Function>
Function Find(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
}

// Adds the style sheet for the whole display, once.
bool AddStyleSheet()
{
    using NewProvider = void* (*)();
    using LoadData = int (*)(void*, const char*, long, void**);
    using DefaultScreen = void* (*)();
    using AddForScreen = void (*)(void*, void*, unsigned);
    const auto newProvider = Find<NewProvider>("gtk_css_provider_new");
    const auto loadData = Find<LoadData>("gtk_css_provider_load_from_data");
    const auto defaultScreen = Find<DefaultScreen>("gdk_screen_get_default");
    const auto addForScreen = Find<AddForScreen>("gtk_style_context_add_provider_for_screen");
    if (!newProvider || !loadData || !defaultScreen || !addForScreen)
        return false;
    void* screen = defaultScreen();
    if (!screen)
        return false;
    void* provider = newProvider(); // kept by the screen for the rest of the run
    if (!provider || !loadData(provider, kStyleSheet, -1, nullptr))
        return false;
    addForScreen(screen, provider, kApplicationPriority);
    return true;
}

} // namespace

void UseCompactToolButtons(wxToolBar* bar)
{
    static const bool added = AddStyleSheet();
    using SetName = void (*)(void*, const char*);
    const auto setName = Find<SetName>("gtk_widget_set_name");
    if (added && setName && bar && bar->GetHandle())
        setName(bar->GetHandle(), kToolBarName);
}
