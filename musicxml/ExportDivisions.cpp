/*
 * Walks the score tree below a staff and raises the divisions to a common multiple whenever a
 * length does not fit, then turns lengths into whole numbers of them. Zero divisions mark a
 * failure, and once it is set the walk stops. The constructors do all the raising, so the
 * durations asked for later share one fixed value.
 */
#include "musicxml/ExportDivisions.h"

#include "model/ChordScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/MusicalTime.h"
#include "model/StaffScoreElement.h"
#include "model/TimeSpanningScoreElement.h"
#include "model/TupletScoreElement.h"

namespace {

// Lengths are fractions of a whole note: an eighth, 1/8, becomes 1/2 of a quarter.
Fraction QuartersOf(const ScoreElement* element)
{
    return LengthOf(element) * Fraction::Whole(4);
}

// Makes the divisions a multiple of the quarters' denominator.
std::int64_t Requiring(std::int64_t divisions, const Fraction& quarters)
{
    // With 2 divisions and a length of 1/3 quarter the result is 6. An invalid length gives 0, the
    // same as a multiple above the limit.
    const std::int64_t required = quarters.IsValid() ? LeastCommonMultiple(divisions, quarters.GetDenominator()) : 0;
    return required <= MAX_EXPORT_DIVISIONS ? required : 0;
}

} // namespace

bool WritesMeasureRest(const MeasureScoreElement* measure)
{
    // A file's own empty measure is written back as the file had it.
    const auto* staff = dynamic_cast<const StaffScoreElement*>(measure->GetParent());
    if (measure->IsImplicit() || !staff || staff->GetPartInfo().instrument.empty())
        return false;
    for (int i = 0; const ScoreElement* child = measure->GetChild(i); ++i)
        if (dynamic_cast<const TimeSpanningScoreElement*>(child) || dynamic_cast<const ChordScoreElement*>(child)
            || dynamic_cast<const TupletScoreElement*>(child))
            return false;
    return true;
}

ExportDivisions::ExportDivisions(const StaffScoreElement* staff)
    : m_divisions(staff->GetDivisions() > 0 ? staff->GetDivisions() : 1)
{
    Require(staff);
}

// Starts from 1, which leaves the first staff's divisions as they are; staves with 4 and 6 then
// share at least 12.
ExportDivisions::ExportDivisions(const std::vector<StaffScoreElement*>& staves) : m_divisions(1)
{
    for (const StaffScoreElement* staff : staves) {
        if (m_divisions == 0)
            return;
        const std::int64_t divisions =
            LeastCommonMultiple(m_divisions, staff->GetDivisions() > 0 ? staff->GetDivisions() : 1);
        m_divisions = divisions <= MAX_EXPORT_DIVISIONS ? divisions : 0;
        if (m_divisions != 0)
            Require(staff);
    }
}

// Goes down through chords, tuplets and other containers until it meets elements with a length of
// their own.
void ExportDivisions::Require(const ScoreElement* element)
{
    for (int i = 0; const ScoreElement* child = element->GetChild(i); ++i) {
        if (m_divisions == 0)
            return;
        if (dynamic_cast<const TimeSpanningScoreElement*>(child)) {
            m_divisions = Requiring(m_divisions, QuartersOf(child));
            continue; // its children are marks
        }
        // The rest exists only in the output, so its length must be counted here: a 3/8 measure is
        // 3/2 quarters, which needs 2 divisions and gives a rest of 3.
        if (auto* measure = dynamic_cast<const MeasureScoreElement*>(child); measure && WritesMeasureRest(measure)) {
            m_divisions = Requiring(m_divisions, MeasureLengthOf(measure) * Fraction::Whole(4));
            continue; // signatures only
        }
        Require(child);
    }
}

std::int64_t ExportDivisions::DurationOf(const TimeSpanningScoreElement* element) const
{
    return DurationOfLength(LengthOf(element));
}

std::int64_t ExportDivisions::DurationOfLength(const Fraction& length) const
{
    // With 6 divisions, a length of 1/12 gives 1/12 * 4 * 6 = 2. A denominator other than 1 means
    // the length does not fit, and 0 is returned rather than a rounded number.
    const Fraction duration = length * Fraction::Whole(4) * Fraction::Whole(m_divisions);
    return duration.IsValid() && duration.GetDenominator() == 1 ? duration.GetNumerator() : 0;
}
