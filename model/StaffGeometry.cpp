#include "model/StaffGeometry.h"

namespace StaffGeometry {

namespace {

const long long kPositionLimit = 1000000;

// Integer division rounding up, for any sign of the numerator.
long long CeilDiv(long long numerator, long long denominator)
{
    return numerator >= 0 ? (numerator + denominator - 1) / denominator : -((-numerator) / denominator);
}

} // namespace

wxRect MeasureBox(int left, int width, int staffTop, int lineSpace)
{
    const int margin = lineSpace * 5;
    return wxRect(left, staffTop + kHeight - margin, width, 2 * margin - kHeight);
}

int StaffTopOfBox(const wxRect& box)
{
    return box.y + (box.height + kHeight) / 2 - kHeight;
}

int PositionAt(const wxRect& measureBox, int y)
{
    // In quarter units the bottom line lies half the box's height and half
    // a staff below the box's top, so a box of any height is exact; each
    // step is 2 * kLineGap quarters and a band reaches kLineGap quarters
    // either side of its centre.
    const long long bottomLine = 4LL * measureBox.y + 2LL * measureBox.height + 2LL * kHeight;
    const long long position = CeilDiv(bottomLine - 4LL * y - kLineGap, 2 * kLineGap);
    if (position > kPositionLimit)
        return static_cast<int>(kPositionLimit);
    if (position < -kPositionLimit)
        return static_cast<int>(-kPositionLimit);
    return static_cast<int>(position);
}

} // namespace StaffGeometry
