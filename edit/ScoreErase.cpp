/*
 * Erases in a single walk of the score, last child first, in which the visits of notes, rests,
 * signatures, dots, ties and tuplets test their element and take it out when hit. What happens
 * below is reported upward through flags: Release records that a chord or tuplet lost a member,
 * and the container's own visit collapses it once its children are done. Marks are only collected
 * during the walk and erased after it. VisitMeasure sets m_measure, which the visits below it use
 * to recompute alterations.
 */
#include "edit/ScoreErase.h"

#include <vector>

#include "edit/HitTest.h"
#include "edit/MarkErase.h"
#include "edit/SignaturesAcrossStaves.h"
#include "model/Appearance.h"
#include "model/ChordScoreElement.h"
#include "model/ClefScoreElement.h"
#include "model/DocumentScoreElement.h"
#include "model/DotScoreElement.h"
#include "model/MusicalTime.h"
#include "model/ElementRelease.h"
#include "model/KeyScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/MeterScoreElement.h"
#include "model/NoteAccidentScoreElement.h"
#include "model/NoteScoreElement.h"
#include "model/PitchRules.h"
#include "model/RestScoreElement.h"
#include "model/SignaturesInForce.h"
#include "model/StaffScoreElement.h"
#include "model/TieScoreElement.h"
#include "model/Traversal.h"
#include "model/TupletScoreElement.h"

namespace {

// The walk over the children cannot be stopped early, so the null test keeps the first dot and
// ignores later ones. Gives nullptr for an element without dots.
DotScoreElement* FirstDot(ScoreElement* element)
{
    DotScoreElement* found = nullptr;
    ForEachChildForward(element, [&found](ScoreElement* child) {
        if (!found)
            found = dynamic_cast<DotScoreElement*>(child);
    });
    return found;
}

} // namespace

ScoreErase::ScoreErase()
    : m_root(nullptr), m_point(wxDefaultPosition), m_measure(nullptr), m_chordMemberErased(false),
      m_chordDotsErased(false), m_tupletMemberErased(false), m_selectedOnly(false)
{
}

DocumentScoreElement* ScoreErase::Root()
{
    if (!m_root)
        m_root = DocumentScoreElement::GetInstance();
    return m_root;
}

void ScoreErase::Erase(int x, int y, bool selectedOnly)
{
    m_point = wxPoint(x, y);
    m_selectedOnly = selectedOnly;
    // Flags left over from an earlier call would collapse a chord or tuplet that lost nothing this
    // time. m_chordDotsErased is missing here because VisitChord resets it for each chord.
    m_chordMemberErased = false;
    m_tupletMemberErased = false;
    m_markHit = false;
    m_takenMarks.clear();
    Root()->Accept(*this);
    EraseTakenMarks();
    m_measure = nullptr;
}

// With selectedOnly the point plays no part. For a click, a mark that was hit turns every later
// test false, so the walk runs on without erasing more.
bool ScoreErase::IsHit(const ScoreElement* element) const
{
    if (m_selectedOnly)
        return element->GetAppearance()->IsSelected();
    return !m_markHit && ElementContains(element, m_point);
}

bool ScoreErase::TakeMarks(TimeSpanningScoreElement* element)
{
    const MarkAppearance* marks = element->GetAppearance()->GetMarks();
    if (!marks)
        return false;
    if (m_selectedOnly) {
        // A selected element goes with all its marks.
        if (element->GetAppearance()->IsSelected())
            return false;
        std::vector<MarkRef> refs = marks->SelectedOf(element->GetMarks());
        if (!refs.empty())
            m_takenMarks.push_back({element, std::move(refs)});
        // False even when marks were taken: the note or rest stays, and its visit must still go on
        // to its dots, ties and other children.
        return false;
    }
    MarkRef ref;
    if (m_markHit || !MarkAt(element, m_point, ref))
        return false;
    m_markHit = true;
    m_takenMarks.push_back({element, {ref}});
    return true;
}

void ScoreErase::EraseTakenMarks()
{
    for (TakenMarks& taken : m_takenMarks) {
        EraseMarks(taken.element, taken.refs);
        if (MarkAppearance* marks = taken.element->GetAppearance()->GetMarks())
            marks->ClearSelection();
    }
    m_takenMarks.clear();
}

// The parent is read first, since the element is gone after DestroyDetached. Only the direct
// parent is flagged: a note taken from a chord inside a tuplet flags the chord, and the tuplet is
// flagged only if Collapse then releases the emptied chord.
void ScoreErase::Release(ScoreElement* element)
{
    const ScoreElement* parent = element->GetParent();
    if (dynamic_cast<const ChordScoreElement*>(parent))
        m_chordMemberErased = true;
    else if (dynamic_cast<const TupletScoreElement*>(parent))
        m_tupletMemberErased = true;
    DestroyDetached(element);
}

void ScoreErase::Walk(ScoreElement* element)
{
    VisitChildrenReverse(element, *this);
}

void ScoreErase::RecomputeMeasure()
{
    if (m_measure)
        RecomputeAlters(m_measure, nullptr);
}

// Acts on what is left: a chord of 3 notes that lost 1 still has 2 and stays, one with 1 left is
// replaced by that note, one with 0 is released. Afterwards the container may be destroyed, so
// callers must not touch it again.
void ScoreErase::Collapse(ScoreElement* container)
{
    ScoreElement* parent = container->GetParent();
    if (!parent)
        return;
    const int count = container->GetChildCount();
    if (count == 1) {
        // The survivor has to move up to the parent before the container is destroyed, or it would
        // be destroyed along with it.
        parent->Replace(container, container->GetChild(0));
        DestroyDetached(container);
    } else if (count == 0) {
        Release(container);
    }
}

void ScoreErase::VisitDocument(DocumentScoreElement* e) { Walk(e); }
void ScoreErase::VisitStaff(StaffScoreElement* e)
{
    // Must be asked before the walk, which may erase that clef. A staff that had no opening clef
    // beforehand is not given one.
    const bool opened = OpeningClefOf(e) != nullptr;
    Walk(e);
    // Ties go with their partners, which leaves the others paired as the
    // score's rule says (LinkTies). A staff whose opening clef was erased
    // starts with the default clef again.
    if (opened)
        GiveOpeningClef(e);
}

void ScoreErase::VisitMeasure(MeasureScoreElement* e)
{
    m_measure = e;
    Walk(e);
}

void ScoreErase::VisitNote(NoteScoreElement* e)
{
    if (TakeMarks(e))
        return;
    if (!IsHit(e)) {
        Walk(e);
        return;
    }
    // The partner ends are reached through this note's own ties, so they have to go while the note
    // still exists.
    DetachPartnerTies(e);
    Release(e);
    // An accidental on the erased note may have governed later notes of the measure, so their
    // alterations are worked out again without it.
    RecomputeMeasure();
}

void ScoreErase::VisitRest(RestScoreElement* e)
{
    if (TakeMarks(e))
        return;
    if (IsHit(e))
        Release(e);
    else
        Walk(e);
}

void ScoreErase::VisitClef(ClefScoreElement* e)
{
    if (IsHit(e))
        Release(e);
}

void ScoreErase::VisitMeter(MeterScoreElement* e)
{
    if (!IsHit(e)) {
        Walk(e);
        return;
    }
    // Every staff shares the measure's time signature.
    auto* measure = dynamic_cast<MeasureScoreElement*>(e->GetParent());
    Release(e);
    EraseMeterOnOtherStaves(measure);
}

void ScoreErase::VisitNoteAccident(NoteAccidentScoreElement* e)
{
    if (!IsHit(e))
        return;
    Release(e);
    RecomputeMeasure();
}

// A dot in a chord stands for one dot of every note. In a chord of 3 notes with 2 dots each, one
// hit removes 3 dots and leaves 3; the flag then stops the remaining hits in that chord. Notes
// without a dot are passed over. A dot on a single note or a rest goes alone.
void ScoreErase::VisitDot(DotScoreElement* e)
{
    if (!IsHit(e))
        return;
    ScoreElement* owner = e->GetParent();
    if (dynamic_cast<NoteScoreElement*>(owner) && dynamic_cast<ChordScoreElement*>(owner->GetParent())) {
        // Every note of the chord loses its first dot (which may be `e`),
        // once: the dots left behind share the box that was hit.
        if (m_chordDotsErased)
            return;
        m_chordDotsErased = true;
        std::vector<DotScoreElement*> dots;
        ForEachChildForward(owner->GetParent(), [&dots](ScoreElement* note) {
            if (DotScoreElement* dot = FirstDot(note)) {
                dots.push_back(dot);
                ForgetFileLength(note);
            }
        });
        for (DotScoreElement* dot : dots)
            DestroyDetached(dot);
    } else if (dynamic_cast<NoteScoreElement*>(owner) || dynamic_cast<RestScoreElement*>(owner)) {
        Release(e);
        ForgetFileLength(owner);
    }
}

void ScoreErase::VisitTie(TieScoreElement* e)
{
    if (!IsHit(e))
        return;
    // Both ends of the tie go; an end outside the score belongs to whoever
    // holds it and is only unlinked.
    TieScoreElement* partner = e->GetPartner();
    // A tie that is its own partner must not be destroyed here, as Release below destroys it.
    if (partner && partner != e && partner->GetParent())
        DestroyDetached(partner);
    Release(e);
}

void ScoreErase::VisitKey(KeyScoreElement* e)
{
    if (!IsHit(e)) {
        Walk(e);
        return;
    }
    auto* measure = dynamic_cast<MeasureScoreElement*>(e->GetParent());
    // The key has to be out of the measure before the alterations are recomputed, or it would
    // still count.
    Release(e);
    // The key before it (or none) rules again until the next key, on every
    // staff: they share it.
    if (m_measure)
        RecomputeAltersFrom(m_measure);
    EraseKeyOnOtherStaves(measure);
}

void ScoreErase::VisitChord(ChordScoreElement* e)
{
    m_chordDotsErased = false;
    Walk(e);
    m_chordDotsErased = false;
    // The flag is cleared before Collapse, which may destroy `e` and, if the chord ended up empty
    // inside a tuplet, sets m_tupletMemberErased for the tuplet's visit to act on.
    if (m_chordMemberErased) {
        m_chordMemberErased = false;
        Collapse(e);
    }
}

void ScoreErase::VisitTuplet(TupletScoreElement* e)
{
    // Members are walked before the tuplet's own box is tested, so one erased by the same call is
    // already gone when the rest move up to the parent.
    Walk(e);
    if (IsHit(e)) {
        // Dissolved: the members stay in the measure, in their order.
        m_tupletMemberErased = false;
        std::vector<ScoreElement*> members;
        ForEachChildReverse(e, [&members](ScoreElement* member) { members.push_back(member); });
        ScoreElement* parent = e->GetParent();
        if (parent) {
            parent->ReplaceWithList(e, members);
            DestroyDetached(e);
        }
        return;
    }
    if (m_tupletMemberErased) {
        // Cleared before Collapse and not after: releasing an empty tuplet that sits in another
        // one sets the flag again, this time for the outer tuplet.
        m_tupletMemberErased = false;
        Collapse(e);
    }
}
