/*
 * Both operations work at the end of the first staff among the document's direct children and
 * count that staff's children as its measures. Adding appends, then moves a plain final bar along
 * to the new end. Removing makes its checks and asks its question before it touches the score, so
 * a refusal leaves everything in place.
 */
#include "edit/MeasureOperations.h"

#include <vector>

#include <wx/defs.h>

#include "app/LanguageManager.h"
#include "app/MessageBox.h"
#include "model/DocumentScoreElement.h"
#include "model/ElementRelease.h"
#include "model/MeasureScoreElement.h"
#include "model/NoteScoreElement.h"
#include "model/PitchRules.h"
#include "model/SignaturesInForce.h"
#include "model/StaffScoreElement.h"
#include "model/Traversal.h"

namespace {

StaffScoreElement* FirstStaff()
{
    StaffScoreElement* staff = nullptr;
    ForEachChildForward(DocumentScoreElement::GetInstance(), [&staff](ScoreElement* child) {
        // The walk goes on through the remaining children; this test keeps the first staff found.
        if (!staff)
            staff = dynamic_cast<StaffScoreElement*>(child);
    });
    return staff;
}

// Destroys the tie ends that other notes hold towards the notes below
// `element`.
void DetachTiesBelow(ScoreElement* element)
{
    // Notes are where the descent stops; whatever else is found is searched in turn, so notes
    // inside chords are reached too.
    ForEachChildForward(element, [](ScoreElement* child) {
        if (auto* note = dynamic_cast<NoteScoreElement*>(child))
            DetachPartnerTies(note);
        else
            DetachTiesBelow(child);
    });
}

} // namespace

bool AddMeasures(int count)
{
    StaffScoreElement* staff = FirstStaff();
    if (!staff)
        return false;
    // Fetched before anything is added: later it tells whether the staff had a measure to end on,
    // and it is the one that gives up its final bar.
    auto* last = dynamic_cast<MeasureScoreElement*>(staff->GetChild(staff->GetChildCount() - 1));
    for (int i = 0; i < count; ++i)
        staff->Add(new MeasureScoreElement());
    // A staff that had lost all its measures starts with a clef again.
    if (!last)
        GiveOpeningClef(staff);
    // A final bar that only ends the piece moves to the new end; repeats
    // and endings stay where they are.
    if (!last || count <= 0)
        return true;
    // Held as a copy, so it can still be read after the old last measure gets a plain right side.
    const MeasureSide end = static_cast<const MeasureScoreElement*>(last)->GetRight();
    if (end.style == BAR_LIGHT_HEAVY && end.repeat == REPEAT_NONE && end.ending == ENDING_NONE) {
        auto* newLast = dynamic_cast<MeasureScoreElement*>(staff->GetChild(staff->GetChildCount() - 1));
        newLast->SetRight(end);
        last->SetRight(MeasureSide());
    }
    return true;
}

MeasureRemoval RemoveMeasures(int count)
{
    StaffScoreElement* staff = FirstStaff();
    if (!staff)
        return MeasureRemoval::NoStaff;
    const wxString caption = CatalogueText("RemoveMeasureDlg", "Title");
    const int total = staff->GetChildCount();
    // Taking exactly all measures is allowed: with 3 in the staff, 3 empties it and 4 is refused.
    if (count > total) {
        const char* key = total == 1 ? "RemoveNumMeasuresOne" : "RemoveNumMeasures";
        wxString message = CatalogueText("RemoveMeasureDlg", key);
        message.Replace("%1", wxString::Format("%d", total));
        ShowMessageBox(message, caption, wxOK);
        return MeasureRemoval::TooMany;
    }
    // With 10 measures and a count of 3 this is 7, so the measures at 9, 8 and 7 are collected, in
    // that order.
    const int first = total - count;
    // Only collected during the walk: destroying them there would change the list being walked and
    // the indices compared with `first`.
    std::vector<ScoreElement*> doomed;
    bool holdsMusic = false;
    ForEachChildReverse(staff, [&](ScoreElement* measure) {
        if (staff->IndexOf(measure) < first)
            return;
        doomed.push_back(measure);
        // Whatever a measure holds counts here, not only notes.
        holdsMusic = holdsMusic || measure->GetChildCount() > 0;
    });
    if (holdsMusic
        && ShowMessageBox(CatalogueText("RemoveMeasureDlg", "LoseMeasureInformation"), caption, wxYES_NO) != wxYES)
        return MeasureRemoval::Declined;
    for (ScoreElement* measure : doomed) {
        // Must come before the measure is destroyed, as the partners are found through its notes.
        DetachTiesBelow(measure);
        DestroyDetached(measure);
    }
    return MeasureRemoval::Removed;
}
