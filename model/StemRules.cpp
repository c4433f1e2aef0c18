/*
 * Chooses stem directions by one comparison with the middle line, which a chord reaches through
 * its farthest note.
 */
#include "model/StemRules.h"

#include <cstdlib>

#include "model/ScoreCodes.h"

namespace {

const int kMiddleLine = 4;

} // namespace

int StemForNote(int type, int position)
{
    if (type >= DURATION_WHOLE)
        return STEM_NONE;
    return position >= kMiddleLine ? STEM_DOWN : STEM_UP;
}

int StemForChord(int type, const std::vector<int>& positions)
{
    if (positions.empty())
        return STEM_NONE;
    int farthest = positions.front();
    for (int position : positions) {
        const int distance = std::abs(position - kMiddleLine);
        const int best = std::abs(farthest - kMiddleLine);
        // For positions 1 and 7 both distances are 3, so 7 wins and the stem goes down, whatever
        // the order of the list.
        if (distance > best || (distance == best && position > farthest))
            farthest = position;
    }
    return StemForNote(type, farthest);
}

int StemForVoice(int voice)
{
    return voice % 2 == 0 ? STEM_DOWN : STEM_UP;
}
