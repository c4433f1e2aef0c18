// What a staff knows of the part it belongs to: the part's id, name and
// abbreviation, the staff's number within the part and how many staves the
// part has, the part's transposition, and the part groups (brace, bracket,
// barlines through the group) around the part.
//
// The score root holds one StaffScoreElement per staff in score order; the
// staves of one part follow each other and share the part's information
// (each holds a copy; a staff's own fields are its number). A part group
// spans the consecutive staves whose groups list holds a group of the same
// id.
#pragma once

#include <string>
#include <vector>

#include <wx/string.h>

// How a part or group is joined at its left edge.
enum class GroupSymbol { None, Brace, Bracket, Line, Square };

// Whether barlines run through a group (MusicXML group-barline).
enum class GroupBarline { Yes, No, Mensurstrich };

struct PartGroup {
    int id = 0; // unique in the score, in order of the groups' starts
    GroupSymbol symbol = GroupSymbol::None;
    GroupBarline barline = GroupBarline::Yes;
    wxString name;
    wxString abbreviation;

    bool operator==(const PartGroup& other) const
    {
        return id == other.id && symbol == other.symbol && barline == other.barline && name == other.name
               && abbreviation == other.abbreviation;
    }
};

// What is added to the written pitch to get the sounding pitch, as
// MusicXML's transpose says it (a B flat clarinet, sounding a tone lower
// than written: diatonic -1, chromatic -2). All zero: concert pitch.
struct Transposition {
    int diatonic = 0;
    int chromatic = 0;
    int octaveChange = 0;
    bool doubled = false;

    bool IsNone() const { return diatonic == 0 && chromatic == 0 && octaveChange == 0 && !doubled; }
    bool operator==(const Transposition& other) const
    {
        return diatonic == other.diatonic && chromatic == other.chromatic && octaveChange == other.octaveChange
               && doubled == other.doubled;
    }
};

struct PartInfo {
    wxString id;           // the file's part id; empty for a new score
    wxString name;         // part-name
    wxString abbreviation; // part-abbreviation
    int staffNumber = 1;   // this staff's number within the part, 1-based
    int staffCount = 1;    // staves of the part
    // The part's own symbol joining its staves (a piano's brace);
    // None for a part of one staff.
    GroupSymbol partSymbol = GroupSymbol::None;
    Transposition transposition;
    // The groups around the part, outermost first.
    std::vector<PartGroup> groups;
    // The instrument the part was made from (model/Instruments.h), by id;
    // empty for a part read from a file.
    std::string instrument;

    bool IsFirstStaff() const { return staffNumber == 1; }
    bool IsLastStaff() const { return staffNumber == staffCount; }
    bool operator==(const PartInfo& other) const
    {
        return id == other.id && name == other.name && abbreviation == other.abbreviation
               && staffNumber == other.staffNumber && staffCount == other.staffCount
               && partSymbol == other.partSymbol && transposition == other.transposition && groups == other.groups
               && instrument == other.instrument;
    }
    bool operator!=(const PartInfo& other) const { return !(*this == other); }
};
