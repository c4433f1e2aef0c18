// The printout through which printing and print preview obtain the score
// page by page: every printed page is one drawing of the whole score, with
// the device context's origin and scale set so that exactly that page of
// the drawing plane fills it.
#pragma once

#include <wx/print.h>

class ScorePrintout : public wxPrintout
{
public:
    // The title names the print job and the preview.
    explicit ScorePrintout(const wxString& title);

    // Pages 1 to the page count, all of them selected.
    void GetPageInfo(int* minPage, int* maxPage, int* selPageFrom, int* selPageTo) override;
    bool HasPage(int page) override;
    // Draws the score with the page's top-left corner at the device
    // context's origin, each axis scaled on its own so the page fills the
    // context. False without a context or for a page the score does not have.
    bool OnPrintPage(int page) override;
    // Lays the score out, so that the page count asked next is current.
    void OnPreparePrinting() override;

    // Runs one drawing pass on a scrap surface (nothing is shown or printed)
    // and returns the page count it leaves.
    static int LayOut();
};
