/*
 * Answers which element, or which moment in a measure, lies at a position. The two searches share
 * one recursive walk and differ only in the box test they pass to it, while the time lookup adds
 * up the lengths of a container's direct children from left to right.
 */
#include "edit/HitTest.h"

#include "model/Appearance.h"
#include "model/ScoreElement.h"
#include "model/Traversal.h"

namespace {

// Edges are summed in 64 bits: boxes and points may hold any int.
long long Right(const wxRect& box)
{
    return static_cast<long long>(box.x) + box.width;
}

long long Bottom(const wxRect& box)
{
    return static_cast<long long>(box.y) + box.height;
}

template <class Test>
ScoreElement* FindHit(ScoreElement* container, const Test& test)
{
    ScoreElement* hit = nullptr;
    ForEachChildForward(container, [&hit, &test](ScoreElement* child) {
        // ForEachChildForward goes on to the remaining siblings, so after a hit the later calls do
        // nothing and the first hit stands.
        if (hit)
            return;
        if (test(child->GetAppearance()->GetRect()))
            hit = child;
        else
            hit = FindHit(child, test);
    });
    return hit;
}

} // namespace

// `left` is written only when the answer is true.
bool LeftOf(const ScoreElement* element, int& left)
{
    const wxRect& box = element->GetAppearance()->GetRect();
    if (box.width > 0) {
        left = box.x;
        return true;
    }
    for (int i = 0; const ScoreElement* child = element->GetChild(i); ++i)
        if (LeftOf(child, left))
            return true;
    return false;
}


TimePoint TimeAtX(const ScoreElement* container, int x)
{
    TimePoint point;
    for (int i = 0; const ScoreElement* child = container->GetChild(i); ++i) {
        const Fraction length = LengthOf(child);
        int left = 0;
        const bool laidOut = LeftOf(child, left);
        if (length.IsZero()) {
            // For a clef at 0, quarters at 10 and 40 and a key at 30, x = 35 passes the first
            // quarter, counts the key and stops at the second: onset 1/4, one signature before.
            if (point.onset.IsZero() || !laidOut || left <= x)
                ++point.signaturesBefore;
            continue;
        }
        if (laidOut && left > x)
            break;
        point.onset += length;
        // The count covers only signatures at the current onset, so it starts again after each
        // element that takes time.
        point.signaturesBefore = 0;
    }
    return point;
}

bool BoxContains(const wxRect& box, const wxPoint& point)
{
    return box.width > 0 && box.height > 0 && point.x >= box.x && point.x < Right(box) && point.y >= box.y
        && point.y < Bottom(box);
}

bool BoxesOverlap(const wxRect& box, const wxRect& other)
{
    if (box.width <= 0 || box.height <= 0 || other.width <= 0 || other.height <= 0)
        return false;
    const long long left = box.x > other.x ? box.x : other.x;
    const long long top = box.y > other.y ? box.y : other.y;
    const long long right = Right(box) < Right(other) ? Right(box) : Right(other);
    const long long bottom = Bottom(box) < Bottom(other) ? Bottom(box) : Bottom(other);
    // Boxes that merely touch do not overlap: columns 0 to 10 and 10 to 20 give left = right = 10.
    return right > left && bottom > top;
}

bool ColumnContains(const wxRect& box, int x)
{
    return box.width > 0 && x >= box.x && x <= Right(box);
}

ScoreElement* FindColumnHit(ScoreElement* container, int x)
{
    return FindHit(container, [x](const wxRect& box) { return ColumnContains(box, x); });
}

ScoreElement* FindPointHit(ScoreElement* container, const wxPoint& point)
{
    return FindHit(container, [&point](const wxRect& box) { return BoxContains(box, point); });
}

bool ElementContains(const ScoreElement* element, const wxPoint& point)
{
    return BoxContains(element->GetAppearance()->GetRect(), point);
}
