/*
 * Divides the command line between the program and its toolkit. One function answers help and
 * version requests by itself, another picks the file to import, and a third builds the toolkit's
 * argument list. All three stop looking for options at "--", so a file whose name starts with a
 * dash can follow it.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

void PrintUsage(std::FILE* out)
{
    std::fprintf(out,
                 "Usage: orvane [FILE]\n"
                 "A desktop editor for music scores.\n"
                 "\n"
                 "  FILE        a MusicXML score to import at start\n"
                 "  --help      show this help and exit\n"
                 "  --version   show the version and exit\n"
                 "\n"
                 "Orvane reads and writes its settings files in the working directory.\n");
}

bool IsOption(const char* argument)
{
    // A lone "-" is not an option, and neither is an empty argument, whose first character is
    // already the terminator.
    return argument[0] == '-' && argument[1] != '\0';
}

} // namespace

namespace CommandLine {

bool AnswersAlone(int argc, char** argv, int& exitCode)
{
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        if (std::strcmp(argument, "--") == 0)
            break;
        if (std::strcmp(argument, "--help") == 0 || std::strcmp(argument, "-h") == 0) {
            PrintUsage(stdout);
            exitCode = 0;
            return true;
        }
        if (std::strcmp(argument, "--version") == 0) {
            std::printf("Orvane %s\n", ORVANE_VERSION);
            exitCode = 0;
            return true;
        }
    }
    return false;
}

std::string FileArgument(const std::vector<std::string>& arguments)
{
    bool optionsEnded = false;
    for (const std::string& argument : arguments) {
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
            continue;
        }
        if (optionsEnded || !IsOption(argument.c_str()))
            return argument;
    }
    return std::string();
}

std::vector<char*> ToolkitArguments(int argc, char** argv)
{
    // The entries point at the caller's strings, so argv must outlive the result; an argc of 0
    // copies nothing.
    std::vector<char*> kept(argv, argv + std::min(argc, 1));
    for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i)
        if (IsOption(argv[i]))
            kept.push_back(argv[i]);
    // The closing null pointer is counted in size(), so the number of arguments is one less.
    kept.push_back(nullptr);
    return kept;
}

} // namespace CommandLine
