#include "render/SignShapes.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Point {
    double x;
    double y;
};

// A point of the unit square (y downwards) in the box.
wxPoint InBox(const wxRect& box, Point p)
{
    return wxPoint(box.x + static_cast<int>(std::lround(p.x * box.width)),
                   box.y + static_cast<int>(std::lround(p.y * box.height)));
}

Point Bezier(const Point* c, double t)
{
    const double u = 1 - t;
    const double a = u * u * u;
    const double b = 3 * u * u * t;
    const double d = 3 * u * t * t;
    const double e = t * t * t;
    return {a * c[0].x + b * c[1].x + d * c[2].x + e * c[3].x, a * c[0].y + b * c[1].y + d * c[2].y + e * c[3].y};
}

// A closed polygon of `sides` corners around a centre (radii in the unit
// square).
SignOutline Ellipse(const wxRect& box, Point centre, double rx, double ry, int sides, bool backwards = false)
{
    SignOutline outline;
    for (int i = 0; i <= sides; ++i) {
        const double a = 2 * kPi * (backwards ? sides - i : i) / sides;
        outline.push_back(InBox(box, {centre.x + rx * std::cos(a), centre.y + ry * std::sin(a)}));
    }
    return outline;
}

// A straight stroke between two points, `thickness` units thick.
SignOutline Stroke(const wxRect& box, Point from, Point to, double thickness)
{
    // The normal in units, so that the thickness stays the same at any
    // slope, then back in the unit square.
    const double dx = (to.x - from.x) * box.width;
    const double dy = (to.y - from.y) * box.height;
    const double length = std::hypot(dx, dy);
    if (length == 0 || box.width <= 0 || box.height <= 0)
        return {};
    const double nx = -dy / length * thickness / 2 / box.width;
    const double ny = dx / length * thickness / 2 / box.height;
    return {InBox(box, {from.x + nx, from.y + ny}), InBox(box, {to.x + nx, to.y + ny}),
            InBox(box, {to.x - nx, to.y - ny}), InBox(box, {from.x - nx, from.y - ny})};
}

} // namespace

int SegnoWidth(int height) { return height * 3 / 4; }
int CodaWidth(int height) { return height * 9 / 10; }

std::vector<SignOutline> SegnoShapes(const wxRect& box)
{
    if (box.width <= 0 || box.height <= 0)
        return {};
    // The S's middle line: over the top to the left, down its spine to the
    // right, round the bottom to the left.
    static const Point curves[3][4] = {
        {{0.74, 0.22}, {0.72, 0.02}, {0.28, 0.02}, {0.28, 0.24}},
        {{0.28, 0.24}, {0.28, 0.46}, {0.72, 0.52}, {0.72, 0.76}},
        {{0.72, 0.76}, {0.72, 0.98}, {0.28, 0.98}, {0.26, 0.78}},
    };
    constexpr int kSteps = 12;
    std::vector<Point> middle;
    for (const auto& curve : curves)
        for (int i = middle.empty() ? 0 : 1; i <= kSteps; ++i)
            middle.push_back(Bezier(curve, static_cast<double>(i) / kSteps));
    // Slanted: the top leans right.
    for (Point& p : middle)
        p.x += (0.5 - p.y) * 0.18;
    std::vector<Point> left;
    std::vector<Point> right;
    const size_t n = middle.size();
    for (size_t i = 0; i < n; ++i) {
        const Point& before = middle[i == 0 ? 0 : i - 1];
        const Point& after = middle[i + 1 == n ? i : i + 1];
        // The normal in units, the width thin at the ends, thick at the
        // spine.
        const double dx = (after.x - before.x) * box.width;
        const double dy = (after.y - before.y) * box.height;
        const double length = std::max(1e-9, std::hypot(dx, dy));
        const double t = static_cast<double>(i) / (n - 1);
        const double half = (0.035 + 0.11 * std::pow(std::sin(kPi * t), 2)) * box.width / 2;
        const double nx = -dy / length * half / box.width;
        const double ny = dx / length * half / box.height;
        left.push_back({middle[i].x + nx, middle[i].y + ny});
        right.push_back({middle[i].x - nx, middle[i].y - ny});
    }
    SignOutline s;
    for (const Point& p : left)
        s.push_back(InBox(box, p));
    for (auto p = right.rbegin(); p != right.rend(); ++p)
        s.push_back(InBox(box, *p));
    std::vector<SignOutline> shapes;
    shapes.push_back(s);
    shapes.push_back(Stroke(box, {0.1, 0.94}, {0.9, 0.06}, 0.06 * box.width));
    const double dot = 0.075;
    shapes.push_back(Ellipse(box, {0.16, 0.6}, dot, dot * box.width / box.height, 12));
    shapes.push_back(Ellipse(box, {0.84, 0.4}, dot, dot * box.width / box.height, 12));
    return shapes;
}

std::vector<SignOutline> CodaShapes(const wxRect& box)
{
    if (box.width <= 0 || box.height <= 0)
        return {};
    // The ring: its outer edge, then its inner edge the other way round,
    // one outline whose inside the even-odd rule leaves empty.
    SignOutline ring = Ellipse(box, {0.5, 0.5}, 0.31, 0.34, 32);
    const SignOutline hole = Ellipse(box, {0.5, 0.5}, 0.2, 0.3, 32, true);
    ring.insert(ring.end(), hole.begin(), hole.end());
    const double bar = 0.05;
    return {ring, Stroke(box, {0.5, 0.0}, {0.5, 1.0}, bar * box.width),
            Stroke(box, {0.0, 0.5}, {1.0, 0.5}, bar * box.width)};
}
