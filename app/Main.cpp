// The program's entry point: --help and --version answer without a window;
// anything else starts the toolkit, which constructs the application object.
#include <wx/app.h>

#include "app/CommandLine.h"
#include "app/StateManager.h"

wxIMPLEMENT_APP_NO_MAIN(StateManager);

int main(int argc, char** argv)
{
    int exitCode = 0;
    if (CommandLine::AnswersAlone(argc, argv, exitCode))
        return exitCode;
    return wxEntry(argc, argv);
}
