#include "model/NoteMarks.h"

#include <algorithm>

bool NoteMark::StaysOutsideStaff() const
{
    switch (kind) {
    case MarkKind::Accent:
    case MarkKind::StrongAccent:
    case MarkKind::Fermata: return true;
    default: return false;
    }
}

bool NoteMark::StandsAbove(bool headSideAbove) const
{
    if (placement != MarkPlacement::Unset)
        return placement == MarkPlacement::PlacedAbove;
    if (kind == MarkKind::Fermata)
        return direction != MarkDirection::Inverted;
    if (kind == MarkKind::StrongAccent)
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

bool NoteMarks::Remove(MarkKind kind)
{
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

bool NoteMarks::AddWedge(const NoteWedge& wedge)
{
    if (m_wedges.size() >= MAX_MARKS)
        return false;
    m_wedges.push_back(wedge);
    return true;
}

void NoteMarks::SetDynamicSound(std::size_t index, const std::string& sound)
{
    if (index < m_dynamics.size())
        m_dynamics[index].sound = sound;
}

bool NoteMarks::AddSlur(const NoteSlur& slur)
{
    if (m_slurs.size() >= MAX_MARKS)
        return false;
    m_slurs.push_back(slur);
    return true;
}
