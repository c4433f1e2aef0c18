/*
 * Finds marks by their drawn boxes and takes them off their element. The hit tests answer with
 * MarkRefs, each a group and an index into that group's list in NoteMarks, so a ref is good only
 * until the marks change. EraseMarks therefore orders its refs before it starts and reads the
 * marks again for each one.
 */
#include "edit/MarkErase.h"

#include <algorithm>

#include "edit/HitTest.h"
#include "edit/LineEdits.h"
#include "model/Appearance.h"
#include "model/NoteMarks.h"
#include "model/TimeSpanningScoreElement.h"

bool MarkAt(const ScoreElement* element, const wxPoint& point, MarkRef& ref)
{
    const MarkAppearance* marks = element->GetAppearance()->GetMarks();
    if (!marks)
        return false;
    const std::vector<MarkBox>& boxes = marks->Boxes();
    for (auto box = boxes.rbegin(); box != boxes.rend(); ++box)
        if (BoxContains(box->box, point)) {
            ref = box->ref;
            return true;
        }
    return false;
}

std::vector<MarkRef> MarksIn(const ScoreElement* element, const wxRect& rect)
{
    // Several boxes can carry the same ref, so a ref already found is not added again.
    std::vector<MarkRef> refs;
    if (const MarkAppearance* marks = element->GetAppearance()->GetMarks())
        for (const MarkBox& box : marks->Boxes())
            if (BoxesOverlap(box.box, rect) && std::find(refs.begin(), refs.end(), box.ref) == refs.end())
                refs.push_back(box.ref);
    return refs;
}

namespace {

// Adds every item of the group to `kept` but the one `ref` names.
template <class Item>
void KeepAllBut(const std::vector<Item>& items, MarkGroup group, const MarkRef& ref, NoteMarks& kept,
                bool (NoteMarks::*add)(const Item&))
{
    // Only the list of the ref's own group loses an item; the other groups are copied whole. With
    // three slurs and a ref to slur 1, slurs 0 and 2 are added; an index past the end leaves out
    // nothing.
    for (std::size_t i = 0; i < items.size(); ++i)
        if (group != ref.group || i != ref.index)
            (kept.*add)(items[i]);
}

} // namespace

NoteMarks WithoutMark(const NoteMarks& marks, const MarkRef& ref)
{
    NoteMarks kept;
    KeepAllBut(marks.All(), MarkGroup::Mark, ref, kept, &NoteMarks::Add);
    KeepAllBut(marks.Dynamics(), MarkGroup::Dynamic, ref, kept, &NoteMarks::AddDynamic);
    KeepAllBut(marks.Wedges(), MarkGroup::Wedge, ref, kept, &NoteMarks::AddWedge);
    KeepAllBut(marks.Slurs(), MarkGroup::Slur, ref, kept, &NoteMarks::AddSlur);
    KeepAllBut(marks.Texts(), MarkGroup::Text, ref, kept, &NoteMarks::AddText);
    return kept;
}

bool EraseMarks(TimeSpanningScoreElement* element, std::vector<MarkRef> refs)
{
    // Last first, so that taking one leaves the indices of the others.
    std::sort(refs.begin(), refs.end(), [](const MarkRef& a, const MarkRef& b) {
        // Slurs 0 and 2 are taken as 2, then 0; in the other order the old slur 2 would have moved
        // to index 1 before its turn.
        return a.group != b.group ? a.group < b.group : a.index > b.index;
    });
    // The sort has put equal refs side by side, as unique needs. A ref left in twice would also
    // take the mark that moved up into the freed index.
    refs.erase(std::unique(refs.begin(), refs.end()), refs.end());
    bool erased = false;
    for (const MarkRef& ref : refs) {
        const NoteMarks& marks = element->GetMarks();
        // A ref past the end of its group is passed over and does not count as erased.
        if (ref.index >= MarkGroupSize(marks, ref.group))
            continue;
        // Copied: the removal replaces the marks.
        if (ref.group == MarkGroup::Slur)
            RemoveSlurWithPartner(element, NoteSlur(marks.Slurs()[ref.index]));
        else if (ref.group == MarkGroup::Wedge)
            RemoveHairpinWithPartner(element, NoteWedge(marks.Wedges()[ref.index]));
        else
            element->SetMarks(WithoutMark(marks, ref));
        erased = true;
    }
    return erased;
}
