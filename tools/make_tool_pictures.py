#!/usr/bin/env python3
"""Draws the 36 toolbar pictures (19 x 19) and writes ui/pictures/<name>.xpm.

The committed XPM files are what the build compiles in; run this again only to
redraw them:  python3 tools/make_tool_pictures.py [output-folder]
"""
import math
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from picturekit import (Picture, circle, ellipse, lerp_widths, polygon, rect,  # noqa: E402
                        smooth, stroke, to_xpm)

INK = "#1E1E1E"
STAFF = "#B4B4B4"

# ---------------------------------------------------------------- notes

HEAD_X, HEAD_Y = 7.1, 15.0      # centre of a stem-up note head
STEM_X = 10                     # the stem's pixel column


def filled_head(pic, cx=HEAD_X, cy=HEAD_Y, rx=3.45, ry=2.4):
    pic.fill(ellipse(cx, cy, rx, ry, -22), INK)


def hollow_head(pic, cx=HEAD_X, cy=HEAD_Y):
    pic.fill(ellipse(cx, cy, 3.5, 2.45, -22) - ellipse(cx, cy, 2.75, 1.2, -36), INK)


def stem(pic, top, x=STEM_X, bottom=HEAD_Y):
    pic.fill(rect(x, top, x + 1, bottom), INK)


def flag_pixels(count, top):
    """Flags as pixel stairs falling to the right; the last one bends down into
    a tail. Up to two flags are two pixels thick and four rows apart, more are
    one pixel with a grey shade and three rows apart."""
    rows = [[" "] * 19 for _ in range(19)]

    def put(c, r, ch):
        if 0 <= r < 19 and 0 <= c < 19:
            if ch == "#" or rows[r][c] == " " or (ch == "+" and rows[r][c] == "."):
                rows[r][c] = ch

    thick = count <= 2
    gap = 4 if thick else 3
    for k in range(count):
        s = top + gap * k
        last = k == count - 1
        for i in range(4):
            put(STEM_X + 1 + i, s + i, "#")
            put(STEM_X + 1 + i, s + i + 1, "#" if thick or i == 0 else "+")
        if last:
            tail = 3 if count < 4 else 2
            for r in range(s + 4, s + 4 + tail):
                put(STEM_X + 5, r, "#")
            put(STEM_X + 4, s + 4, "+")
            put(STEM_X + 5, s + 4 + tail, "+")
            put(STEM_X + 4, s + 4 + tail, "#")
            put(STEM_X + 4, s + 5 + tail, "+")
            put(STEM_X + 6, s + 5, ".")
    return ["".join(r) for r in rows]


def note(flag_count, hollow=False):
    pic = Picture()
    top = {0: 2, 1: 2, 2: 1, 3: 0, 4: 0}[flag_count]
    if hollow:
        hollow_head(pic)
    else:
        filled_head(pic)
    stem(pic, top)
    if flag_count:
        pic.pixels(flag_pixels(flag_count, top), {"#": INK, "+": "#7A7A7A", ".": "#B8B8B8"})
    return pic


def note_whole():
    pic = Picture()
    pic.fill(ellipse(9.5, 9.5, 5.6, 3.7) - ellipse(9.3, 9.5, 1.8, 2.8, 35), INK)
    return pic


# ---------------------------------------------------------------- rests

def rest_block(on_line):
    pic = Picture()
    line_y = 7 if not on_line else 11
    pic.fill(rect(2, line_y, 17, line_y + 1), "#8A8A8A")
    if on_line:
        pic.fill(rect(5, line_y - 4, 14, line_y + 1), INK)
    else:
        pic.fill(rect(5, line_y, 14, line_y + 5), INK)
    return pic


def rest_quarter():
    pic = Picture()
    upper = smooth([(7.6, 1.6), (9.2, 3.4), (11.2, 5.6), (10.4, 7.2), (8.6, 9.0),
                    (8.4, 10.3), (9.6, 11.7), (11.4, 13.6)], 6)
    pic.fill(stroke(upper, lerp_widths(len(upper), 0.9, 1.5, 2.4, 2.4, 1.6, 1.6, 2.2, 2.4, 1.0)), INK)
    hook = smooth([(11.4, 13.6), (9.4, 12.9), (7.8, 13.6), (7.8, 15.4), (9.6, 17.4)], 6)
    pic.fill(stroke(hook, lerp_widths(len(hook), 1.0, 1.6, 1.9, 1.5, 0.9)), INK)
    return pic


def rest_pixels(count):
    """Eighth to 64th rests: a stem leaning left with count hooks, each a round
    blob joined to the stem by a short rising stroke."""
    rows = [[" "] * 19 for _ in range(19)]

    def put(c, r, ch):
        if 0 <= r < 19 and 0 <= c < 19:
            if ch == "#" or rows[r][c] == " ":
                rows[r][c] = ch

    gap = 4
    top = {1: 4, 2: 2, 3: 1, 4: 1}[count]
    x0 = 13 + (count - 1) // 2
    bottom = min(18, top + 11 + (count - 1) * gap)

    def sx(r):
        return x0 - (r - top) // 3

    for r in range(top, bottom + 1):
        put(sx(r), r, "#")
        if r > top and sx(r) != sx(r - 1):
            put(sx(r) + 1, r, "+")
            put(sx(r - 1) - 1, r - 1, "+")
    for k in range(count):
        y = top + k * gap          # the hook meets the stem here
        x = sx(y)
        bx = x - 6                 # left column of the blob
        for dy, art in enumerate(("+#+", "###", "+##")):
            for dx, ch in enumerate(art):
                put(bx + dx, y + dy, ch)
        put(bx + 3, y + 2, "#")
        put(bx + 4, y + 2, "#")
        put(bx + 4, y + 1, "+")
        put(bx + 5, y + 1, "#")
        put(bx + 5, y, "+")
        put(bx + 3, y + 1, ".")
    return ["".join(r) for r in rows]


def rest_flagged(count):
    pic = Picture()
    pic.pixels(rest_pixels(count), {"#": INK, "+": "#7A7A7A", ".": "#B8B8B8"})
    return pic


# ---------------------------------------------------------------- marks

def dot():
    pic = Picture()
    pic.fill(circle(9.5, 9.5, 2.8), INK)
    return pic


def flat_shape(pic, x, y, scale=1.0):
    """A flat whose stem's left edge is at x and whose bowl bottom is at y."""
    s = scale
    pic.fill(rect(x, y - 14.0 * s, x + 1, y + 0.2), INK)
    outer = smooth([(x + 0.6, y - 4.8 * s), (x + 2.8 * s, y - 6.3 * s), (x + 5.0 * s, y - 5.6 * s),
                    (x + 5.1 * s, y - 3.6 * s), (x + 3.2 * s, y - 1.4 * s), (x + 0.6, y)], 6)
    pic.fill(stroke(outer, lerp_widths(len(outer), 1.1, 1.3, 1.8, 1.8, 1.5, 1.0)), INK)


def flat():
    pic = Picture()
    flat_shape(pic, 7, 16.5)
    return pic


def double_flat():
    pic = Picture()
    flat_shape(pic, 3, 16.5, 0.9)
    flat_shape(pic, 10, 16.5, 0.9)
    return pic


def stems_and_bars(stems, bars):
    """Upright stems (x, top, bottom) crossed by slanted bars (corner points):
    the natural and the sharp."""
    pic = Picture()
    for x, top, bottom in stems:
        pic.fill(rect(x, top, x + 1, bottom), INK)
    for corners in bars:
        pic.fill(polygon(corners), INK)
    return pic


def natural():
    return stems_and_bars([(6, 2, 13.6), (12, 5.4, 17)],
                          [[(6, 7.2), (13, 5.4), (13, 7.8), (6, 9.6)],
                           [(6, 11.6), (13, 9.8), (13, 12.2), (6, 14.0)]])


def sharp():
    return stems_and_bars([(7, 2.6, 17.6), (11, 1.4, 16.4)],
                          [[(4.2, 7.4), (15.0, 4.9), (15.0, 7.3), (4.2, 9.8)],
                           [(4.2, 12.4), (15.0, 9.9), (15.0, 12.3), (4.2, 14.8)]])


def double_sharp():
    pic = Picture()
    c = 9.5
    pic.fill(stroke([(c - 3.6, c - 3.6), (c + 3.6, c + 3.6)], 1.5), INK)
    pic.fill(stroke([(c - 3.6, c + 3.6), (c + 3.6, c - 3.6)], 1.5), INK)
    for sx in (-1, 1):
        for sy in (-1, 1):
            x0, y0 = c + sx * 4.6, c + sy * 4.6
            # a square end with a notch toward the centre
            pic.fill(polygon([(x0, y0), (x0 - sx * 3.1, y0), (x0 - sx * 1.4, y0 - sy * 1.4),
                              (x0, y0 - sy * 3.1)]), INK)
    return pic


def digit(pic, ch, x, y, h=7.0, w=None):
    """Bold serif-free digits drawn with strokes: 3 and 4."""
    w = w or h * 0.72
    if ch == "4":
        pic.fill(rect(x + w * 0.62, y, x + w * 0.62 + 1.7, y + h), INK)
        pic.fill(polygon([(x + w * 0.62, y), (x + w * 0.62 + 1.7, y), (x + 1.6, y + h * 0.72),
                          (x, y + h * 0.72)]), INK)
        pic.fill(rect(x, y + h * 0.62, x + w + 0.6, y + h * 0.82), INK)
    elif ch == "3":
        upper = smooth([(x + 0.3, y + 1.0), (x + w * 0.5, y + 0.3), (x + w - 0.5, y + h * 0.22),
                        (x + w * 0.45, y + h * 0.47)], 6)
        lower = smooth([(x + w * 0.45, y + h * 0.47), (x + w - 0.3, y + h * 0.72),
                        (x + w * 0.45, y + h - 0.5), (x + 0.1, y + h - 1.2)], 6)
        pic.fill(stroke(upper, 1.35), INK)
        pic.fill(stroke(lower, 1.45), INK)


def triplet():
    pic = Picture()
    for stem_x in (4, 10, 16):
        pic.fill(ellipse(stem_x - 1.35, 15.6, 2.4, 1.7, -22), INK)
        pic.fill(rect(stem_x, 8, stem_x + 1, 15.4), INK)
    pic.fill(rect(4, 8, 17, 10), INK)
    digit(pic, "3", 8.2, 0.2, 6.2, 4.2)
    return pic


def tie():
    pic = Picture()
    for stem_x in (6, 16):
        pic.fill(ellipse(stem_x - 1.6, 9.2, 2.8, 2.0, -22), INK)
        pic.fill(rect(stem_x, 1, stem_x + 1, 8.9), INK)
    pts = [(3.8 + t * 0.5, 0) for t in range(24)]
    pts = [(x, 11.9 + 3.2 * (1 - ((x - 9.55) / 5.75) ** 2)) for x, _ in pts]
    w = [0.5 + 1.2 * (1 - ((x - 9.55) / 5.75) ** 2) for x, _ in pts]
    pic.fill(stroke(pts, w), INK)
    return pic


def clef():
    pic = Picture()
    cx, cy = 9.5, 12.5
    # body: from the left side around the bottom and right, over the top, curling in
    body = []
    steps = 48
    for k in range(steps + 1):
        t = k / steps
        phi = math.radians(180 - t * 410)
        r = 4.4 - 2.7 * t
        body.append((cx + r * math.cos(phi), cy + r * math.sin(phi)))
    wb = lerp_widths(len(body), 1.9, 1.5, 1.9, 1.2, 1.1, 1.1)
    pic.fill(stroke(body, wb), INK)
    # the diagonal from the top loop down into the body's left side
    diag = smooth([(8.7, 1.0), (10.0, 0.3), (11.3, 1.6), (11.2, 3.6), (9.6, 5.6), (7.4, 7.8),
                   (5.6, 10.0), (5.1, 12.5)], 6)
    pic.fill(stroke(diag, lerp_widths(len(diag), 1.1, 1.1, 1.2, 1.6, 1.9, 2.0, 1.9, 1.9)), INK)
    # the stem, slightly slanted, ending in a hook with a ball
    pic.fill(stroke([(8.8, 1.0), (10.4, 16.4)], 1.15), INK)
    hook = smooth([(10.4, 16.2), (10.3, 17.7), (9.0, 18.4), (7.6, 18.1)], 6)
    pic.fill(stroke(hook, 1.1), INK)
    pic.fill(circle(7.3, 17.0, 1.5), INK)
    return pic


def meter():
    pic = Picture()
    digit(pic, "4", 4.6, 1.2, 7.6, 7.2)
    digit(pic, "4", 4.6, 10.2, 7.6, 7.2)
    return pic


def key():
    pic = Picture()
    for y in (3, 6, 9, 12, 15):
        pic.fill(rect(1, y, 18, y + 1), STAFF)
    flat_shape(pic, 4, 11.3, 0.72)   # B flat on the middle line
    flat_shape(pic, 10, 7.2, 0.72)   # E flat in the top space
    return pic


# ---------------------------------------------------------------- modes

POINTER = [
    "                   ",
    "   #               ",
    "   ##              ",
    "   #o#             ",
    "   #oo#            ",
    "   #ooo#           ",
    "   #oooo#          ",
    "   #ooooo#         ",
    "   #oooooo#        ",
    "   #ooooooo#       ",
    "   #oooooooo#      ",
    "   #ooooo#####     ",
    "   #oo#oo#         ",
    "   #o# #oo#        ",
    "   ##  #oo#        ",
    "   #    #oo#       ",
    "        #oo#       ",
    "         ##        ",
    "                   ",
]


def select():
    pic = Picture()
    pic.pixels(POINTER, {"#": INK, "o": "#FFFFFF"})
    return pic


def along(x0, y0, deg):
    """Maps (u along the axis, v across it) to picture coordinates."""
    c, s = math.cos(math.radians(deg)), math.sin(math.radians(deg))
    return lambda u, v: (x0 + u * c - v * s, y0 + u * s + v * c)


def band(m, u0, u1, v0, v1):
    return polygon([m(u0, v0), m(u1, v0), m(u1, v1), m(u0, v1)])


def write():
    pic = Picture()
    m = along(2.2, 16.8, -45)          # from the point up to the eraser end
    half = 2.35
    length = 20.0
    outline = polygon([m(0, 0), m(4.2, -half - 0.8), m(length, -half - 0.8), m(length, half + 0.8),
                       m(4.2, half + 0.8)])
    pic.fill(outline, "#2A2A2A")
    pic.fill(polygon([m(0.9, 0), m(4.5, -half), m(4.5, half)]), "#E9C89A")   # bare wood
    pic.fill(polygon([m(0.3, 0), m(1.9, -0.75), m(1.9, 0.75)]), "#2A2A2A")  # lead
    pic.fill(band(m, 4.5, 15.2, -half, half), "#F2B632")
    pic.fill(band(m, 4.5, 15.2, -half, -0.7), "#F8D26A")
    pic.fill(band(m, 4.5, 15.2, 0.8, half), "#C98A12")
    pic.fill(band(m, 15.2, 17.0, -half, half), "#A9A9A9")
    pic.fill(band(m, 17.0, length - 0.8, -half, half), "#EE8A9A")
    return pic


def erase():
    pic = Picture()
    m = along(2.0, 11.6, -32)
    w, h = 15.0, 6.4
    # thickness: a darker band below the block
    pic.fill(polygon([m(0, h), m(w, h), (m(w, h)[0], m(w, h)[1] + 2.2), (m(0, h)[0], m(0, h)[1] + 2.2)]), "#2A2A2A")
    pic.fill(polygon([m(0.8, h), m(w - 0.8, h), (m(w - 0.8, h)[0], m(w - 0.8, h)[1] + 1.1),
                      (m(0.8, h)[0], m(0.8, h)[1] + 1.1)]), "#8C8C8C")
    pic.fill(band(m, 0, w, 0, h), "#2A2A2A")
    pic.fill(band(m, 0.9, w * 0.45, 0.9, h - 0.9), "#E8677A")
    pic.fill(band(m, w * 0.45, w - 0.9, 0.9, h - 0.9), "#7FA7D9")
    pic.fill(band(m, w * 0.45, w * 0.45 + 0.9, 0.9, h - 0.9), "#2A2A2A")
    return pic


# ---------------------------------------------------------------- file and view tools

PAGE = {"#": "#5C5C5C", "o": "#FFFFFF", "l": "#DADADA", "t": "#8E8E8E", "b": "#4A7CC4",
        "r": "#D23B2E", "R": "#9A2418", "s": "#2F5E9E", "d": "#2A2A2A"}

BLANK_PAGE = [
    "                   ",
    "   #########       ",
    "   #ooooooo##      ",
    "   #ooooooo#l#     ",
    "   #ooooooo#ll#    ",
    "   #ooooooo#lll#   ",
    "   #ooooooo#####   ",
    "   #ooooooooooo#   ",
    "   #ooooooooooo#   ",
    "   #ooooooooooo#   ",
    "   #ooooooooooo#   ",
    "   #ooooooooooo#   ",
    "   #ooooooooooo#   ",
    "   #ooooooooooo#   ",
    "   #ooooooooooo#   ",
    "   #ooooooooooo#   ",
    "   #ooooooooooo#   ",
    "   #############   ",
    "                   ",
]


def new():
    pic = Picture()
    pic.pixels(BLANK_PAGE, PAGE)
    return pic


def preview():
    pic = new()
    pic.pixels([
        "ddddd",
        "     ",
        "ttttttt",
        "       ",
        "ttttttttt",
        "         ",
        "tttttttt",
        "         ",
        "ttttttttt",
        "         ",
        "tttttt",
    ], PAGE, 5, 4)
    return pic


def page_settings():
    pic = new()
    # margin guides
    pic.pixels([
        "b b b b b",
        "b       b",
        "        ",
        "b       b",
        "         ",
        "b       b",
        "         ",
        "b       b",
        "         ",
        "b       b",
        "         ",
        "b b b b b",
    ], PAGE, 5, 4)
    # a red marker ribbon hanging over the top edge
    pic.pixels([
        "rrr",
        "rrr",
        "rrr",
        "rrr",
        "rrr",
        "r r",
    ], PAGE, 7, 0)
    return pic


def layout():
    pic = Picture()
    small = [
        "########",
        "#oooooo#",
        "#tttttt#",
        "#oooooo#",
        "#tttttt#",
        "#oooooo#",
        "#tttttt#",
        "#oooooo#",
        "#tttttt#",
        "#oooooo#",
        "#tttttt#",
        "#oooooo#",
        "#oooooo#",
        "########",
    ]
    pic.pixels(small, PAGE, 1, 3)
    pic.pixels(small, PAGE, 10, 3)
    return pic


FOLDER = {"k": "#8A6318", "y": "#F2C55C", "Y": "#E0A93A", "h": "#FBE3A0"}

FOLDER_ART = [
    "kkkkk          ",
    "kyyyyk         ",
    "kyyyyykkkkkkkk ",
    "kyyyyyyyyyyyyk ",
    "kkkkkkkkkkkkkkk",
    "khhhhhhhhhhhhhk",
    "kYYYYYYYYYYYYYk",
    "kYYYYYYYYYYYYYk",
    "kYYYYYYYYYYYYYk",
    "kYYYYYYYYYYYYYk",
    "kkkkkkkkkkkkkkk",
]


def arrow(pic, tip, down, colour, dark):
    """A thick vertical arrow with its point at tip, outlined in a darker shade."""
    x, y = tip
    d = 1 if down else -1

    def shape(grow):
        head = polygon([(x, y + d * grow * 1.4), (x - 3.7 - grow, y - d * (3.7 + grow * 0.4)),
                        (x + 3.7 + grow, y - d * (3.7 + grow * 0.4))])
        y0, y1 = y - d * 3.5, y - d * (8.8 + grow)
        return head | rect(x - 1.4 - grow, min(y0, y1), x + 1.4 + grow, max(y0, y1))

    pic.fill(shape(0.9), dark)
    pic.fill(shape(0.0), colour)


def import_():
    pic = Picture()
    pic.pixels(FOLDER_ART, FOLDER, 1, 7)
    arrow(pic, (12.5, 11.2), True, "#3FAE4A", "#1F6E28")
    return pic


def export():
    pic = Picture()
    pic.pixels(FOLDER_ART, FOLDER, 1, 7)
    arrow(pic, (12.5, 0.6), False, "#E2772C", "#9A4712")
    return pic


def information():
    pic = Picture()
    pic.fill(circle(9.5, 9.5, 8.6), "#1F4C85")
    pic.fill(circle(9.5, 9.5, 7.7), "#3A7BD5")
    pic.fill(ellipse(9.5, 6.2, 5.6, 3.6) & circle(9.5, 9.5, 7.7), (0x6F, 0xA3, 0xE8, 0.7))
    q = smooth([(6.6, 6.6), (7.4, 4.6), (9.6, 3.9), (11.8, 4.7), (12.4, 6.6), (11.2, 8.4),
                (9.6, 9.6), (9.5, 11.4)], 6)
    pic.fill(stroke(q, 2.0), "#FFFFFF")
    pic.fill(circle(9.5, 14.3, 1.35), "#FFFFFF")
    return pic


def print_():
    pic = Picture()
    art = [
        "                   ",
        "     #########     ",
        "     #ooooooo#     ",
        "     #ottttto#     ",
        "     #ooooooo#     ",
        "     #ottttto#     ",
        "  ###############  ",
        " #lllllllllllllll# ",
        " #lllllllllllllll# ",
        " #llllllllllllgll# ",
        " #sssssssssssssss# ",
        " #sss#########sss# ",
        " #sss#ooooooo#sss# ",
        "  ####ottttto####  ",
        "     #ooooooo#     ",
        "     #ottttto#     ",
        "     #ooooooo#     ",
        "     #########     ",
        "                   ",
    ]
    pic.pixels(art, {"#": "#3C3C3C", "o": "#FFFFFF", "t": "#9A9A9A", "l": "#D4D4D4",
                     "s": "#A4A4A4", "g": "#3FAE4A"})
    return pic


PICTURES = [
    ("new", new), ("import", import_), ("export", export), ("information", information),
    ("print", print_), ("preview", preview), ("page_settings", page_settings), ("layout", layout),
    ("select", select), ("write", write), ("erase", erase),
    ("note_whole", note_whole), ("note_half", lambda: note(0, True)), ("note_quarter", lambda: note(0)),
    ("note_eighth", lambda: note(1)), ("note_sixteenth", lambda: note(2)),
    ("note_thirty_second", lambda: note(3)), ("note_sixty_fourth", lambda: note(4)),
    ("rest_whole", lambda: rest_block(False)), ("rest_half", lambda: rest_block(True)),
    ("rest_quarter", rest_quarter), ("rest_eighth", lambda: rest_flagged(1)),
    ("rest_sixteenth", lambda: rest_flagged(2)), ("rest_thirty_second", lambda: rest_flagged(3)),
    ("rest_sixty_fourth", lambda: rest_flagged(4)),
    ("dot", dot), ("flat", flat), ("double_flat", double_flat), ("natural", natural), ("sharp", sharp),
    ("double_sharp", double_sharp), ("triplet", triplet), ("tie", tie), ("clef", clef),
    ("meter", meter), ("key", key),
]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "ui", "pictures")
    only = set(sys.argv[2:])
    os.makedirs(out, exist_ok=True)
    for name, draw in PICTURES:
        if only and name not in only:
            continue
        with open(os.path.join(out, name + ".xpm"), "w") as f:
            f.write(to_xpm(draw(), name))


if __name__ == "__main__":
    main()
