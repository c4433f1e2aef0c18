#include "app/OrvaneApp.h"

#include <algorithm>
#include <cstdio>

#include <wx/docview.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/gdicmn.h>

#include "app/FileNames.h"
#include "app/LanguageManager.h"
#include "app/MessageBox.h"
#include "musicxml/CatalogueMessage.h"
#include "ui/OrvaneDocManager.h"
#include "ui/OrvaneDocument.h"
#include "ui/OrvaneFrame.h"
#include "ui/OrvaneView.h"
#include "ui/Recovery.h"

OrvaneApp* OrvaneApp::GetInstance()
{
    static OrvaneApp* instance = new OrvaneApp();
    return instance;
}

OrvaneApp::~OrvaneApp() = default;

void OrvaneApp::StartRecovery()
{
    m_recovery = std::make_unique<Recovery>(m_docManager);
    Recovery::SetCurrent(m_recovery.get());
    m_recovery->Start(m_frame);
}

void OrvaneApp::StopRecovery()
{
    if (!m_recovery)
        return;
    m_recovery->Check();
    Recovery::SetCurrent(nullptr);
    m_recovery.reset();
}

bool OrvaneApp::Init()
{
    m_docManager = new OrvaneDocManager(); // one open document at most (below)
    m_docManager->SetMaxDocsOpen(1);
    // The file dialogs offer MusicXML, plain or compressed, and all files;
    // both templates make the same document, so New asks nothing.
    new wxDocTemplate(m_docManager, "MusicXML files", "*.xml;*.musicxml;*.mxl", wxString(), "xml",
                      "OrvaneDocument", "OrvaneView", CLASSINFO(OrvaneDocument), CLASSINFO(OrvaneView),
                      wxTEMPLATE_VISIBLE);
    new wxDocTemplate(m_docManager, "All files", "*.*", wxString(), "xml", "OrvaneDocument", "OrvaneView",
                      CLASSINFO(OrvaneDocument), CLASSINFO(OrvaneView), wxTEMPLATE_VISIBLE);
    // The window starts at the size it takes when restored from maximised
    // (and keeps without a window manager, where maximising does nothing), so
    // its toolbars are never laid out in a window too small for them.
    const wxRect area = wxGetClientDisplayRect();
    const wxSize restored(std::min(1024, area.width), std::min(768, area.height));
    m_frame = new OrvaneFrame(m_docManager, nullptr, wxID_ANY, wxString(), wxDefaultPosition, restored,
                              wxDEFAULT_FRAME_STYLE | wxMAXIMIZE);
    // Given as a client size, the window is shown at once at that size.
    // Otherwise the toolkit, under a window manager, holds the first show
    // back until it learns the title bar's height and meanwhile lays the
    // menu bar and toolbars out in a 2 x 1 window (GTK then prints
    // allocation warnings, and the window manager keeps that tiny size as
    // the one to restore from maximised).
    m_frame->SetClientSize(m_frame->GetClientSize());
    m_frame->Centre(wxBOTH);
    m_frame->Show(true);
    m_frame->Maximize(true);
    return true;
}

bool OrvaneApp::OpenAtStart(const wxString& path)
{
    wxFileName name(path);
    name.MakeAbsolute();
    const wxString full = name.GetFullPath();
    wxString problem;
    if (wxDirExists(full))
        problem = CatalogueMessage("Orvane", "ArgumentIsFolder", {ShownFileName(full)});
    else if (!wxFileExists(full))
        problem = CatalogueMessage("Orvane", "ArgumentMissing", {ShownFileName(full)});
    if (!problem.empty()) {
        std::fprintf(stderr, "orvane: %s\n", static_cast<const char*>(problem.utf8_str()));
        ShowMessageBox(problem, CatalogueText("Orvane", "Title"), wxOK | wxICON_ERROR, m_frame);
        return false;
    }
    // A file the reader cannot import is reported by the import itself.
    return m_docManager->CreateDocument(full, wxDOC_SILENT) != nullptr;
}
