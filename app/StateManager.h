#pragma once
#include <string>
#include <utility>

#include <wx/app.h>

class OrvaneApp;

// The toolkit application: loads the catalogue and the font metrics, then
// lets OrvaneApp build the document manager and the main window.
class StateManager : public wxApp
{
public:
    StateManager();
    ~StateManager() override;
    bool OnInit() override;
    int OnExit() override;

    // The file named on the command line, as the system's bytes; imported
    // once the window is up.
    static void SetFileArgument(std::string bytes) { s_fileArgument = std::move(bytes); }

private:
    static inline std::string s_fileArgument;
    OrvaneApp* m_orvaneApp; // not owned
};
