#pragma once

class wxDocManager;
class OrvaneFrame;

// The program-wide object that owns the document manager and the main window.
class OrvaneApp
{
public:
    static OrvaneApp* GetInstance();
    virtual ~OrvaneApp();

    bool Init();
    OrvaneFrame* GetFrame() const { return m_frame; }
    wxDocManager* GetDocManager() const { return m_docManager; }
    int GetExitCode() const { return 0; }

private:
    OrvaneApp() = default;
    wxDocManager* m_docManager = nullptr;
    OrvaneFrame* m_frame = nullptr;
};
