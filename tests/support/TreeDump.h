// A text picture of the whole score tree (classes, pitches, codes and
// selection), for tests that check that something changed nothing.
#pragma once

#include <sstream>
#include <string>
#include <typeinfo>

#include "model/Appearance.h"
#include "model/DocumentScoreElement.h"
#include "model/KeyScoreElement.h"
#include "model/NoteAccidentScoreElement.h"
#include "model/NoteScoreElement.h"
#include "model/ClefScoreElement.h"
#include "model/MeterScoreElement.h"
#include "model/MusicalTime.h"
#include "model/Traversal.h"

namespace TreeDump {

// " len N/D": how long the element lasts, as a fraction of a whole.
inline std::string Length(const ScoreElement* element)
{
    const Fraction length = LengthOf(element);
    return " len " + std::to_string(length.GetNumerator()) + "/" + std::to_string(length.GetDenominator());
}

inline void Write(ScoreElement* element, std::ostringstream& out, int depth)
{
    // Writes the element before its children, indented two spaces per level. The name comes from
    // the object's actual class, and its spelling is up to the compiler, so these texts suit
    // comparison within one build rather than with a stored text.
    out << std::string(depth * 2, ' ') << typeid(*element).name();
    // Notes are tested before the general timed elements because a note is one too; in the other
    // order it would lose its pitch and stem.
    if (auto* note = dynamic_cast<NoteScoreElement*>(element))
        out << ' ' << note->GetStep() << note->GetOctave() << " alter " << note->GetAlter() << " type "
            << note->GetType() << Length(note) << " stem " << note->GetStem();
    else if (auto* timed = dynamic_cast<TimeSpanningScoreElement*>(element))
        out << " type " << timed->GetType() << Length(timed);
    else if (auto* key = dynamic_cast<KeyScoreElement*>(element))
        out << " fifths " << key->GetFifths();
    else if (auto* clef = dynamic_cast<ClefScoreElement*>(element))
        out << " sign " << clef->GetSign();
    else if (auto* meter = dynamic_cast<MeterScoreElement*>(element))
        out << ' ' << meter->GetBeats() << '/' << meter->GetBeatType();
    else if (auto* accident = dynamic_cast<NoteAccidentScoreElement*>(element))
        out << " accident " << accident->GetAccident();
    // Outside the chain above, so selection shows for an element of any class, including those
    // that print only their name.
    if (element->GetAppearance()->IsSelected())
        out << " selected";
    out << '\n';
    // Children follow in order, one level deeper, so a moved element changes the text as well as
    // an altered one.
    ForEachChildForward(element, [&out, depth](ScoreElement* child) { Write(child, out, depth + 1); });
}

inline std::string Score()
{
    std::ostringstream out;
    Write(DocumentScoreElement::GetInstance(), out, 0);
    return out.str();
}

} // namespace TreeDump
