#pragma once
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

private:
    OrvaneApp* m_orvaneApp; // not owned
};
