#pragma once

#include <wx/string.h>

class wxDocManager;
class OrvaneFrame;

// The program-wide object that owns the document manager and the main window.
class OrvaneApp
{
public:
    static OrvaneApp* GetInstance();
    virtual ~OrvaneApp();

    bool Init();
    // Imports the file named on the command line. A missing file, a folder
    // or a file that is no MusicXML score leaves the window as it is and
    // says why (in a message box and on standard error). True when opened.
    bool OpenAtStart(const wxString& path);
    OrvaneFrame* GetFrame() const { return m_frame; }
    wxDocManager* GetDocManager() const { return m_docManager; }
    int GetExitCode() const { return 0; }

private:
    OrvaneApp() = default;
    wxDocManager* m_docManager = nullptr;
    OrvaneFrame* m_frame = nullptr;
};
