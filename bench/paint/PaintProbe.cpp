// orvane-paint-probe: the editor's own window on a generated staff of
// ORVANE_PROBE_MEASURES (2,000) measures at 100 %, scrolled by real
// mouse-wheel notches (X button 5 through the XTest extension, which the
// toolkit already loads: GTK scrolls the window itself on a wheel) and by
// scrollbar line steps. For each step it times the way from sending the
// event to the end of the first paint of the canvas at the new scroll
// position, and prints, in milliseconds, "wheel MEDIAN MAX", "line MEDIAN MAX" and
// "paint MEDIAN MAX" (the paint handler alone) and "paint-cpu MEDIAN MAX"
// (the process's CPU time in it), one per line.
// scripts/bench.sh runs it under Xvfb.
#include <dlfcn.h>

#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <wx/docview.h>
#include <wx/timer.h>

#include "app/OrvaneApp.h"
#include "app/StateManager.h"
#include "support/ScoreBuilder.h"
#include "ui/OrvaneCanvas.h"
#include "ui/OrvaneFrame.h"

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

void Print(const char* what, std::vector<double> times)
{
    if (times.empty()) {
        std::printf("%s none\n", what);
        return;
    }
    std::sort(times.begin(), times.end());
    std::printf("%s %.2f %.2f\n", what, times[times.size() / 2], times.back());
}

// One wheel notch down at a point of the screen, as a mouse gives it.
bool FakeWheelNotch(const wxPoint& screen)
{
    using Button = int (*)(Display*, unsigned, Bool, unsigned long);
    using Motion = int (*)(Display*, int, int, int, unsigned long);
    static auto* button = reinterpret_cast<Button>(dlsym(RTLD_DEFAULT, "XTestFakeButtonEvent"));
    static auto* motion = reinterpret_cast<Motion>(dlsym(RTLD_DEFAULT, "XTestFakeMotionEvent"));
    static Display* display = XOpenDisplay(nullptr);
    if (!button || !motion || !display)
        return false;
    motion(display, -1, screen.x, screen.y, 0);
    button(display, 5, True, 0);
    button(display, 5, False, 0);
    XFlush(display);
    return true;
}

} // namespace

class PaintProbe : public StateManager
{
public:
    bool OnInit() override
    {
        if (!StateManager::OnInit())
            return false;
        wxDocument* document = OrvaneApp::GetInstance()->GetDocManager()->CreateDocument(wxString(), wxDOC_NEW);
        if (!document)
            return false;
        const char* measures = std::getenv("ORVANE_PROBE_MEASURES");
        ScoreBuilder::BuildSampleScore(measures ? std::atoi(measures) : 2000);
        document->UpdateAllViews();
        m_timeout.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Finish("a step was never painted"); });
        m_settle.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Step(); });
        m_timeout.StartOnce(30000);
        return true;
    }

    void CallEventHandler(wxEvtHandler* handler, wxEventFunctor& functor, wxEvent& event) const override
    {
        const bool paint =
            event.GetEventType() == wxEVT_PAINT && wxDynamicCast(event.GetEventObject(), OrvaneCanvas);
        const Clock::time_point start = Clock::now();
        const std::clock_t cpu = std::clock();
        StateManager::CallEventHandler(handler, functor, event);
        if (paint)
            const_cast<PaintProbe*>(this)->Painted(start, Clock::now(), std::clock() - cpu);
    }

private:
    static constexpr int kSteps = 25;

    int ViewStart() const
    {
        int x = 0, y = 0;
        if (OrvaneCanvas* canvas = Canvas())
            canvas->GetViewStart(&x, &y);
        return y;
    }

    OrvaneCanvas* Canvas() const
    {
        OrvaneFrame* frame = OrvaneApp::GetInstance()->GetFrame();
        return frame ? frame->GetCanvas() : nullptr;
    }

    void Painted(Clock::time_point start, Clock::time_point end, std::clock_t cpu)
    {
        ++m_paints;
        if (m_waiting && ViewStart() != m_startBefore) {
            m_waiting = false;
            m_timeout.Stop();
            (m_step <= kSteps ? m_wheel : m_line).push_back(Milliseconds(end - m_sent));
            m_paint.push_back(Milliseconds(end - start));
            m_paintCpu.push_back(1000.0 * static_cast<double>(cpu) / CLOCKS_PER_SEC);
            if (std::getenv("ORVANE_PROBE_VERBOSE")) {
                int x = 0, y = 0;
                Canvas()->GetViewStart(&x, &y);
                std::printf("step %d: %.2f ms to paint end, paint %.2f ms, view start %d\n", m_step,
                            Milliseconds(end - m_sent), Milliseconds(end - start), y);
            }
            CallAfter([this] { Step(); });
        }
        // The first paints lay the score out and size the scroll area;
        // the steps start once the window has settled.
        if (m_paints == 1)
            m_settle.StartOnce(1000);
    }

    void Step()
    {
        OrvaneCanvas* canvas = Canvas();
        if (!canvas)
            return Finish("no canvas");
        if (++m_step > 2 * kSteps)
            return Finish(nullptr);
        m_waiting = true;
        m_timeout.StartOnce(2000);
        m_startBefore = ViewStart();
        m_sent = Clock::now();
        if (m_step <= kSteps) {
            const wxPoint centre(canvas->GetClientSize().x / 2, canvas->GetClientSize().y / 2);
            if (!FakeWheelNotch(canvas->ClientToScreen(centre)))
                return Finish("no XTest");
        } else {
            wxScrollWinEvent line(wxEVT_SCROLLWIN_LINEDOWN, 0, wxVERTICAL);
            line.SetEventObject(canvas);
            canvas->GetEventHandler()->ProcessEvent(line);
        }
    }

    void Finish(const char* problem)
    {
        if (problem)
            std::printf("problem %s (step %d)\n", problem, m_step);
        Print("wheel", m_wheel);
        Print("line", m_line);
        Print("paint", m_paint);
        Print("paint-cpu", m_paintCpu);
        std::fflush(nullptr);
        std::_Exit(problem ? 1 : 0);
    }

    wxTimer m_timeout;
    wxTimer m_settle;
    int m_paints = 0;
    int m_step = 0;
    bool m_waiting = false;
    int m_startBefore = 0;
    Clock::time_point m_sent;
    std::vector<double> m_wheel;
    std::vector<double> m_line;
    std::vector<double> m_paint;
    std::vector<double> m_paintCpu;
};

wxIMPLEMENT_APP(PaintProbe);
