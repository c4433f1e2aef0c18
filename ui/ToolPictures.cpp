#include "ui/ToolPictures.h"
#include <wx/image.h>
wxBitmap GetToolBitmap(ToolPicture) { wxImage i(19,19); i.SetRGB(wxRect(2,2,15,15),0,0,0); return wxBitmap(i); }
wxBitmap GetAboutBitmap() { return wxBitmap(288,130); }
