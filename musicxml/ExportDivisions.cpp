#include "musicxml/ExportDivisions.h"

#include "model/MusicalTime.h"
#include "model/StaffScoreElement.h"
#include "model/TimeSpanningScoreElement.h"

namespace {

Fraction QuartersOf(const ScoreElement* element)
{
    return LengthOf(element) * Fraction::Whole(4);
}

} // namespace

ExportDivisions::ExportDivisions(const StaffScoreElement* staff)
    : m_divisions(staff->GetDivisions() > 0 ? staff->GetDivisions() : 1)
{
    Require(staff);
}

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

void ExportDivisions::Require(const ScoreElement* element)
{
    for (int i = 0; const ScoreElement* child = element->GetChild(i); ++i) {
        if (m_divisions == 0)
            return;
        if (dynamic_cast<const TimeSpanningScoreElement*>(child)) {
            const Fraction quarters = QuartersOf(child);
            const std::int64_t divisions =
                quarters.IsValid() ? LeastCommonMultiple(m_divisions, quarters.GetDenominator()) : 0;
            m_divisions = divisions <= MAX_EXPORT_DIVISIONS ? divisions : 0;
            continue; // its children are marks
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
    const Fraction duration = length * Fraction::Whole(4) * Fraction::Whole(m_divisions);
    return duration.IsValid() && duration.GetDenominator() == 1 ? duration.GetNumerator() : 0;
}
