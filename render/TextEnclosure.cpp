#include "render/TextEnclosure.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

// Corners of a regular polygon around the centre, the first straight up
// (a diamond is the square standing on a corner), its radius the least
// that keeps every corner of `inner` inside.
EnclosureLine Regular(int sides, const wxRect& inner)
{
    const double cx = inner.x + inner.width / 2.0;
    const double cy = inner.y + inner.height / 2.0;
    const double hw = inner.width / 2.0;
    const double hh = inner.height / 2.0;
    // The distance from the centre to each edge of the polygon of radius
    // one is cos(pi / sides); a corner (x, y) of the box lies inside when
    // its projection on every edge's normal is within r * cos(pi / sides).
    double radius = 0;
    for (int e = 0; e < sides; ++e) {
        const double a = -kPi / 2 + 2 * kPi * (e + 0.5) / sides;
        const double reach = std::abs(std::cos(a)) * hw + std::abs(std::sin(a)) * hh;
        radius = std::max(radius, reach / std::cos(kPi / sides));
    }
    EnclosureLine line;
    for (int i = 0; i <= sides; ++i) {
        const double a = -kPi / 2 + 2 * kPi * (i % sides) / sides;
        line.emplace_back(static_cast<int>(std::lround(cx + radius * std::cos(a))),
                          static_cast<int>(std::lround(cy + radius * std::sin(a))));
    }
    return line;
}

EnclosureLine Oval(const wxRect& inner, double rx, double ry)
{
    const double cx = inner.x + inner.width / 2.0;
    const double cy = inner.y + inner.height / 2.0;
    constexpr int kSides = 36;
    EnclosureLine line;
    for (int i = 0; i <= kSides; ++i) {
        const double a = 2 * kPi * (i % kSides) / kSides;
        line.emplace_back(static_cast<int>(std::lround(cx + rx * std::cos(a))),
                          static_cast<int>(std::lround(cy + ry * std::sin(a))));
    }
    return line;
}

int SidesOf(const std::string& shape)
{
    static const char* const names[] = {"triangle", "diamond", "pentagon", "hexagon",
                                        "heptagon", "octagon", "nonagon", "decagon"};
    for (int i = 0; i < 8; ++i)
        if (shape == names[i])
            return i + 3;
    return 0;
}

} // namespace

std::vector<EnclosureLine> EnclosureOf(const std::string& shape, const wxRect& text, int margin)
{
    wxRect inner = text;
    inner.Inflate(margin, margin);
    if (shape == "square") {
        const int side = std::max(inner.width, inner.height);
        inner = wxRect(inner.x + (inner.width - side) / 2, inner.y + (inner.height - side) / 2, side, side);
    }
    const wxPoint tl = inner.GetTopLeft();
    const wxPoint tr(inner.GetRight(), inner.GetTop());
    const wxPoint br = inner.GetBottomRight();
    const wxPoint bl(inner.GetLeft(), inner.GetBottom());
    if (shape == "rectangle" || shape == "square")
        return {{tl, tr, br, bl, tl}};
    if (shape == "bracket")
        return {{bl, tl, tr, br}};
    if (shape == "inverted-bracket")
        return {{tl, bl, br, tr}};
    // The oval through the box's corners; the circle around them.
    if (shape == "oval")
        return {Oval(inner, inner.width / std::sqrt(2.0), inner.height / std::sqrt(2.0))};
    if (shape == "circle") {
        const double r = std::hypot(inner.width, inner.height) / 2;
        return {Oval(inner, r, r)};
    }
    if (const int sides = SidesOf(shape))
        return {Regular(sides, inner)};
    return {};
}

wxRect EnclosedBox(const std::string& shape, const wxRect& text, int margin)
{
    wxRect box = text;
    for (const EnclosureLine& line : EnclosureOf(shape, text, margin))
        for (const wxPoint& p : line)
            box.Union(wxRect(p, wxSize(1, 1)));
    return box;
}
