#include "render/StaffParts.h"

#include <algorithm>

#include "model/PartInfo.h"
#include "model/StaffScoreElement.h"

std::vector<StaffPart> StaffPartsOf(const std::vector<StaffScoreElement*>& staves)
{
    std::vector<StaffPart> parts(staves.size());
    int part = -1;
    const PartInfo* previous = nullptr;
    for (size_t i = 0; i < staves.size(); ++i) {
        const PartInfo& info = staves[i]->GetPartInfo();
        // A staff continues the part before it when it says so: the same
        // part, the next staff number, within the part's count.
        const bool continues = previous && info.staffNumber > 1 && info.id == previous->id
                               && info.staffNumber == previous->staffNumber + 1 && info.staffNumber <= info.staffCount;
        if (!continues)
            ++part;
        StaffPart& entry = parts[i];
        entry.part = part;
        entry.staffInPart = continues ? parts[i - 1].staffInPart + 1 : 0;
        entry.stavesInPart = std::max(1, info.staffCount);
        entry.brace = info.staffCount > 1 && info.partSymbol == GroupSymbol::Brace;
        previous = &info;
    }
    // A part cut short (its later staves missing) has as many staves as it shows.
    for (size_t i = 0; i < parts.size();) {
        size_t end = i + 1;
        while (end < parts.size() && parts[end].part == parts[i].part)
            ++end;
        for (size_t j = i; j < end; ++j) {
            parts[j].stavesInPart = static_cast<int>(end - i);
            parts[j].brace = parts[j].brace && end - i > 1;
        }
        i = end;
    }
    return parts;
}
