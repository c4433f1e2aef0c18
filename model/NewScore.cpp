/*
 * Replaces the current score with a new one built from a Setup. Build empties the score root, sets
 * the title and composer, and has ShapeStaff make one model staff with measures, key and meter.
 * With no parts asked for, that staff itself joins the root; otherwise each part's staves are made
 * from it. FillPickup adds rests to each staff afterwards, and part groups come last because they
 * need the whole list of families.
 */
#include "model/NewScore.h"

#include <algorithm>

#include "model/DocumentScoreElement.h"
#include "model/ElementRelease.h"
#include "model/KeyScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/MeterScoreElement.h"
#include "model/MusicInformation.h"
#include "model/PartStaves.h"
#include "model/RestScoreElement.h"
#include "model/ScoreCodes.h"
#include "model/ScoreDeleter.h"
#include "model/SignaturesInForce.h"
#include "model/StaffScoreElement.h"

namespace NewScore {

namespace {

// Beats of the pickup, shorter than a full measure.
int PickupBeats(const Setup& setup)
{
    // With 0 beats the upper bound would be -1, below the lower one, which std::clamp does not
    // allow. In 4 beats, a request for 6 becomes 3.
    return setup.beats > 1 ? std::clamp(setup.pickupBeats, 0, setup.beats - 1) : 0;
}

// A staff at concert pitch holding the measures every part copies.
StaffScoreElement* ShapeStaff(const Setup& setup)
{
    auto* shape = new StaffScoreElement();
    const int measures = std::clamp(setup.measures, 1, kMaxMeasures);
    const bool pickup = PickupBeats(setup) > 0;
    // setup.measures counts full measures only, so 40 with a pickup makes 41.
    for (int i = 0; i < measures + (pickup ? 1 : 0); ++i)
        shape->Add(new MeasureScoreElement());
    auto* first = static_cast<MeasureScoreElement*>(shape->GetChild(0));
    if (pickup) {
        first->SetImplicit(true);
        first->SetNumber("0");
    }
    if (setup.fifths != 0) {
        auto* key = new KeyScoreElement();
        key->SetFifths(std::clamp(setup.fifths, -7, 7));
        first->Add(key);
    }
    if (setup.beats > 0 && setup.beatType > 0) {
        auto* meter = new MeterScoreElement();
        meter->SetBeats(setup.beats);
        meter->SetBeatType(setup.beatType);
        first->Add(meter);
    }
    return shape;
}

// The pickup holds its length in rests, one a beat, so that the file and
// the page show how long it is.
void FillPickup(StaffScoreElement* staff, const Setup& setup)
{
    auto* pickup = dynamic_cast<MeasureScoreElement*>(staff->GetChild(0));
    if (!pickup || !pickup->IsImplicit())
        return;
    // One code per halving or doubling of the beat: a beatType of 8 steps once down from the
    // quarter, 2 once up.
    int type = DURATION_QUARTER;
    for (int length = 4; length < setup.beatType && type > DURATION_64TH; length *= 2)
        --type;
    for (int length = 4; length > setup.beatType && type < DURATION_WHOLE; length /= 2)
        ++type;
    for (int i = 0; i < PickupBeats(setup); ++i) {
        auto* rest = new RestScoreElement();
        rest->SetType(type);
        pickup->Add(rest);
    }
}

} // namespace

void Build()
{
    Build(Setup());
}

void Build(const Setup& setup)
{
    ScoreDeleter().DeleteAll();
    DocumentScoreElement* root = DocumentScoreElement::GetInstance();
    MusicInformation* information = root->GetMusicInformation();
    information->SetTitle(setup.title);
    information->SetComposer(setup.composer);

    StaffScoreElement* shape = ShapeStaff(setup);
    if (setup.parts.empty()) {
        // The default score: the shape itself, with the G clef every staff
        // opens with.
        GiveOpeningClef(shape);
        FillPickup(shape, setup);
        // The root now holds the shape, so this path returns before DestroyDetached.
        root->Add(shape);
        return;
    }
    std::vector<std::vector<StaffScoreElement*>> parts;
    std::vector<const InstrumentFamily*> families;
    const size_t count = std::min<size_t>(setup.parts.size(), kMaxParts);
    for (size_t p = 0; p < count; ++p) {
        const Instrument& instrument = setup.parts[p];
        parts.push_back(MakePartStaves(instrument, wxString::Format("P%zu", p + 1), *shape));
        // Points into setup.parts, which must stay unchanged until JoinFamilies has run.
        families.push_back(&instrument.family);
        for (StaffScoreElement* staff : parts.back()) {
            FillPickup(staff, setup);
            root->Add(staff);
        }
    }
    std::vector<std::vector<PartGroup>> groups(parts.size());
    JoinFamilies(groups, families, 1);
    for (size_t p = 0; p < parts.size(); ++p)
        for (StaffScoreElement* staff : parts[p]) {
            // Edits the staff's existing PartInfo so that only its groups change.
            PartInfo info = staff->GetPartInfo();
            info.groups = groups[p];
            staff->SetPartInfo(info);
        }
    // The shape served only as a model and never joined the root.
    DestroyDetached(shape);
}

} // namespace NewScore
