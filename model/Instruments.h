// What a part is made from: an instrument's staves and clefs, its
// transposition, the family it belongs to and its General MIDI program
// (edit/InstrumentList reads them from resources/Instruments.xml), and the
// templates of a new score, each a list of instruments.
#pragma once

#include <string>
#include <vector>

#include <wx/string.h>

#include "model/PartInfo.h"

struct InstrumentStaff {
    int sign = 0;         // ClefSign (model/ScoreCodes.h)
    int line = 0;         // 0: the sign's usual line
    int octaveChange = 0; // -1: the tenor's treble clef with an 8 below

    bool operator==(const InstrumentStaff& other) const
    {
        return sign == other.sign && line == other.line && octaveChange == other.octaveChange;
    }
};

// How parts of one family that stand next to each other are joined: choirs
// and strings in a bracket, a keyboard's staves by a brace.
struct InstrumentFamily {
    std::string id;
    GroupSymbol symbol = GroupSymbol::None;     // around two or more parts
    GroupBarline barline = GroupBarline::Yes;   // barlines through that group
    GroupSymbol partSymbol = GroupSymbol::None; // joining one part's staves
};

struct Instrument {
    std::string id;
    wxString name;
    wxString abbreviation;
    std::vector<InstrumentStaff> staves;
    Transposition transposition;
    InstrumentFamily family;
    int program = 1; // General MIDI program, 1-128
};

struct TemplatePart {
    std::string instrument; // its id
    // The part's own name and abbreviation ("Violin I"); empty: the
    // instrument's.
    wxString name;
    wxString abbreviation;
};

struct ScoreTemplate {
    std::string id;
    wxString name;
    std::vector<TemplatePart> parts; // top to bottom
};
