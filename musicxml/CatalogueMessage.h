// Messages built from a catalogue text with numbered places: %1, %2, ...
// take the given values, in one pass, so a value that itself holds "%2" is
// left as it is.
#pragma once

#include <initializer_list>

#include <wx/string.h>

// The text of (group, key) with %1.. replaced by `values`. A catalogue
// without the pair still gives the key followed by the values, so a message
// is never blank.
wxString CatalogueMessage(const wxString& group, const wxString& key, std::initializer_list<wxString> values);
