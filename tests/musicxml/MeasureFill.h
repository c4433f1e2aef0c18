// How full each measure of an exported file is: the time its notes and
// rests take against what its time signature holds.
#pragma once

#include <map>
#include <string>
#include <utility>

// For every measure of the file's first part, by number from 1: the time
// its notes and rests take (chord notes after the first do not advance)
// and the time its signature holds, both in divisions.
std::map<int, std::pair<long, long>> MeasureFill(const std::string& path);
