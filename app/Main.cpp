// The program's entry point: --help and --version answer without a window;
// anything else starts the toolkit, which constructs the application object.
#include <string>
#include <vector>

#include <wx/app.h>

#include "app/CommandLine.h"
#include "app/StateManager.h"

wxIMPLEMENT_APP_NO_MAIN(StateManager);

int main(int argc, char** argv)
{
    int exitCode = 0;
    if (CommandLine::AnswersAlone(argc, argv, exitCode))
        return exitCode;
    StateManager::SetFileArgument(CommandLine::FileArgument(std::vector<std::string>(argv + 1, argv + argc)));
    std::vector<char*> toolkitArguments = CommandLine::ToolkitArguments(argc, argv);
    int toolkitCount = static_cast<int>(toolkitArguments.size()) - 1;
    return wxEntry(toolkitCount, toolkitArguments.data());
}
