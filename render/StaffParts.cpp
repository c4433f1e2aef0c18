#include "render/StaffParts.h"

#include "model/StaffScoreElement.h"

std::vector<StaffPart> StaffPartsOf(const std::vector<StaffScoreElement*>& staves)
{
    std::vector<StaffPart> parts(staves.size());
    for (size_t i = 0; i < staves.size(); ++i)
        parts[i].part = static_cast<int>(i);
    return parts;
}
