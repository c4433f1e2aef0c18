// orvane-startup-probe: the editor's own start-up (toolkit, private music
// font, catalogue, glyph boxes read or measured, document manager and main
// window), then File > New, and an exit as soon as the canvas has finished
// its first paint. scripts/bench.sh times the whole process with hyperfine,
// in a copy of the run directory, with and without FontBoundingBox.xml.
#include <cstdio>
#include <cstdlib>

#include <wx/docview.h>

#include "app/OrvaneApp.h"
#include "app/StateManager.h"
#include "ui/OrvaneCanvas.h"

class StartupProbe : public StateManager
{
public:
    bool OnInit() override
    {
        if (!StateManager::OnInit())
            return false;
        return OrvaneApp::GetInstance()->GetDocManager()->CreateDocument(wxString(), wxDOC_NEW) != nullptr;
    }

    // Sees every event before its handler; the paint handler of the canvas
    // runs right after this returns, so the exit is queued behind it.
    int FilterEvent(wxEvent& event) override
    {
        if (!m_painted && event.GetEventType() == wxEVT_PAINT &&
            wxDynamicCast(event.GetEventObject(), OrvaneCanvas)) {
            m_painted = true;
            CallAfter([] {
                std::fflush(nullptr);
                std::_Exit(0); // the time to first paint, not the teardown
            });
        }
        return StateManager::FilterEvent(event);
    }

private:
    bool m_painted = false;
};

wxIMPLEMENT_APP(StartupProbe);
