// Where the settings files (PageSetup.xml, Layout.xml, FontBoundingBox.xml)
// are read and written. The editor has them in the working directory. A
// command-line tool names a folder of its own (beside its executable): a
// settings file the working directory holds is still read there, but one it
// lacks is read from that folder, and created there when missing, so that a
// tool run from any folder never writes settings into it.
#pragma once

#include <wx/string.h>

// `folder` empty (as at start): everything in the working directory.
void SetSettingsFolder(const wxString& folder);
// The path of the settings file `name`.
wxString SettingsPath(const wxString& name);
