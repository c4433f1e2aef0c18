#pragma once

#include <memory>

#include <wx/string.h>

class wxDocManager;
class OrvaneFrame;
class Recovery;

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
    // Recovery in the working directory (ui/Recovery.h): started once the
    // window is up, which offers a score an earlier run left; stopped at
    // the end, which keeps the score only if it still has unsaved changes.
    void StartRecovery();
    void StopRecovery();

private:
    OrvaneApp() = default;
    wxDocManager* m_docManager = nullptr;
    OrvaneFrame* m_frame = nullptr;
    std::unique_ptr<Recovery> m_recovery;
};
