"""A tiny anti-aliased rasteriser for the toolbar pictures.

Shapes are point predicates on continuous pixel coordinates (pixel (i, j)
covers [i, i+1) x [j, j+1)); painting a shape samples every pixel on a
supersampled grid and blends the colour by the covered fraction. Pixel-art
layers (rows of characters) are pasted as they stand. The result is written
as an XPM with a transparent background and a handful of colours.
"""
import math

SS = 8  # samples per pixel along each axis


class Shape:
    def __init__(self, inside, bbox):
        self.inside = inside
        self.bbox = bbox  # (x0, y0, x1, y1)

    def __or__(self, other):
        a, b = self.bbox, other.bbox
        return Shape(lambda x, y: self.inside(x, y) or other.inside(x, y),
                     (min(a[0], b[0]), min(a[1], b[1]), max(a[2], b[2]), max(a[3], b[3])))

    def __sub__(self, other):
        return Shape(lambda x, y: self.inside(x, y) and not other.inside(x, y), self.bbox)

    def __and__(self, other):
        a, b = self.bbox, other.bbox
        return Shape(lambda x, y: self.inside(x, y) and other.inside(x, y),
                     (max(a[0], b[0]), max(a[1], b[1]), min(a[2], b[2]), min(a[3], b[3])))


def rect(x0, y0, x1, y1):
    return Shape(lambda x, y: x0 <= x < x1 and y0 <= y < y1, (x0, y0, x1, y1))


def ellipse(cx, cy, rx, ry, deg=0.0):
    c, s = math.cos(math.radians(deg)), math.sin(math.radians(deg))

    def inside(x, y):
        dx, dy = x - cx, y - cy
        u, v = dx * c + dy * s, -dx * s + dy * c
        return (u / rx) ** 2 + (v / ry) ** 2 <= 1.0

    r = max(rx, ry)
    return Shape(inside, (cx - r, cy - r, cx + r, cy + r))


def circle(cx, cy, r):
    return ellipse(cx, cy, r, r)


def polygon(pts):
    xs = [p[0] for p in pts]
    ys = [p[1] for p in pts]

    def inside(x, y):
        hit = False
        n = len(pts)
        for i in range(n):
            x1, y1 = pts[i]
            x2, y2 = pts[(i + 1) % n]
            if (y1 > y) != (y2 > y):
                if x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
                    hit = not hit
        return hit

    return Shape(inside, (min(xs), min(ys), max(xs), max(ys)))


def stroke(pts, width):
    """A round-capped polyline; width is one number or one per point."""
    widths = width if isinstance(width, (list, tuple)) else [width] * len(pts)
    segs = []
    for i in range(len(pts) - 1):
        (x1, y1), (x2, y2) = pts[i], pts[i + 1]
        segs.append((x1, y1, x2 - x1, y2 - y1, widths[i] / 2, widths[i + 1] / 2))
    m = max(widths) / 2
    xs = [p[0] for p in pts]
    ys = [p[1] for p in pts]

    def inside(x, y):
        for x1, y1, dx, dy, h1, h2 in segs:
            ll = dx * dx + dy * dy
            t = 0.0 if ll == 0 else max(0.0, min(1.0, ((x - x1) * dx + (y - y1) * dy) / ll))
            px, py = x1 + t * dx - x, y1 + t * dy - y
            h = h1 + (h2 - h1) * t
            if px * px + py * py <= h * h:
                return True
        return False

    return Shape(inside, (min(xs) - m, min(ys) - m, max(xs) + m, max(ys) + m))


def smooth(pts, n=8):
    """Catmull-Rom curve through the points."""
    out = []
    p = [pts[0]] + list(pts) + [pts[-1]]
    for i in range(1, len(p) - 2):
        p0, p1, p2, p3 = p[i - 1], p[i], p[i + 1], p[i + 2]
        for k in range(n):
            t = k / n
            t2, t3 = t * t, t * t * t
            out.append(tuple(0.5 * ((2 * p1[j]) + (-p0[j] + p2[j]) * t
                                    + (2 * p0[j] - 5 * p1[j] + 4 * p2[j] - p3[j]) * t2
                                    + (-p0[j] + 3 * p1[j] - 3 * p2[j] + p3[j]) * t3) for j in range(2)))
    out.append(pts[-1])
    return out


def lerp_widths(n, *stops):
    """n widths interpolated through evenly spaced stop values."""
    out = []
    for i in range(n):
        f = i / (n - 1) * (len(stops) - 1)
        k = min(int(f), len(stops) - 2)
        out.append(stops[k] + (stops[k + 1] - stops[k]) * (f - k))
    return out


def hexcolour(h, a=1.0):
    h = h.lstrip("#")
    return (int(h[0:2], 16), int(h[2:4], 16), int(h[4:6], 16), a)


class Picture:
    def __init__(self, w=19, h=19):
        self.w, self.h = w, h
        self.px = [[(0.0, 0.0, 0.0, 0.0) for _ in range(w)] for _ in range(h)]  # premultiplied

    def _blend(self, i, j, colour, cover):
        r, g, b, a = colour
        a *= cover
        if a <= 0:
            return
        pr, pg, pb, pa = self.px[j][i]
        k = 1 - a
        self.px[j][i] = (r * a + pr * k, g * a + pg * k, b * a + pb * k, a + pa * k)

    def fill(self, shape, colour):
        if isinstance(colour, str):
            colour = hexcolour(colour)
        x0, y0, x1, y1 = shape.bbox
        for j in range(max(0, int(math.floor(y0))), min(self.h, int(math.ceil(y1)) + 1)):
            for i in range(max(0, int(math.floor(x0))), min(self.w, int(math.ceil(x1)) + 1)):
                n = 0
                for sy in range(SS):
                    y = j + (sy + 0.5) / SS
                    for sx in range(SS):
                        if shape.inside(i + (sx + 0.5) / SS, y):
                            n += 1
                if n:
                    self._blend(i, j, colour, n / (SS * SS))

    def pixels(self, rows, palette, x=0, y=0):
        """Paste pixel art: each character names a palette colour; space is left alone."""
        for j, row in enumerate(rows):
            for i, ch in enumerate(row):
                if ch == " ":
                    continue
                if ch == "_":  # explicit clear
                    self.px[y + j][x + i] = (0.0, 0.0, 0.0, 0.0)
                    continue
                colour = palette[ch]
                if isinstance(colour, str):
                    colour = hexcolour(colour)
                self._blend(x + i, y + j, colour, 1.0)

    def flattened(self, background=(0xF0, 0xF0, 0xF0), threshold=0.2):
        """Opaque colours over the assumed toolbar background, None where nearly empty."""
        out = []
        for row in self.px:
            line = []
            for r, g, b, a in row:
                if a < threshold:
                    line.append(None)
                else:
                    k = 1 - a
                    line.append(tuple(int(round(c + bg * k)) for c, bg in zip((r, g, b), background)))
            out.append(line)
        return out


XPM_CHARS = "#%@&*+=-:;~^oOxXabcdefghijklmnpqrstuvwyzABCDEFGHIJKLMNPQRSTUVWYZ0123456789<>[]{}()!|/,.'`$"


def _snap(c, step=17):
    return tuple(min(255, int(round(v / step)) * step) for v in c)


def _reduce(colours, counts, limit):
    """Merges the least used colour into its nearest neighbour until at most limit remain."""
    mapping = {c: c for c in colours}
    live = dict(counts)
    while len(live) > limit:
        victim = min(live, key=lambda c: live[c])
        target = min((c for c in live if c != victim),
                     key=lambda c: sum((a - b) ** 2 for a, b in zip(c, victim)))
        live[target] += live.pop(victim)
        for k, v in mapping.items():
            if v == victim:
                mapping[k] = target
    return mapping


def to_xpm(pic, name, limit=16, background=(0xF0, 0xF0, 0xF0)):
    flat = pic.flattened(background)
    snapped = [[None if c is None else _snap(c) for c in row] for row in flat]
    counts = {}
    for row in snapped:
        for c in row:
            if c is not None:
                counts[c] = counts.get(c, 0) + 1
    mapping = _reduce(list(counts), counts, limit)
    used = sorted(set(mapping.values()), key=lambda c: (0.3 * c[0] + 0.59 * c[1] + 0.11 * c[2], c))
    chars = {c: XPM_CHARS[i] for i, c in enumerate(used)}
    lines = ["/* XPM */", "static const char* const %s_xpm[] = {" % name,
             '"%d %d %d 1",' % (pic.w, pic.h, len(used) + 1), '"  c None",']
    for c in used:
        lines.append('"%s c #%02X%02X%02X",' % ((chars[c],) + c))
    rows = []
    for row in snapped:
        rows.append('"' + "".join(" " if c is None else chars[mapping[c]] for c in row) + '"')
    lines.append(",\n".join(rows))
    lines.append("};")
    return "\n".join(lines) + "\n"
