/*
 * Groups staves into parts by comparing each staff with the one before it, and tells whether given
 * staves contain music.
 */
#include "model/ScoreParts.h"

#include "model/CompositeScoreElement.h"
#include "model/ElementKind.h"
#include "model/StaffScoreElement.h"

bool ContinuesPart(const StaffScoreElement* previous, const StaffScoreElement* staff)
{
    const PartInfo& a = previous->GetPartInfo();
    const PartInfo& b = staff->GetPartInfo();
    // With a staff count of 2 and equal ids, staff 2 after staff 1 continues the part; a following
    // staff 1 does not, since 1 is not 2 + 1.
    return b.staffNumber == a.staffNumber + 1 && b.staffNumber <= b.staffCount && a.id == b.id
           && a.staffCount == b.staffCount;
}

std::vector<std::vector<StaffScoreElement*>> PartsOf(const CompositeScoreElement* root)
{
    std::vector<std::vector<StaffScoreElement*>> parts;
    const int count = root->GetChildCount();
    for (int i = 0; i < count; ++i) {
        auto* staff = dynamic_cast<StaffScoreElement*>(root->GetChild(i));
        if (!staff)
            continue;
        // The empty test must come first, as back() needs an element. A staff that continues
        // nothing opens a new part, whatever its number.
        if (parts.empty() || !ContinuesPart(parts.back().back(), staff))
            parts.emplace_back();
        parts.back().push_back(staff);
    }
    return parts;
}

bool HoldsMusic(const std::vector<StaffScoreElement*>& staves)
{
    for (const StaffScoreElement* staff : staves)
        for (int m = 0; m < staff->GetChildCount(); ++m) {
            const ScoreElement* measure = staff->GetChild(m);
            for (int i = 0; i < measure->GetChildCount(); ++i) {
                // Only a measure's direct children are looked at: a chord or tuplet counts without
                // being opened.
                const ElementKind kind = KindOf(measure->GetChild(i));
                if (kind == ElementKind::Note || kind == ElementKind::Rest || kind == ElementKind::Chord
                    || kind == ElementKind::Tuplet)
                    return true;
            }
        }
    return false;
}
