#pragma once
#include <cstdint>

// How far a music-font character's ink lies inside its text extent, in
// pixels of the font at 71 points on the screen (which are also the
// renderer's logical units, since fonts scale with the mapping mode).
// `up`: empty rows above the ink; `bottom`: distance of the lowest inked row
// from the extent's bottom (1 when the ink reaches the last row). `left` and
// `right` are always 0 as measured.
struct BoundingBoxDifference
{
    int32_t up = 0;
    int32_t bottom = 0;
    int32_t left = 0;
    int32_t right = 0;

    bool operator==(const BoundingBoxDifference& other) const
    {
        return up == other.up && bottom == other.bottom && left == other.left && right == other.right;
    }
    bool operator!=(const BoundingBoxDifference& other) const { return !(*this == other); }
};
