/*
 * Walks the score from staff to measure until one contains the point, then words how its music's
 * length differs from the expected one. The first hit settles the answer: a measure neither over
 * nor short gives an empty line at once, without looking further. Lengths are written by a helper
 * that prefers the measure's own beat type.
 */
#include "ui/MeasureFillNotice.h"

#include "app/LanguageManager.h"
#include "edit/HitTest.h"
#include "model/DocumentScoreElement.h"
#include "model/MeasureFullness.h"
#include "model/MeasureScoreElement.h"
#include "musicxml/CatalogueMessage.h"

namespace {

// A length in the beat type's units where it divides evenly (5/4), else as
// a fraction of a whole (9/8 in a 4/4 measure).
wxString Length(const Fraction& length, int beatType)
{
    // With beat type 4, 5/4 times 4 is 5, written "5/4"; 9/8 times 4 is 9/2, so the plain fraction
    // "9/8" is written. An invalid product also takes the second form.
    const Fraction beats = length * Fraction::Whole(beatType);
    if (beats.IsValid() && beats.GetDenominator() == 1)
        return wxString::Format("%lld/%d", static_cast<long long>(beats.GetNumerator()), beatType);
    return wxString::Format("%lld/%lld", static_cast<long long>(length.GetNumerator()),
                            static_cast<long long>(length.GetDenominator()));
}

} // namespace

wxString MeasureFillNoticeAt(const wxPoint& point)
{
    ScoreElement* root = DocumentScoreElement::GetInstance();
    for (int s = 0; ScoreElement* staff = root->GetChild(s); ++s)
        for (int m = 0; ScoreElement* child = staff->GetChild(m); ++m) {
            auto* measure = dynamic_cast<MeasureScoreElement*>(child);
            if (!measure || !ElementContains(measure, point))
                continue;
            const MeasureFill fill = FillOf(measure);
            if (fill.fullness != Fullness::Over && fill.fullness != Fullness::Short)
                return wxString();
            // A measure without a number is called by its place among the staff's children,
            // counted from 1.
            const wxString number = measure->GetNumber().empty() ? wxString::Format("%d", m + 1) : measure->GetNumber();
            return CatalogueMessage("MeasureFill", fill.fullness == Fullness::Over ? "Over" : "Short",
                                    {number, Length(fill.held, fill.beatType), Length(fill.expected, fill.beatType)});
        }
    return wxString();
}
