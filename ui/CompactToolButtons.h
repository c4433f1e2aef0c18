// The editing toolbar holds 24 tools one above the other. With the desktop
// theme's padding each takes about 35 pixels, so in a window 768 pixels
// high the last five (triplet, tie, clef, time and key signature) went
// behind the toolbar's overflow arrow. The toolkit has no setting for a
// tool button's padding; GTK takes it from style sheets, so the toolbar is
// given a name and one style sheet for that name narrows its buttons'
// padding. GTK's functions are looked up in the running process (the
// toolkit has loaded GTK), so nothing is linked that the toolkit does not
// already use; without them the toolbar keeps the theme's padding.
#pragma once

class wxToolBar;

// Gives `bar`'s buttons two pixels of padding on every side.
void UseCompactToolButtons(wxToolBar* bar);
