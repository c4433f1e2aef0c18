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

// The arguments the toolkit is given: the program's name and the options
// before "--" (the toolkit's own, such as --display). File names stay with
// the program, which takes them as the bytes the system gives: the
// toolkit would drop a name that is not valid in the locale's encoding.
std::vector<char*> ToolkitArguments(int argc, char** argv);

} // namespace CommandLine
