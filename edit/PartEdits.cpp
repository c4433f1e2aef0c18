/*
 * Rebuilds the score's parts from a plan, whose entries each keep an old part by its index, change
 * its instrument or ask for a new part. ApplyPartPlan first checks the plan, then in one step
 * makes the staves of every entry, puts them into the root in plan order and destroys the staves
 * left over. Groups are worked out last, because they depend on which parts end up as neighbours.
 * Indices in a plan refer to PartsOf the score as it stands, so a plan has to be made anew after
 * the parts change.
 */
#include "edit/PartEdits.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "edit/InstrumentList.h"
#include "edit/ScoreHistory.h"
#include "model/DocumentScoreElement.h"
#include "model/ElementRelease.h"
#include "model/MeasureScoreElement.h"
#include "model/NewScore.h"
#include "model/PartStaves.h"
#include "model/ScoreParts.h"
#include "model/StaffScoreElement.h"

namespace {

using Part = std::vector<StaffScoreElement*>;

// Each staff holds its own PartInfo, so a change to a part has to be made on all its staves to
// keep them in agreement.
void SetPartInfoOf(const Part& staves, const std::function<void(PartInfo&)>& change)
{
    for (StaffScoreElement* staff : staves) {
        PartInfo info = staff->GetPartInfo();
        change(info);
        staff->SetPartInfo(info);
    }
}

// A part id no staff of the score has.
wxString FreshId(std::set<wxString>& taken)
{
    // Starting above the count usually finds a free id at once, and gaps are not filled: with P1
    // and P3 taken it tries P3, then returns P4. The insert both tests the id and reserves it for
    // the next call.
    for (int n = static_cast<int>(taken.size()) + 1;; ++n) {
        const wxString id = wxString::Format("P%d", n);
        if (taken.insert(id).second)
            return id;
    }
}

// The part's staves after it changes to `instrument`: its own first ones
// with the instrument's clefs, new empty ones after them, none past the
// instrument's count (the caller destroys those).
Part ChangeInstrument(const Part& staves, const Instrument& instrument)
{
    // Copied before the staves get their new info: the id, the transposition and the groups are
    // still needed afterwards.
    const PartInfo old = staves.front()->GetPartInfo();
    Part result;
    const size_t wanted = instrument.staves.size();
    for (size_t i = 0; i < staves.size(); ++i) {
        if (i < wanted) {
            SetOpeningClef(staves[i], instrument.staves[i]);
            result.push_back(staves[i]);
        }
    }
    if (result.size() < wanted) {
        // Written like the part's own staves: its keys as they stand.
        Instrument asWritten = instrument;
        asWritten.transposition = old.transposition;
        // A whole set is made, and the staves whose places are already filled are thrown away.
        // With one old staff and two wanted, made[0] is destroyed and made[1] becomes the second
        // staff.
        Part made = MakePartStaves(asWritten, old.id, *staves.front());
        for (size_t i = 0; i < made.size(); ++i) {
            if (i < result.size())
                DestroyDetached(made[i]);
            else
                result.push_back(made[i]);
        }
    }
    // The info is built afresh from the instrument, with staff numbers from 1; only the id and the
    // groups carry over. The name and abbreviation are set afterwards by ApplyPartPlan.
    for (size_t i = 0; i < result.size(); ++i) {
        PartInfo info = PartInfoFor(instrument, old.id, static_cast<int>(i) + 1);
        info.groups = old.groups;
        result[i]->SetPartInfo(info);
    }
    return result;
}

// Each group stays only on the first run of neighbouring parts that holds
// it; groups are then numbered 1, 2... in the order of their starts.
void TidyGroups(std::vector<std::vector<PartGroup>>& groups)
{
    std::map<int, size_t> runEnd; // group id -> the part after its first run
    std::set<int> closed;
    std::map<int, int> renumbered;
    for (size_t p = 0; p < groups.size(); ++p) {
        std::vector<PartGroup> kept;
        for (const PartGroup& group : groups[p]) {
            // A group on parts 0, 1 and 3 has its run end at 1, then at 2. Part 2 lacks it, so it
            // is closed there and dropped from part 3. A second entry of the same id within one
            // part is dropped as well, since the run end has then already moved past `p`.
            auto open = runEnd.find(group.id);
            if (open == runEnd.end() && !closed.count(group.id)) {
                runEnd[group.id] = p + 1;
                kept.push_back(group);
            } else if (open != runEnd.end() && open->second == p) {
                open->second = p + 1;
                kept.push_back(group);
            }
        }
        // A group that skipped this part is over.
        for (auto it = runEnd.begin(); it != runEnd.end();) {
            if (it->second != p + 1) {
                closed.insert(it->first);
                it = runEnd.erase(it);
            } else {
                ++it;
            }
        }
        for (PartGroup& group : kept) {
            if (!renumbered.count(group.id)) {
                // The size is read before the new key goes in, so the first group gets 1. Ids 7
                // and 2, met in that order, become 1 and 2.
                const int number = static_cast<int>(renumbered.size()) + 1;
                renumbered[group.id] = number;
            }
            group.id = renumbered[group.id];
        }
        groups[p] = kept;
    }
}

int HighestGroupId(const std::vector<std::vector<PartGroup>>& groups)
{
    // Stays 0 when no part has a group, which makes 1 the first id for the families.
    int highest = 0;
    for (const auto& part : groups)
        for (const PartGroup& group : part)
            highest = std::max(highest, group.id);
    return highest;
}

bool ValidPlan(const std::vector<PartPlan>& plan, size_t partCount)
{
    std::set<int> kept;
    for (const PartPlan& entry : plan) {
        if (entry.from < 0) {
            // A new part has no staves to fall back on, so it needs an instrument with at least
            // one.
            if (!entry.hasInstrument || entry.instrument.staves.empty())
                return false;
        } else if (static_cast<size_t>(entry.from) >= partCount || !kept.insert(entry.from).second) {
            // An old part may be used only once: a second entry would put the same staves into the
            // new order twice.
            return false;
        }
        if (entry.hasInstrument && entry.instrument.staves.size() > InstrumentList::kMaxStaves)
            return false;
    }
    return true;
}

} // namespace

std::vector<PartPlan> CurrentPlan(const DocumentScoreElement* score)
{
    std::vector<PartPlan> plan;
    const std::vector<Part> parts = PartsOf(score);
    for (size_t p = 0; p < parts.size(); ++p) {
        PartPlan entry;
        entry.from = static_cast<int>(p);
        // The names are filled in because ApplyPartPlan writes them to the part of every entry;
        // left empty, they would wipe out the names the part has.
        entry.name = parts[p].front()->GetPartInfo().name;
        entry.abbreviation = parts[p].front()->GetPartInfo().abbreviation;
        plan.push_back(entry);
    }
    return plan;
}

std::vector<int> RemovedPartsWithMusic(const DocumentScoreElement* score, const std::vector<PartPlan>& plan)
{
    const std::vector<Part> parts = PartsOf(score);
    std::vector<int> removed;
    // Only `from` is compared, so a part that is merely moved or given another instrument does not
    // count as removed. The numbers returned are indices into the score before the plan is
    // applied.
    for (size_t p = 0; p < parts.size(); ++p) {
        const bool kept = std::any_of(plan.begin(), plan.end(),
                                      [p](const PartPlan& entry) { return entry.from == static_cast<int>(p); });
        if (!kept && HoldsMusic(parts[p]))
            removed.push_back(static_cast<int>(p));
    }
    return removed;
}

PartsChange ApplyPartPlan(DocumentScoreElement* score, const std::vector<PartPlan>& plan, const wxString& stepName)
{
    // Every refusal comes before the step starts, so a refused plan leaves the score as it was.
    if (plan.empty())
        return PartsChange::NoPart;
    if (plan.size() > static_cast<size_t>(NewScore::kMaxParts))
        return PartsChange::TooMany;
    const std::vector<Part> parts = PartsOf(score);
    if (!ValidPlan(plan, parts.size()))
        return PartsChange::BadPlan;

    const bool changed = RunStep(stepName, [score, &plan, &parts] {
        // New parts take their measures from the first staff, or, in a
        // score without one, from a default new score's.
        StaffScoreElement* shape = parts.empty() ? nullptr : parts.front().front();
        // Kept apart from `shape` so that the end of the step destroys only a staff made here as a
        // pattern, and not the score's own first staff.
        StaffScoreElement* madeShape = nullptr;
        if (!shape) {
            madeShape = new StaffScoreElement();
            for (int i = 0; i < NewScore::kMeasures; ++i)
                madeShape->Add(new MeasureScoreElement());
            shape = madeShape;
        }
        // Holds the ids of all old parts, including those about to go. If P2 is dropped from P1
        // and P2 while a part is added, the new one becomes P3 and does not take over the old id.
        std::set<wxString> ids;
        for (const Part& part : parts)
            ids.insert(part.front()->GetPartInfo().id);

        std::vector<Part> result;
        std::vector<const InstrumentFamily*> families;
        for (const PartPlan& entry : plan) {
            Part staves;
            if (entry.from < 0)
                staves = MakePartStaves(entry.instrument, FreshId(ids), *shape);
            else if (entry.hasInstrument)
                staves = ChangeInstrument(parts[entry.from], entry.instrument);
            else
                staves = parts[entry.from];
            // Has to follow ChangeInstrument, which replaces the whole info.
            SetPartInfoOf(staves, [&entry](PartInfo& info) {
                info.name = entry.name;
                info.abbreviation = entry.abbreviation;
            });
            const Instrument* known = InstrumentList::GetInstance()->Find(staves.front()->GetPartInfo().instrument);
            // `families` runs parallel to `result`. The pointer leads into the caller's plan or
            // the instrument list, not to a local copy, so it is still good when JoinFamilies
            // reads it. A kept part whose instrument is not in the list gets null.
            families.push_back(entry.hasInstrument ? &entry.instrument.family
                                                   : known ? &known->family : nullptr);
            result.push_back(staves);
        }
        // The staves leave the root and come back in their new order; the
        // parts left out are destroyed (the history keeps them for undo).
        std::vector<StaffScoreElement*> order;
        for (const Part& part : result)
            order.insert(order.end(), part.begin(), part.end());
        std::vector<StaffScoreElement*> current;
        for (const Part& part : parts)
            current.insert(current.end(), part.begin(), part.end());
        // When only names or infos change, both lists are equal and no staff leaves the root. A
        // new, dropped or moved staff makes them differ, and then all staves are taken out.
        if (order != current) {
            // Staves in the new order are only taken out of the root, since they go back in below;
            // the others, from dropped parts or past a smaller instrument's count, are destroyed.
            // New staves are not in `current` and first enter the root with the inserts.
            const std::set<const StaffScoreElement*> staying(order.begin(), order.end());
            for (StaffScoreElement* staff : current) {
                if (staying.count(staff))
                    score->Remove(staff);
                else
                    DestroyDetached(staff);
            }
            int index = 0;
            for (StaffScoreElement* staff : order)
                score->Insert(index++, staff);
        }
        // Groups of parts read from a file stay where their parts still
        // stand together; families make theirs anew.
        std::vector<std::vector<PartGroup>> groups;
        for (const Part& part : result)
            groups.push_back(part.front()->GetPartInfo().groups);
        // This first pass leaves the remaining groups numbered 1 to n without gaps, so the
        // families' groups can start at n + 1 without meeting an id in use. The second pass then
        // numbers old and new groups together, in the order in which they start.
        TidyGroups(groups);
        JoinFamilies(groups, families, HighestGroupId(groups) + 1);
        TidyGroups(groups);
        for (size_t p = 0; p < result.size(); ++p)
            SetPartInfoOf(result[p], [&groups, p](PartInfo& info) { info.groups = groups[p]; });
        DestroyDetached(madeShape);
    });
    return changed ? PartsChange::Changed : PartsChange::Unchanged;
}
