// A small reader of the words of a MusicXML file, written for the tests and
// sharing no code with the importer: every lyric and chord symbol of every
// part, each as one line naming where it stands (part, measure, onset in
// quarters from the measure's start, the pitch of a lyric's note) and all
// it says, sorted so that two files meaning the same words give the same
// lines whatever order they write them in.
//
//   lyric: "P1 M1 @1/2 D5 lyric 1 [chorus] begin:shi ~‿ single:and extend=start"
//   chord: "P1 M2 @0 harmony B-1 dominant text=7 bass=G deg=9/1/add below"
#pragma once

#include <string>
#include <vector>

struct ReadWords {
    bool loaded = false;
    std::vector<std::string> lyrics;
    std::vector<std::string> harmonies;
};

ReadWords ReadFileWords(const std::string& path);
