// The ties a drawing pass has drawn the start of and waits to draw the stop
// of, every staff's, held once for the whole pass.
//
// A line kept from an earlier pass (ScoreRendererLines.cpp) must not hold
// a copy of every tie waiting when it starts or ends: a score whose ties
// start early and stop late would keep ties x lines of them. A line
// therefore keeps only what it did with the waiting ties (LineTies): the
// starts it asked for, as they stood when it began (waiting or not), and
// those it left waiting at its end. Whether it would do the same again
// depends on nothing else, since the drawing reads a waiting tie only when
// a stop asks for its start; taking the line then changes the waiting ties
// as laying it out would.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

class NoteScoreElement;
class ScoreElement;
class TieScoreElement;

class WaitingTies {
public:
    // A tie start drawn and waiting for its partner, with its note and the
    // line it stands on.
    struct Tie {
        TieScoreElement* tie = nullptr;
        NoteScoreElement* note = nullptr;
        int line = 0;
        // The tie curves up (above the heads).
        bool up = false;
        // Where a dotted note's tie starts, after its dots (0: after the
        // head).
        int after = 0;
        // The right end of its line, where the first half of a tie broken
        // across lines ends.
        int lineEnd = 0;
    };
    // What one line did with the waiting ties.
    struct LineTies {
        struct Asked {
            std::size_t staff;
            const TieScoreElement* start;
            bool waiting;
            Tie as; // when waiting
        };
        struct Left {
            std::size_t staff;
            Tie tie;
        };
        std::vector<Asked> asked;
        std::vector<Left> left;
    };

    // Nothing waits, on `staves` staves.
    void Reset(std::size_t staves);
    void Add(std::size_t staff, const Tie& tie);
    // Takes the waiting start `start` of the staff out into `taken`; false
    // when it does not wait.
    bool Take(std::size_t staff, const TieScoreElement* start, Tie& taken);
    std::size_t Count() const;

    // Around the laying out of a line: from OpenLine on, what the line does
    // is noted, and CloseLine hands it over.
    void OpenLine();
    LineTies CloseLine();
    // The words of what `line` asked for, and the notes of the starts
    // waiting among them (the drawing reads their boxes): as they stood
    // when the line began, or as the waiting ties stand now.
    void AppendAsked(const LineTies& line, bool asTheyStandNow, std::vector<std::uint64_t>& words,
                     std::vector<const ScoreElement*>& notes) const;
    // Does to the waiting ties what laying out the line did, once its key
    // (AppendAsked among it) proved them the same.
    void Apply(const LineTies& line);

private:
    using Staff = std::unordered_map<const TieScoreElement*, Tie>;
    std::vector<Staff> m_staves;
    bool m_lineOpen = false;
    LineTies m_line;
    // The starts the open line added, with their staves.
    std::unordered_map<const TieScoreElement*, std::size_t> m_added;
};
