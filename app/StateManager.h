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
    // Every failed toolkit assertion is also said on stderr (start-up
    // checks look for it) before the toolkit's own handling.
    void OnAssertFailure(const wxChar* file, int line, const wxChar* function, const wxChar* condition,
                         const wxChar* message) override;

    // The file named on the command line, as the system's bytes; imported
    // once the window is up.
    static void SetFileArgument(std::string bytes) { s_fileArgument = std::move(bytes); }

private:
    static inline std::string s_fileArgument;
    OrvaneApp* m_orvaneApp; // not owned
};
