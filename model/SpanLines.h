// Pedal marks and octave lines: one end (or a change) of a line that runs
// over several notes of a staff, held at the element where the file puts it
// (NoteMarks::Lines). Octave lines change only what is shown: the notes
// under one keep the pitch they sound (model/OctaveShift.h).
#pragma once

#include <cstdint>
#include <string>

enum class MarkPlacement;

enum class SpanLineKind { Pedal, OctaveShift };

// A pedal's `type`: start, stop, change (lift and press again), continue;
// an octave shift's: up (8vb: shown an octave above its sound), down
// (8va), stop, continue.
enum class SpanLineType { Start, Stop, Change, Continue, Up, Down };

// An attribute a file may write as "yes" or "no" or leave out.
enum class YesNo : std::uint8_t { Unset, Yes, No };

// Octave lines span one, two or three octaves ("8", "15", "22").
constexpr int OCTAVE_SHIFT_SIZES[] = {8, 15, 22};
// Line numbers a file may use to tell overlapping lines apart.
constexpr int MAX_SPAN_LINE_NUMBER = 16;

struct NoteSpanLine {
    SpanLineKind kind = SpanLineKind::Pedal;
    SpanLineType type = SpanLineType::Start;
    // The file's number (1..16), 0 when it wrote none.
    int number = 0;
    // An octave shift's size as written (8, 15, 22), 0 when it wrote none.
    int size = 0;
    // A pedal drawn as a bracket line (line="yes") or with its signs.
    YesNo line = YesNo::Unset;
    YesNo sign = YesNo::Unset;
    MarkPlacement placement{};
    // As NoteDynamic's: it stood after the element, at the end of its
    // measure's music.
    bool afterElement = false;

    bool IsStart() const { return type == SpanLineType::Start || type == SpanLineType::Up || type == SpanLineType::Down; }
    bool IsStop() const { return type == SpanLineType::Stop; }
    // Octaves an octave line spans (1 for 8, 2 for 15, 3 for 22).
    int Octaves() const { return size == 22 ? 3 : size == 15 ? 2 : 1; }
    // A pedal drawn as a line: line="yes", or a change, which only a
    // line can show.
    bool DrawnAsLine() const { return line == YesNo::Yes; }

    bool operator==(const NoteSpanLine& o) const
    {
        return kind == o.kind && type == o.type && number == o.number && size == o.size && line == o.line &&
               sign == o.sign && placement == o.placement && afterElement == o.afterElement;
    }
};

// A fingering digit (or any short text a file writes there, "1-2", "p")
// over or under a note; a chord's notes each carry their own.
struct NoteFingering {
    std::string text;
    MarkPlacement placement{};
    // A substitution (a finger changed on the held note) or an alternative.
    bool substitution = false;
    bool alternate = false;

    bool operator==(const NoteFingering& o) const
    {
        return text == o.text && placement == o.placement && substitution == o.substitution &&
               alternate == o.alternate;
    }
};
