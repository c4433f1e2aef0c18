// Test entry point: brings up the toolkit (GTK needs a display; the test
// script starts Xvfb when there is none) so tests may use windows, fonts and
// device contexts, then runs every test.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>

#include "app/MessageBox.h"
#include "render/PageSetup.h"
#include "support/LaidOutFixture.h"

namespace {

// A failed toolkit assertion fails the running test instead of opening a dialog.
void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond, const wxString& msg)
{
    ADD_FAILURE() << "wx assertion " << cond << " failed in " << func << " (" << file << ":" << line << "): " << msg;
}

// A message box no test asked for would wait for a person forever: it
// fails the running test instead and is answered No (or Cancel, or OK).
int UnexpectedMessageBox(const wxString& message, const wxString& caption, long style)
{
    ADD_FAILURE() << "a message box no test expected: " << caption << ": " << message;
    return (style & wxYES_NO) ? wxNO : (style & wxCANCEL) ? wxCANCEL : wxOK;
}

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    wxApp::SetInstance(new wxApp());
    if (!wxEntryStart(argc, argv)) {
        fprintf(stderr, "cannot initialise the toolkit (is DISPLAY set?)\n");
        return 2;
    }
    wxTheApp->CallOnInit();
    wxInitAllImageHandlers();
    wxSetAssertHandler(FailOnAssert);
    SetMessageBoxHook(UnexpectedMessageBox);
    // A wxLogError would open a modal box and hang a headless run.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    // As the editor does at start-up: the catalogue and the music font come
    // first, before anything asks the toolkit which font faces exist (it
    // answers from a list it makes once).
    LaidOut::PrepareCatalogueAndFont();
    // The page settings are read (and written when missing) where the run
    // starts, before any test moves into a scratch folder of its own.
    PageSetup::GetInstance();
    const int result = RUN_ALL_TESTS();
    wxEntryCleanup();
    return result;
}
