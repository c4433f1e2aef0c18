// The status bar's line about the measure under the pointer when its music
// is longer or shorter than its time signature gives.
#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

// The line for the measure at `point` (logical units), or empty when no
// measure is there or its music fills it.
wxString MeasureFillNoticeAt(const wxPoint& point);
