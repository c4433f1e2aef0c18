/*
 * Builds the whole window in the constructor: the file's extension picks the control, the control
 * is filled from disk, and a sizer stretches it over the frame.
 */
#include "ui/DocumentViewer.h"

#include <wx/filename.h>
#include <wx/html/htmlwin.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/textfile.h>

DocumentViewer::DocumentViewer(wxWindow* parent, const wxString& path, const wxString& title)
    : wxFrame(parent, wxID_ANY, title, wxDefaultPosition, wxSize(760, 640), wxDEFAULT_FRAME_STYLE, "frame")
{
    // Lower-cased so that GUIDE.HTML also counts as html; the file's content plays no part in the
    // choice.
    const wxString extension = wxFileName(path).GetExt().Lower();
    if (extension == "html" || extension == "htm") {
        auto* html = new wxHtmlWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxHW_DEFAULT_STYLE,
                                      "htmlWindow");
        html->LoadFile(wxFileName(path));
        m_content = html;
    } else {
        wxString text;
        wxTextFile file;
        // A file that cannot be opened leaves the text empty and the view blank.
        if (file.Open(path)) {
            // Lines come without their endings, so each gets a newline back.
            for (wxString line = file.GetFirstLine(); !file.Eof(); line = file.GetNextLine())
                text << line << '\n';
        }
        auto* view = new wxTextCtrl(this, wxID_ANY, text, wxDefaultPosition, wxDefaultSize,
                                    wxTE_MULTILINE | wxTE_READONLY | wxTE_DONTWRAP, wxDefaultValidator, "textView");
        view->SetFont(wxFont(wxFontInfo().Family(wxFONTFAMILY_TELETYPE)));
        m_content = view;
    }
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_content, 1, wxEXPAND);
    SetSizer(sizer);
    if (parent)
        CentreOnParent(wxBOTH);
}
