#include "app/OrvaneApp.h"

#include <wx/docview.h>
#include <wx/gdicmn.h>

#include "ui/OrvaneDocument.h"
#include "ui/OrvaneFrame.h"
#include "ui/OrvaneView.h"

OrvaneApp* OrvaneApp::GetInstance()
{
    static OrvaneApp* instance = new OrvaneApp();
    return instance;
}

OrvaneApp::~OrvaneApp() = default;

bool OrvaneApp::Init()
{
    m_docManager = new wxDocManager(0, true); // one open document at most (below)
    m_docManager->SetMaxDocsOpen(1);
    // The file dialogs offer MusicXML, plain or compressed, and all files;
    // both templates make the same document, so New asks nothing.
    new wxDocTemplate(m_docManager, "MusicXML files", "*.xml;*.musicxml;*.mxl", wxString(), "xml",
                      "OrvaneDocument", "OrvaneView", CLASSINFO(OrvaneDocument), CLASSINFO(OrvaneView),
                      wxTEMPLATE_VISIBLE);
    new wxDocTemplate(m_docManager, "All files", "*.*", wxString(), "xml", "OrvaneDocument", "OrvaneView",
                      CLASSINFO(OrvaneDocument), CLASSINFO(OrvaneView), wxTEMPLATE_VISIBLE);
    m_frame = new OrvaneFrame(m_docManager, nullptr, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                              wxDEFAULT_FRAME_STYLE | wxMAXIMIZE);
    // Without a window manager (a bare X server) maximising does nothing, so
    // the frame first takes the display's work area itself.
    m_frame->SetSize(wxGetClientDisplayRect());
    m_frame->Show(true);
    m_frame->Maximize(true);
    return true;
}
