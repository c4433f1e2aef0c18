#include "model/NewScore.h"

#include "model/DocumentScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/ScoreDeleter.h"
#include "model/SignaturesInForce.h"
#include "model/StaffScoreElement.h"

namespace NewScore {

void Build()
{
    ScoreDeleter().DeleteAll();
    auto* staff = new StaffScoreElement();
    for (int i = 0; i < kMeasures; ++i)
        staff->Add(new MeasureScoreElement());
    GiveOpeningClef(staff);
    DocumentScoreElement::GetInstance()->Add(staff);
}

} // namespace NewScore
