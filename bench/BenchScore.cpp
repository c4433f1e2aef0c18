/*
 * Readies the state shared by the drawing benchmarks once per process, and gives each window a
 * memory device context over its own bitmap.
 */
#include "BenchScore.h"

#include <wx/filefn.h>
#include <wx/filename.h>

#include "app/LanguageManager.h"
#include "app/MusicFont.h"
#include "app/MusicGlyphs.h"

namespace BenchScore {

void PrepareOnce()
{
    static bool ready = false;
    if (ready)
        return;
    ready = true;
    // This call also creates a file, removed next so that its unique name can serve as a
    // directory.
    const wxString dir = wxFileName::CreateTempFileName("orvane-bench");
    wxRemoveFile(dir);
    wxMkdir(dir);
    wxSetWorkingDirectory(dir);
    LanguageManager::GetInstance()->LoadFile(ORVANE_RUN_DIR "/Language.idm");
    MusicFont::RegisterPrivateFont(ORVANE_RUN_DIR "/" + MusicGlyphs::FontFileName);
    MusicFont::GetInstance()->Measure(MusicFont::StartUpPointSize);
}

Window::Window() : m_bitmap(1600, 1000, 24), m_dc(m_bitmap)
{
    m_dc.SetMapMode(wxMM_LOMETRIC);
    m_dc.SetUserScale(1.0, 1.0);
}

void Window::ScrollTo(const wxPoint& logical)
{
    // The conversions below include the current origin; without zeroing it, each scroll would
    // build on the last.
    m_dc.SetDeviceOrigin(0, 0);
    m_dc.SetDeviceOrigin(100 - m_dc.LogicalToDeviceX(logical.x), 100 - m_dc.LogicalToDeviceY(logical.y));
}

} // namespace BenchScore
