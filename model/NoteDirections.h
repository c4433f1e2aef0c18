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

// One `direction-type` item.
struct DirectionPart {
    DirectionPartKind kind = DirectionPartKind::Words;
    // The words or the rehearsal mark.
    std::string text;
    // As the file writes them: font-style ("italic"), font-weight
    // ("bold"), font-size (points), relative-x/-y (tenths); empty for none.
    std::string fontStyle;
    std::string fontWeight;
    std::string fontSize;
    std::string relativeX;
    std::string relativeY;
    // A rehearsal mark's enclosure ("square", "circle", "none"); empty for
    // the default.
    std::string enclosure;
    // A metronome mark: the beat unit ("quarter") with its dots, then
    // either the beats per minute or a second unit (a tempo equation).
    std::string beatUnit;
    int beatUnitDots = 0;
    std::string perMinute;
    std::string secondUnit;
    int secondUnitDots = 0;

    bool IsItalic() const { return fontStyle == "italic"; }
    bool IsBold() const { return fontWeight == "bold"; }

    bool operator==(const DirectionPart& o) const
    {
        return kind == o.kind && text == o.text && fontStyle == o.fontStyle && fontWeight == o.fontWeight &&
               fontSize == o.fontSize && relativeX == o.relativeX && relativeY == o.relativeY &&
               enclosure == o.enclosure && beatUnit == o.beatUnit && beatUnitDots == o.beatUnitDots &&
               perMinute == o.perMinute && secondUnit == o.secondUnit && secondUnitDots == o.secondUnitDots;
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

    // Drawn above the staff unless the file places it below: tempo marks,
    // rehearsal marks, segno and coda always above.
    bool StandsAbove() const;
    bool operator==(const NoteDirection& o) const
    {
        return parts == o.parts && placement == o.placement && soundTempo == o.soundTempo &&
               afterElement == o.afterElement;
    }
};
