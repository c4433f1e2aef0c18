/*
 * Holds the rules for where a note's marks stand, and the editing and hashing of the lists in
 * NoteMarks. Each kind of mark has its own list with its own limit, and an add that would pass the
 * limit returns false and changes nothing. Entries keep the order they were added in, and both
 * equality and Hash depend on that order. Hash condenses what the drawing reads into one word, so
 * a new field that affects drawing must be mixed in there as well.
 */
#include "model/NoteMarks.h"

#include <algorithm>

bool NoteMark::StaysOutsideStaff() const
{
    // The other articulations may sit beside the head. IsOrnament ends at Tremolo, so an arpeggio
    // line answers false.
    switch (kind) {
    case MarkKind::Accent:
    case MarkKind::StrongAccent:
    case MarkKind::Fermata: return true;
    default: return IsOrnament();
    }
}

// The file's placement wins over everything. Without one, a fermata goes above unless inverted, a
// strong accent or ornament goes above, and the remaining marks follow the head's side.
bool NoteMark::StandsAbove(bool headSideAbove) const
{
    if (placement != MarkPlacement::Unset)
        return placement == MarkPlacement::PlacedAbove;
    if (kind == MarkKind::Fermata)
        return direction != MarkDirection::Inverted;
    if (kind == MarkKind::StrongAccent || IsOrnament())
        return true;
    return headSideAbove;
}

bool NoteMarks::Has(MarkKind kind) const
{
    return std::any_of(m_marks.begin(), m_marks.end(), [kind](const NoteMark& m) { return m.kind == kind; });
}

bool NoteMarks::Add(const NoteMark& mark)
{
    if (m_marks.size() >= MAX_MARKS)
        return false;
    m_marks.push_back(mark);
    return true;
}

bool NoteMarks::AddSign(std::size_t index, const OrnamentSign& sign)
{
    if (index >= m_marks.size())
        return false;
    // A negative code marks a free place, so the sign passed in needs a code of 0 or more to
    // occupy it.
    for (OrnamentSign& place : m_marks[index].signs)
        if (place.code < 0) {
            place = sign;
            return true;
        }
    return false;
}

// Wedges, text directions and span lines do not count, and a dynamic counts only when the file
// wrote it in the notations.
bool NoteMarks::HasNotations() const
{
    return !m_marks.empty() || !m_slurs.empty() || !m_fingerings.empty() ||
           std::any_of(m_dynamics.begin(), m_dynamics.end(), [](const NoteDynamic& d) { return d.inNotations; });
}

bool NoteMarks::Remove(MarkKind kind)
{
    // remove_if moves the kept marks forward in their order and returns the new end; if that is
    // still the old end, nothing matched.
    const auto end = std::remove_if(m_marks.begin(), m_marks.end(), [kind](const NoteMark& m) { return m.kind == kind; });
    if (end == m_marks.end())
        return false;
    m_marks.erase(end, m_marks.end());
    return true;
}

bool NoteMarks::AddDynamic(const NoteDynamic& dynamic)
{
    if (m_dynamics.size() >= MAX_MARKS)
        return false;
    m_dynamics.push_back(dynamic);
    return true;
}

NoteMarks NoteMarks::WithoutDynamics() const
{
    // Hairpins are a separate list and stay in the copy.
    NoteMarks copy = *this;
    copy.m_dynamics.clear();
    return copy;
}

bool NoteMarks::AddWedge(const NoteWedge& wedge)
{
    if (m_wedges.size() >= MAX_MARKS)
        return false;
    m_wedges.push_back(wedge);
    return true;
}

// Hash does not mix the sound, so this changes equality but leaves the hash as it was. An index
// past the end is ignored.
void NoteMarks::SetDynamicSound(std::size_t index, const std::string& sound)
{
    if (index < m_dynamics.size())
        m_dynamics[index].sound = sound;
}

bool NoteMarks::AddText(const NoteDirection& direction)
{
    // A direction without parts is refused as well, since it would have nothing to show.
    if (m_texts.size() >= MAX_TEXTS || direction.parts.empty())
        return false;
    m_texts.push_back(direction);
    return true;
}

bool NoteMarks::AddSlur(const NoteSlur& slur)
{
    if (m_slurs.size() >= MAX_MARKS)
        return false;
    m_slurs.push_back(slur);
    return true;
}

namespace {

// Compares whole values, so a slur that differs only in placement is not a match. Of two equal
// entries, one call removes the first and leaves the second.
template <class T>
bool RemoveFirstEqual(std::vector<T>& list, const T& value)
{
    const auto found = std::find(list.begin(), list.end(), value);
    if (found == list.end())
        return false;
    list.erase(found);
    return true;
}

} // namespace

bool NoteMarks::AddLine(const NoteSpanLine& line)
{
    if (m_lines.size() >= MAX_MARKS)
        return false;
    m_lines.push_back(line);
    return true;
}

bool NoteMarks::AddFingering(const NoteFingering& fingering)
{
    if (m_fingerings.size() >= MAX_MARKS)
        return false;
    m_fingerings.push_back(fingering);
    return true;
}

bool NoteMarks::RemoveSlur(const NoteSlur& slur) { return RemoveFirstEqual(m_slurs, slur); }
bool NoteMarks::RemoveWedge(const NoteWedge& wedge) { return RemoveFirstEqual(m_wedges, wedge); }

std::uint64_t NoteMarks::Hash() const
{
    if (IsEmpty())
        return 0;
    // FNV-1a over every value the drawing reads.
    std::uint64_t hash = 14695981039346656037ull;
    const auto mix = [&hash](std::uint64_t value) {
        hash ^= value;
        hash *= 1099511628211ull;
    };
    // Mixing the length first keeps neighbouring strings apart: "ab" then "c" hashes differently
    // from "a" then "bc".
    const auto text = [&mix](const std::string& value) {
        mix(value.size());
        for (unsigned char c : value)
            mix(c);
    };
    for (const NoteMark& mark : m_marks) {
        // Each field gets its own bits so that values cannot overlap: an accent (5) placed above
        // (1) gives 0x05010000.
        mix(static_cast<std::uint64_t>(mark.kind) << 24 | static_cast<std::uint64_t>(mark.placement) << 16 |
            static_cast<std::uint64_t>(mark.direction) << 8 | static_cast<std::uint64_t>(mark.shape));
        mix(static_cast<std::uint64_t>(mark.value));
        // Adding 1 turns the -1 of an empty place into 0 before the cast to unsigned.
        for (const OrnamentSign& sign : mark.signs)
            mix(static_cast<std::uint64_t>(sign.code + 1) << 8 | static_cast<std::uint64_t>(sign.placement));
    }
    // The count closes each list, so that entries of one list are told apart from those of the
    // next.
    mix(m_marks.size());
    for (const NoteDynamic& dynamic : m_dynamics) {
        for (const std::string& mark : dynamic.marks)
            text(mark);
        text(dynamic.other);
        // A dynamic placed below (2) with both flags set gives 8 + 2 + 1 = 11.
        mix(static_cast<std::uint64_t>(dynamic.placement) << 2 | dynamic.afterElement << 1 | dynamic.inNotations);
    }
    mix(m_dynamics.size());
    for (const NoteWedge& wedge : m_wedges)
        mix(static_cast<std::uint64_t>(wedge.type) << 24 | static_cast<std::uint64_t>(wedge.number) << 8 |
            static_cast<std::uint64_t>(wedge.niente) << 4 | static_cast<std::uint64_t>(wedge.placement) << 1 |
            wedge.afterElement);
    mix(m_wedges.size());
    for (const NoteSlur& slur : m_slurs)
        mix(static_cast<std::uint64_t>(slur.type) << 24 | static_cast<std::uint64_t>(slur.number) << 8 |
            static_cast<std::uint64_t>(slur.orientation) << 4 | static_cast<std::uint64_t>(slur.placement));
    mix(m_slurs.size());
    for (const NoteDirection& direction : m_texts) {
        for (const DirectionPart& part : direction.parts) {
            mix(static_cast<std::uint64_t>(part.kind) << 16 | static_cast<std::uint64_t>(part.beatUnitDots) << 8 |
                static_cast<std::uint64_t>(part.secondUnitDots) << 1 | part.parentheses);
            for (const std::string* value : {&part.text, &part.fontStyle, &part.fontWeight, &part.fontSize,
                                             &part.defaultX, &part.defaultY, &part.relativeX, &part.relativeY,
                                             &part.enclosure, &part.beatUnit, &part.perMinute, &part.secondUnit,
                                             &part.relation})
                text(*value);
            // Both sides of the relation are mixed even when empty, each closed by its size, so a
            // note moved across the relation changes the hash.
            for (const auto* notes : {&part.leftNotes, &part.rightNotes}) {
                for (const MetronomeNote& note : *notes) {
                    text(note.type);
                    text(note.tied);
                    mix(static_cast<std::uint64_t>(note.dots) << 8 | note.beams.size());
                    for (const MetronomeNote::Beam& beam : note.beams) {
                        text(beam.number);
                        text(beam.value);
                    }
                }
                mix(notes->size());
            }
        }
        // The direction's soundTempo is left out, so changing the playback tempo alone keeps the
        // hash.
        mix(static_cast<std::uint64_t>(direction.placement) << 1 | direction.afterElement);
    }
    mix(m_texts.size());
    for (const NoteSpanLine& line : m_lines) {
        // The cast to 64 bits has to come before the shift, because shifting a 32-bit int by 32 is
        // undefined.
        mix(static_cast<std::uint64_t>(line.kind) << 32 | static_cast<std::uint64_t>(line.type) << 24 |
            static_cast<std::uint64_t>(line.number) << 16 | static_cast<std::uint64_t>(line.size) << 8 |
            static_cast<std::uint64_t>(line.line) << 6 | static_cast<std::uint64_t>(line.sign) << 4 |
            static_cast<std::uint64_t>(line.placement) << 1 | line.afterElement);
    }
    mix(m_lines.size());
    for (const NoteFingering& fingering : m_fingerings) {
        text(fingering.text);
        mix(static_cast<std::uint64_t>(fingering.placement) << 2 | fingering.substitution << 1 |
            fingering.alternate);
    }
    mix(m_fingerings.size());
    return hash;
}
