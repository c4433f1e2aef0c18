// Shows the user guide or the licence inside the program, for desktops
// where no application opens them: the toolkit's HTML window for an HTML
// document, a read-only text view for anything else.
#pragma once

#include <wx/frame.h>

class DocumentViewer : public wxFrame {
public:
    // A window over `parent` showing the file at `path` under `title`. It
    // lives on its own until the user closes it.
    DocumentViewer(wxWindow* parent, const wxString& path, const wxString& title);

    // The window showing the document (a wxHtmlWindow or a wxTextCtrl).
    wxWindow* GetContent() const { return m_content; }

private:
    wxWindow* m_content = nullptr;
};
