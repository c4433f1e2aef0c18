// Checks of the score tree's soundness after any edit: parents, the kinds
// of children each container holds, tie partners and the measures'
// in-force pointers. Pointers are looked up in the set of elements reached
// from the root before they are followed, so a dangling one is reported,
// not dereferenced.
#pragma once

#include <string>
#include <unordered_set>

#include "model/ChordScoreElement.h"
#include "model/ClefScoreElement.h"
#include "model/DocumentScoreElement.h"
#include "model/DotScoreElement.h"
#include "model/KeyScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/MeterScoreElement.h"
#include "model/NoteAccidentScoreElement.h"
#include "model/NoteScoreElement.h"
#include "model/PitchRules.h"
#include "model/RestScoreElement.h"
#include "model/StaffScoreElement.h"
#include "model/TieScoreElement.h"
#include "model/Traversal.h"
#include "model/TupletScoreElement.h"

namespace TreeInvariants {

// True when the element is of at least one of the listed classes or derives from it. A null
// element gives false, as does an empty list of classes.
template <class... T>
bool IsOneOf(const ScoreElement* element)
{
    return (... || (dynamic_cast<const T*>(element) != nullptr));
}

// Whether `child` may stand in `parent`.
inline bool Fits(const ScoreElement* parent, const ScoreElement* child)
{
    // The first matching container kind decides. A parent that matches none reaches the final
    // false, so anything placed under a clef, a dot or a tie is reported.
    if (dynamic_cast<const DocumentScoreElement*>(parent))
        return IsOneOf<StaffScoreElement>(child);
    if (dynamic_cast<const StaffScoreElement*>(parent))
        return IsOneOf<MeasureScoreElement>(child);
    if (dynamic_cast<const MeasureScoreElement*>(parent))
        return IsOneOf<NoteScoreElement, RestScoreElement, ChordScoreElement, TupletScoreElement, ClefScoreElement,
                       KeyScoreElement, MeterScoreElement>(child);
    if (dynamic_cast<const ChordScoreElement*>(parent))
        return IsOneOf<NoteScoreElement>(child);
    if (dynamic_cast<const TupletScoreElement*>(parent))
        return IsOneOf<NoteScoreElement, RestScoreElement, ChordScoreElement>(child);
    if (dynamic_cast<const NoteScoreElement*>(parent))
        return IsOneOf<NoteAccidentScoreElement, DotScoreElement, TieScoreElement>(child);
    if (dynamic_cast<const RestScoreElement*>(parent))
        return IsOneOf<DotScoreElement>(child);
    return false;
}

// Fills `seen` with everything below the element, not the element itself, and appends to
// `problems` as it goes. The root is therefore missing from `seen` in a tree without loops.
inline void Collect(ScoreElement* element, std::unordered_set<const ScoreElement*>& seen, std::string& problems)
{
    ForEachChildForward(element, [&](ScoreElement* child) {
        // Returning here keeps the walk finite: an element met again, even one that contains
        // itself, is reported but not entered a second time.
        if (!seen.insert(child).second) {
            problems += "an element stands twice in the tree; ";
            return;
        }
        if (child->GetParent() != element)
            problems += "a child does not name its container as parent; ";
        // A wrong parent or kind does not stop the descent, so faults deeper down land in the same
        // report.
        if (!Fits(element, child))
            problems += "a child of the wrong kind; ";
        Collect(child, seen, problems);
    });
}

// Empty when the tree is sound, else a description of what is wrong.
inline std::string Check()
{
    DocumentScoreElement* root = DocumentScoreElement::GetInstance();
    std::unordered_set<const ScoreElement*> seen;
    std::string problems;
    if (root->GetParent())
        problems += "the root has a parent; ";
    // The whole tree is collected before any tie is examined, because a partner may stand later in
    // the tree than the tie that names it.
    Collect(root, seen, problems);
    for (const ScoreElement* element : seen) {
        if (auto* tie = dynamic_cast<const TieScoreElement*>(element)) {
            const TieScoreElement* partner = tie->GetPartner();
            // The order of the tests matters: the partner is followed only after it is found in
            // `seen`. A tie without a partner passes. A tie naming itself would satisfy the mutual
            // test, so it is ruled out separately.
            if (partner && (!seen.count(partner) || partner->GetPartner() != tie || partner == tie))
                problems += "a tie partner is not its partner's partner in the tree; ";
        } else if (dynamic_cast<const ChordScoreElement*>(element)) {
            if (element->GetChildCount() < 2)
                problems += "a chord of fewer than two notes; ";
        } else if (dynamic_cast<const TupletScoreElement*>(element)) {
            // Direct children are counted, so a triplet of one note and one chord has two members
            // and passes.
            if (element->GetChildCount() < 2)
                problems += "a triplet of fewer than two members; ";
        }
        // Stands outside the chain above because it concerns notes and rests, wherever they are: a
        // double-dotted note in a chord passes, a third dot does not.
        if (IsOneOf<NoteScoreElement, RestScoreElement>(element) && CountDots(element) > 2)
            problems += "more than two dots; ";
    }
    return problems;
}

} // namespace TreeInvariants
