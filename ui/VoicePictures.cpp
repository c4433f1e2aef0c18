/*
 * Draws a voice's number in a frame and returns it as a bitmap whose white background is masked
 * out.
 */
#include "ui/VoicePictures.h"

#include <wx/dcmemory.h>
#include <wx/font.h>

wxBitmap GetVoiceBitmap(int voice)
{
    if (voice < 1 || voice > 4)
        return wxBitmap();
    const int size = 19;
    wxBitmap bitmap(size, size, 24);
    {
        // The device context lives in a block of its own because it must let go of the bitmap
        // before the mask is made from it.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        // The number in a frame, apart from the element tools' symbols.
        dc.SetPen(*wxBLACK_PEN);
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRoundedRectangle(1, 1, size - 2, size - 2, 3);
        dc.SetFont(wxFontInfo(9).Bold());
        dc.SetTextForeground(*wxBLACK);
        const wxString text = wxString::Format("%d", voice);
        const wxSize extent = dc.GetTextExtent(text);
        // Centres the number: a text of 7 x 13 starts at (6, 3).
        dc.DrawText(text, (size - extent.x) / 2, (size - extent.y) / 2);
    }
    bitmap.SetMask(new wxMask(bitmap, *wxWHITE));
    return bitmap;
}
