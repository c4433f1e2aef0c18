/*
 * Runs xmllint once through the shell over all the files and picks the failing ones out of its
 * messages. The exit status only decides whether the run counts.
 */
#include "XsdCheck.h"

#include <cstdio>
#include <sstream>

#include "ImportTestSupport.h"

namespace {

// Single quotes keep the shell from reading anything in a path. A quote inside closes the string,
// adds an escaped quote and reopens it: it's becomes 'it'\''s'.
std::string Quoted(const std::string& text)
{
    std::string quoted = "'";
    for (char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

} // namespace

std::set<std::string> FilesFailingSchema(const std::vector<std::string>& files, bool& ran, std::string& report)
{
    std::set<std::string> failing;
    std::string command = "xmllint --nonet --noout --schema " +
        Quoted(SharedPath("musicxml/xsd/musicxml-local.xsd"));
    for (const std::string& file : files)
        command += " " + Quoted(file);
    // xmllint reports on stderr, while popen reads only stdout.
    command += " 2>&1";
    ran = false;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return failing;
    char buffer[4096];
    while (fgets(buffer, sizeof buffer, pipe))
        report += buffer;
    const int status = pclose(pipe);
    // Exit status 0 valid, 3 or 4 invalid; anything else means xmllint
    // itself did not run (127: not installed).
    ran = WIFEXITED(status) && (WEXITSTATUS(status) == 0 || WEXITSTATUS(status) == 3 || WEXITSTATUS(status) == 4);
    // Reads the whole report, including whatever the caller already had in it, so pass an empty
    // string.
    std::istringstream lines(report);
    const std::string marker = " fails to validate";
    for (std::string line; std::getline(lines, line);)
        if (line.size() > marker.size() && line.compare(line.size() - marker.size(), marker.size(), marker) == 0)
            failing.insert(line.substr(0, line.size() - marker.size()));
    return failing;
}
