#include "support/Pump.h"

#include <wx/app.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

namespace TestApp {

namespace {

// Outside any running event loop Yield runs a loop of its own; Pending and
// Dispatch alone would see nothing there.
void HandlePending()
{
    wxTheApp->Yield(true);
    wxTheApp->ProcessIdle();
}

} // namespace

void Pump(int milliseconds)
{
    wxStopWatch watch;
    do {
        HandlePending();
        wxMilliSleep(5);
    } while (watch.Time() < milliseconds);
}

bool PumpUntil(const std::function<bool()>& condition, int timeoutMs)
{
    wxStopWatch watch;
    for (;;) {
        HandlePending();
        if (condition())
            return true;
        if (watch.Time() >= timeoutMs)
            return false;
        wxMilliSleep(1);
    }
}

} // namespace TestApp
