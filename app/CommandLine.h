// The editor's command line: `orvane [FILE]` imports FILE at start;
// --help and --version print and end the program before any window opens.
#pragma once

#include <string>
#include <vector>

namespace CommandLine {

// Handles --help and --version (printing to standard output) and unknown
// options (a message on standard error). True when the program should end
// at once with `exitCode`; false lets it start.
bool AnswersAlone(int argc, char** argv, int& exitCode);

// The file named among the arguments (those after the program's name): the
// first that is not an option, or an empty string.
std::string FileArgument(const std::vector<std::string>& arguments);

} // namespace CommandLine
