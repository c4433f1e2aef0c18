// The text directions at an element's onset: words ("cresc.", "dolce"),
// tempo marks with their metronome value, rehearsal marks, segno and coda.
// One direction holds its parts together in the file's order (a tempo
// word with its metronome mark), with its placement and its playback
// tempo. Values the file writes as text are kept as written (a
// `per-minute` of "c. 120" is music too); held by NoteMarks.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

enum class MarkPlacement;

// Longest text of a words or rehearsal part; a longer one is cut with an
// ellipsis (and the import reports it).
constexpr std::size_t MAX_DIRECTION_CHARACTERS = 200;
// Parts kept in one direction.
constexpr std::size_t MAX_DIRECTION_PARTS = 8;

enum class DirectionPartKind { Words, Metronome, Rehearsal, Segno, Coda };

// Notes kept on one side of a note-by-note metronome mark.
constexpr std::size_t MAX_METRONOME_NOTES = 8;

// One note of a metronome mark written note by note ("♪♪ = ♩"): its type
// ("eighth"), dots, beams (`metronome-beam`, number and value as written)
// and tie ("start", "stop"; empty for none).
struct MetronomeNote {
    struct Beam {
        std::string number;
        std::string value;
        bool operator==(const Beam& o) const { return number == o.number && value == o.value; }
    };
    std::string type;
    int dots = 0;
    std::vector<Beam> beams;
    std::string tied;

    bool operator==(const MetronomeNote& o) const
    {
        return type == o.type && dots == o.dots && beams == o.beams && tied == o.tied;
    }
};

// One `direction-type` item.
struct DirectionPart {
    DirectionPartKind kind = DirectionPartKind::Words;
    // The words or the rehearsal mark.
    std::string text;
    // As the file writes them: font-style ("italic"), font-weight
    // ("bold"), font-size (points), default-x/-y and relative-x/-y
    // (tenths of a staff space); empty for none.
    std::string fontStyle;
    std::string fontWeight;
    std::string fontSize;
    std::string defaultX;
    std::string defaultY;
    std::string relativeX;
    std::string relativeY;
    // The enclosure of words or of a rehearsal mark ("rectangle", "oval",
    // "circle", "none"...); empty for the default (a rehearsal mark's box).
    std::string enclosure;
    // A metronome mark: the beat unit ("quarter") with its dots, then
    // either the beats per minute or a second unit (a tempo equation).
    std::string beatUnit;
    int beatUnitDots = 0;
    std::string perMinute;
    std::string secondUnit;
    int secondUnitDots = 0;
    // The note-by-note form instead: the notes before the relation, the
    // relation ("equals"), the notes after it.
    std::vector<MetronomeNote> leftNotes;
    std::string relation;
    std::vector<MetronomeNote> rightNotes;
    // A metronome mark in parentheses.
    bool parentheses = false;

    bool IsItalic() const { return fontStyle == "italic"; }
    bool IsBold() const { return fontWeight == "bold"; }

    bool operator==(const DirectionPart& o) const
    {
        return kind == o.kind && text == o.text && fontStyle == o.fontStyle && fontWeight == o.fontWeight &&
               fontSize == o.fontSize && defaultX == o.defaultX && defaultY == o.defaultY &&
               relativeX == o.relativeX && relativeY == o.relativeY && enclosure == o.enclosure &&
               beatUnit == o.beatUnit && beatUnitDots == o.beatUnitDots && perMinute == o.perMinute &&
               secondUnit == o.secondUnit && secondUnitDots == o.secondUnitDots && leftNotes == o.leftNotes &&
               relation == o.relation && rightNotes == o.rightNotes && parentheses == o.parentheses;
    }
};

struct NoteDirection {
    std::vector<DirectionPart> parts;
    MarkPlacement placement{};
    // The `sound tempo` (quarters per minute) as written; empty for none.
    std::string soundTempo;
    // As NoteDynamic's: it stood after the element, at the end of its
    // measure's music.
    bool afterElement = false;

    // Drawn above the staff unless the file places it below (rehearsal
    // marks stand above the system whatever their placement).
    bool StandsAbove() const;
    bool operator==(const NoteDirection& o) const
    {
        return parts == o.parts && placement == o.placement && soundTempo == o.soundTempo &&
               afterElement == o.afterElement;
    }
};
