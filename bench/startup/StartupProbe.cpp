// orvane-startup-probe: the editor's own start-up (toolkit, private music
// font, catalogue, glyph boxes read or measured, document manager and main
// window), then File > New, and an exit as soon as the canvas's paint
// handler has finished its first paint. scripts/bench.sh times the whole process with hyperfine,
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

    // Every event handler is called through here: once the canvas's paint
    // handler has returned for the first time, the first paint is done.
    void CallEventHandler(wxEvtHandler* handler, wxEventFunctor& functor, wxEvent& event) const override
    {
        StateManager::CallEventHandler(handler, functor, event);
        if (event.GetEventType() == wxEVT_PAINT && wxDynamicCast(event.GetEventObject(), OrvaneCanvas)) {
            std::fflush(nullptr);
            std::_Exit(0); // the time to first paint, not the teardown
        }
    }
};

wxIMPLEMENT_APP(StartupProbe);
