/*
 * Builds the noteless staves of a new part from an instrument and groups neighbouring parts of one
 * family. MakePartStaves follows the measures of an existing staff, takes each key signature to
 * concert pitch and from there to the new part's written key, and sets the clef once the measures
 * are in place. PartInfoFor leaves the groups empty; JoinFamilies works on separate group lists
 * and touches no staff.
 */
#include "model/PartStaves.h"

#include <algorithm>

#include "model/ClefScoreElement.h"
#include "model/KeyScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/MeterScoreElement.h"
#include "model/ScoreCodes.h"
#include "model/SignaturesInForce.h"
#include "model/StaffScoreElement.h"

// A tone down (diatonic -1, chromatic -2) gives -14 + 12 = -2, and an octave (7, 12) gives 84 - 84
// = 0. This is why octaveChange is not read.
int IntervalFifths(const Transposition& t)
{
    return 7 * t.chromatic - 12 * t.diatonic;
}

namespace {

int WithinSevenSignsOf(int fifths)
{
    // The remainder keeps its sign, so one correction by 12 is enough: 8 becomes -4 and -9 becomes
    // 3, while 7 and -7 stay as they are.
    fifths %= 12;
    if (fifths > 7)
        fifths -= 12;
    if (fifths < -7)
        fifths += 12;
    return fifths;
}

} // namespace

// The transposition leads from written to sounding pitch, so it is subtracted here and added in
// ConcertFifths. The way back can end on the enharmonic key: with an interval of -2, concert 7 is
// written as 9, thus -3, which reads back as -5.
int WrittenFifths(int concertFifths, const Transposition& t)
{
    return WithinSevenSignsOf(concertFifths - IntervalFifths(t));
}

int ConcertFifths(int writtenFifths, const Transposition& t)
{
    return WithinSevenSignsOf(writtenFifths + IntervalFifths(t));
}

PartInfo PartInfoFor(const Instrument& instrument, const wxString& id, int staffNumber)
{
    PartInfo part;
    part.id = id;
    part.name = instrument.name;
    part.abbreviation = instrument.abbreviation;
    part.staffNumber = staffNumber;
    part.staffCount = static_cast<int>(instrument.staves.size());
    part.partSymbol = part.staffCount > 1 ? instrument.family.partSymbol : GroupSymbol::None;
    part.transposition = instrument.transposition;
    part.instrument = instrument.id;
    return part;
}

void SetOpeningClef(StaffScoreElement* staff, const InstrumentStaff& clef)
{
    // This has to come before the lookup, so that a staff without an opening clef gets one to
    // change.
    GiveOpeningClef(staff);
    ClefScoreElement* opening = OpeningClefOf(staff);
    if (!opening)
        return;
    opening->SetSign(clef.sign);
    // A line of 0 or less means the usual line for the sign.
    opening->SetLine(clef.line > 0 ? clef.line : StandardClefLine(clef.sign));
    opening->SetOctaveChange(clef.octaveChange);
}

std::vector<StaffScoreElement*> MakePartStaves(const Instrument& instrument, const wxString& id,
                                               const StaffScoreElement& shape)
{
    const Transposition& shapeTransposition = shape.GetPartInfo().transposition;
    std::vector<StaffScoreElement*> staves;
    for (size_t s = 0; s < instrument.staves.size(); ++s) {
        const InstrumentStaff& clef = instrument.staves[s];
        auto* staff = new StaffScoreElement();
        staff->SetPartInfo(PartInfoFor(instrument, id, static_cast<int>(s) + 1));
        staff->SetDivisions(shape.GetDivisions());
        for (int m = 0; m < shape.GetChildCount(); ++m) {
            auto* from = dynamic_cast<const MeasureScoreElement*>(shape.GetChild(m));
            if (!from)
                continue;
            auto* measure = new MeasureScoreElement();
            measure->SetImplicit(from->IsImplicit());
            measure->SetNumber(from->GetNumber());
            measure->SetBarline(from->GetBarline());
            measure->BuildLeft() = from->GetLeft();
            measure->BuildRight() = from->GetRight();
            // The signatures found here still belong to the shape's measure, so the new measure
            // gets copies.
            MeasureSignatures signatures;
            ScanMeasureSignatures(from, signatures);
            // Unpitched staves carry no key signature.
            if (clef.sign != CLEF_PERCUSSION) {
                // A shape written at +2 for a B flat clarinet sounds at 0, so an instrument at
                // concert pitch gets 0 and another B flat instrument gets +2.
                for (const KeyScoreElement* key : signatures.keys) {
                    auto* copy = new KeyScoreElement();
                    copy->SetFifths(
                        WrittenFifths(ConcertFifths(key->GetFifths(), shapeTransposition), instrument.transposition));
                    copy->SetMode(key->GetMode());
                    measure->Add(copy);
                }
                // C major sounding still needs a key where the part
                // transposes: a B flat clarinet writes D major.
                const int opening = WrittenFifths(ConcertFifths(0, shapeTransposition), instrument.transposition);
                if (m == 0 && signatures.keys.empty() && opening != 0) {
                    auto* key = new KeyScoreElement();
                    key->SetFifths(opening);
                    measure->Add(key);
                }
            }
            for (const MeterScoreElement* meter : signatures.meters) {
                auto* copy = new MeterScoreElement();
                copy->SetBeats(meter->GetBeats());
                copy->SetBeatType(meter->GetBeatType());
                copy->SetBeatParts(meter->GetBeatParts());
                copy->SetSymbol(meter->GetSymbol());
                measure->Add(copy);
            }
            staff->Add(measure);
        }
        // The clef goes into the first measure, so the measures must be added before it.
        SetOpeningClef(staff, clef);
        staves.push_back(staff);
    }
    return staves;
}

// With families A, A, none, A and firstId 5, the first two parts share group 5, the third keeps
// its groups, the last ends with an empty list, and 6 is returned.
int JoinFamilies(std::vector<std::vector<PartGroup>>& groups, const std::vector<const InstrumentFamily*>& families,
                 int firstId)
{
    int nextId = firstId;
    const size_t count = std::min(groups.size(), families.size());
    size_t i = 0;
    while (i < count) {
        const InstrumentFamily* family = families[i];
        if (!family) {
            ++i;
            continue;
        }
        size_t end = i + 1;
        // Families are matched by id, so separate objects of one family still join; a null entry
        // ends the run.
        while (end < count && families[end] && families[end]->id == family->id)
            ++end;
        std::vector<PartGroup> joined;
        if (family->symbol != GroupSymbol::None && end - i >= 2) {
            PartGroup group;
            group.id = nextId++;
            group.symbol = family->symbol;
            group.barline = family->barline;
            joined.push_back(group);
        }
        // Every part of the run gets the same group id, which is what marks it as one group. For a
        // lone part, or a family without a symbol, the list is empty and clears the earlier
        // groups.
        for (size_t p = i; p < end; ++p)
            groups[p] = joined;
        i = end;
    }
    return nextId;
}
