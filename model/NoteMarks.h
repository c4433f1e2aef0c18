// The marks a note or rest carries with it: articulations, fermatas and
// ornaments, in the order the file or the editor gave them. A value type held by
// TimeSpanningScoreElement as one recorded field, so writing or erasing a
// mark is undone like any other change of the element.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "model/NoteDirections.h"
#include "model/SpanLines.h"

// What a mark is. Articulations first, then the fermata, then ornaments.
enum class MarkKind {
    Staccato,
    Staccatissimo,
    Spiccato,
    Tenuto,
    DetachedLegato,
    Accent,
    StrongAccent,
    Stress,
    Unstress,
    BreathMark,
    Caesura,
    Fermata,
    TrillMark,
    Mordent,
    InvertedMordent,
    Turn,
    InvertedTurn,
    DelayedTurn,
    Shake,
    // A trill's wavy line: one end (its direction Start, Stop or Continue,
    // its `value` the line's number).
    WavyLine,
    // Tremolo strokes: `value` of them (0..8), across one note's stem
    // (direction Single or Unset) or between two notes (Start, Stop).
    Tremolo,
    // An arpeggio line before the chord (direction Up or Down for an
    // arrow, `value` its number).
    Arpeggiate,
};
constexpr int MARK_KIND_COUNT = static_cast<int>(MarkKind::Arpeggiate) + 1;

// Which side of the staff the file asked for; Unset leaves it to the rules
// of engraving (the head's side for most marks, above for marcato and
// fermata).
enum class MarkPlacement { Unset, PlacedAbove, PlacedBelow };

// The `type` attribute of a fermata (upright, inverted), a strong accent
// (up, down), a wavy line (start, stop, continue) or a tremolo (single,
// start, stop, unmeasured), as the file wrote it.
enum class MarkDirection { Unset, Upright, Inverted, Up, Down, Single, Start, Stop, Continue, Unmeasured };

// An accidental shown with an ornament (an accidental code of
// model/ScoreCodes.h, -1 for none), above or below it.
struct OrnamentSign {
    int code = -1;
    MarkPlacement placement = MarkPlacement::Unset;

    bool operator==(const OrnamentSign& o) const { return code == o.code && placement == o.placement; }
    bool IsBelow() const { return placement == MarkPlacement::PlacedBelow; }
};

// The shape of a fermata: the element's text.
enum class FermataShape { Unset, Normal, Angled, Square };

struct NoteMark {
    MarkKind kind = MarkKind::Staccato;
    MarkPlacement placement = MarkPlacement::Unset;
    MarkDirection direction = MarkDirection::Unset;
    FermataShape shape = FermataShape::Unset;
    // A tremolo's strokes, a wavy line's number; 0 for other marks.
    int value = 0;
    // An ornament's accidentals, in the file's order.
    std::array<OrnamentSign, 2> signs;

    bool operator==(const NoteMark& other) const
    {
        return kind == other.kind && placement == other.placement && direction == other.direction &&
               shape == other.shape && value == other.value && signs == other.signs;
    }
    bool operator!=(const NoteMark& other) const { return !(*this == other); }

    bool IsArticulation() const { return kind < MarkKind::Fermata; }
    bool IsOrnament() const { return kind > MarkKind::Fermata && kind <= MarkKind::Tremolo; }
    // Drawn as a glyph stacked with the others (not a line or strokes).
    bool IsStacked() const
    {
        return kind != MarkKind::WavyLine && kind != MarkKind::Tremolo && kind != MarkKind::Arpeggiate;
    }
    // Breath marks and caesuras stand after the note, at the staff's top.
    bool FollowsTheNote() const { return kind == MarkKind::BreathMark || kind == MarkKind::Caesura; }
    // Drawn beyond the staff lines rather than in the space next to the head.
    bool StaysOutsideStaff() const;
    // Drawn above whatever the stem, unless the file places it below.
    bool StandsAbove(bool headSideAbove) const;
};

// A dynamic at the element's onset: one or more marks (a "sfp", a "p"
// followed by "subito" as other text), as the file spelled them.
struct NoteDynamic {
    // The marks in order, each one spelled with the letters p, m, f, s, z,
    // r and n ("sfz", "mf"); `other` holds an other-dynamics text.
    std::vector<std::string> marks;
    std::string other;
    MarkPlacement placement = MarkPlacement::Unset;
    // The `sound dynamics` value for playback, as written; empty for none.
    std::string sound;
    // It stood after the element in the file, at the end of its music in
    // the measure.
    bool afterElement = false;
    // The file wrote it in the note's `notations` rather than as a
    // direction.
    bool inNotations = false;

    bool operator==(const NoteDynamic& o) const
    {
        return marks == o.marks && other == o.other && placement == o.placement && sound == o.sound &&
               afterElement == o.afterElement && inNotations == o.inNotations;
    }
};

// One end of a hairpin at the element's onset.
enum class WedgeType { Crescendo, Diminuendo, Stop, Continue };
struct NoteWedge {
    WedgeType type = WedgeType::Crescendo;
    int number = 1;
    bool niente = false;
    MarkPlacement placement = MarkPlacement::Unset;
    // As NoteDynamic's.
    bool afterElement = false;

    bool operator==(const NoteWedge& o) const
    {
        return type == o.type && number == o.number && niente == o.niente && placement == o.placement &&
               afterElement == o.afterElement;
    }
};

// One end of a slur at the element: slurs pair their start and stop by
// number (1..16).
enum class SlurType { Start, Stop, Continue };
struct NoteSlur {
    SlurType type = SlurType::Start;
    int number = 1;
    MarkPlacement placement = MarkPlacement::Unset;
    // The file's orientation: 0 none, 1 over, 2 under.
    int orientation = 0;

    bool operator==(const NoteSlur& o) const
    {
        return type == o.type && number == o.number && placement == o.placement && orientation == o.orientation;
    }
};

class NoteMarks {
public:
    // More marks than this on one element are passed over: a file with a
    // thousand staccatos on one note keeps the first ones.
    static constexpr std::size_t MAX_MARKS = 16;

    bool IsEmpty() const
    {
        return m_marks.empty() && m_dynamics.empty() && m_wedges.empty() && m_slurs.empty() && m_texts.empty() &&
               m_lines.empty() && m_fingerings.empty();
    }
    std::size_t Count() const { return m_marks.size(); }
    const std::vector<NoteMark>& All() const { return m_marks; }
    bool Has(MarkKind kind) const;

    // Appends a mark; false (nothing changes) when MAX_MARKS are held.
    bool Add(const NoteMark& mark);
    // Gives the mark at `index` an accidental in its first free place;
    // false when it has two or there is no such mark.
    bool AddSign(std::size_t index, const OrnamentSign& sign);
    // Whether anything is written in the note's `notations`.
    bool HasNotations() const;
    // Removes every mark of this kind; false when there was none.
    bool Remove(MarkKind kind);

    // Dynamics and hairpin ends at the element's onset (or after it, as
    // each says), at most MAX_MARKS of each.
    const std::vector<NoteDynamic>& Dynamics() const { return m_dynamics; }
    const std::vector<NoteWedge>& Wedges() const { return m_wedges; }
    bool AddDynamic(const NoteDynamic& dynamic);
    // These marks with no dynamics.
    NoteMarks WithoutDynamics() const;
    bool AddWedge(const NoteWedge& wedge);
    const std::vector<NoteSlur>& Slurs() const { return m_slurs; }
    bool AddSlur(const NoteSlur& slur);
    // Gives the dynamic at `index`, if there is one, its playback value.
    void SetDynamicSound(std::size_t index, const std::string& sound);
    // Take away the first slur or hairpin end equal to the one given; false
    // when there is none.
    bool RemoveSlur(const NoteSlur& slur);
    bool RemoveWedge(const NoteWedge& wedge);
    // Text directions (words, tempo, rehearsal marks, segno, coda) at the
    // element's onset, at most MAX_TEXTS (files pile up a hundred words at
    // one onset).
    static constexpr std::size_t MAX_TEXTS = 128;
    const std::vector<NoteDirection>& Texts() const { return m_texts; }
    bool AddText(const NoteDirection& direction);
    // Pedal and octave-line ends at the element's onset (or after it), and
    // its fingerings, at most MAX_MARKS of each.
    const std::vector<NoteSpanLine>& Lines() const { return m_lines; }
    bool AddLine(const NoteSpanLine& line);
    const std::vector<NoteFingering>& Fingerings() const { return m_fingerings; }
    bool AddFingering(const NoteFingering& fingering);

    // A word that differs when anything the drawing reads differs (0 for
    // no marks): the layout cache's key holds it.
    std::uint64_t Hash() const;

    bool operator==(const NoteMarks& other) const
    {
        return m_marks == other.m_marks && m_dynamics == other.m_dynamics && m_wedges == other.m_wedges &&
               m_slurs == other.m_slurs && m_texts == other.m_texts && m_lines == other.m_lines &&
               m_fingerings == other.m_fingerings;
    }
    bool operator!=(const NoteMarks& other) const { return !(*this == other); }

private:
    std::vector<NoteMark> m_marks;
    std::vector<NoteDynamic> m_dynamics;
    std::vector<NoteWedge> m_wedges;
    std::vector<NoteSlur> m_slurs;
    std::vector<NoteDirection> m_texts;
    std::vector<NoteSpanLine> m_lines;
    std::vector<NoteFingering> m_fingerings;
};
