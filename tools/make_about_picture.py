#!/usr/bin/env python3
"""Draws the about picture (288 x 130) and writes ui/pictures/about.xpm.

The committed XPM is what the build compiles in; run this again only to redraw
it (needs ImageMagick, the lilypond-fonts music font and the URW P052 face):
    python3 tools/make_about_picture.py [output.xpm]
The picture is drawn four times larger and scaled down, then reduced to 127
colours with two characters per pixel.
"""
import glob
import os
import re
import subprocess
import sys
import tempfile

W, H, S = 288, 130, 4
INK = "#1F2A44"
STAFF_INK = "#8C8576"

# staff geometry in picture pixels
STAFF_LEFT, STAFF_RIGHT = 18, 270
BOTTOM_LINE, SPACE = 112, 6

CLEF_G, HEAD_BLACK, HEAD_HALF, FLAG_8 = "\ue085", "\ue0ea", "\ue0e9", "\ue0d2"
HEAD_WIDTH = 0.326 * SPACE * 4      # noteheads.s2 advance, in picture pixels


def music_font():
    found = sorted(glob.glob("/usr/share/lilypond/*/fonts/otf/emmentaler-20.otf"))
    if not found:
        sys.exit("the lilypond-fonts music font is not installed")
    return found[-1]


def text_font(style):
    found = glob.glob("/usr/share/fonts/**/P052-%s.*" % style, recursive=True)
    if not found:
        sys.exit("the URW P052 font is not installed")
    return sorted(found)[0]


def y_of(position):
    """Picture y of a staff position (0 the bottom line, 8 the top line)."""
    return BOTTOM_LINE - position * SPACE / 2


def s(v):
    return v * S


def staff_mvg():
    out = ["stroke-width %g" % s(0.75), "stroke '%s'" % STAFF_INK, "fill none"]
    for i in range(5):
        y = s(y_of(2 * i))
        out.append("line %g,%g %g,%g" % (s(STAFF_LEFT), y, s(STAFF_RIGHT), y))
    out.append("stroke none")
    return out


def glyph(font, x, y, ch, size=1.0):
    return ["font '%s'" % font, "font-size %g" % s(SPACE * 4 * size), "fill '%s'" % INK,
            "text %g,%g '%s'" % (s(x), s(y), ch)]


def note(font, x, position, head=HEAD_BLACK, flag=False, stem=True):
    """A note at staff position with its stem up below the middle line, down above."""
    y = y_of(position)
    out = glyph(font, x, y, head)
    if stem:
        up = position < 4
        length = 3.25 * SPACE
        sx = x + HEAD_WIDTH - 0.8 if up else x
        y_end = y - length if up else y + length
        out += ["fill '%s'" % INK, "rectangle %g,%g %g,%g" % (s(sx), s(min(y, y_end)), s(sx + 0.8), s(max(y, y_end)))]
        if flag and up:
            out += glyph(font, sx, y_end, FLAG_8)
    return out


def beamed_down(font, xs, positions):
    """Eighth notes with stems down joined by one beam."""
    out = []
    ends = []
    lowest = min(positions)
    for x, p in zip(xs, positions):
        out += glyph(font, x, y_of(p), HEAD_BLACK)
        ends.append((x, y_of(p)))
    beam_y = y_of(lowest) + 2.9 * SPACE
    slope = 0
    for x, y in ends:
        out += ["rectangle %g,%g %g,%g" % (s(x), s(y), s(x + 0.8), s(beam_y + slope))]
    x0, x1 = ends[0][0], ends[-1][0] + 0.8
    out += ["polygon %g,%g %g,%g %g,%g %g,%g" % (s(x0), s(beam_y - 2.6), s(x1), s(beam_y - 2.6),
                                                  s(x1), s(beam_y), s(x0), s(beam_y))]
    return out


def barline(x, double=False):
    top, bottom = s(y_of(8)), s(y_of(0))
    out = ["fill '%s'" % INK]
    if double:
        out.append("rectangle %g,%g %g,%g" % (s(x - 3.2), top, s(x - 2.4), bottom))
        out.append("rectangle %g,%g %g,%g" % (s(x - 1.6), top, s(x), bottom))
    else:
        out.append("rectangle %g,%g %g,%g" % (s(x), top, s(x + 0.8), bottom))
    return out


def build_mvg(music, title_font, subtitle_font):
    out = ["viewbox 0 0 %d %d" % (s(W), s(H))]
    out += staff_mvg()
    out += glyph(music, STAFF_LEFT + 4, y_of(2), CLEF_G)
    out += glyph(music, STAFF_LEFT + 25, y_of(4), "4") + glyph(music, STAFF_LEFT + 25, y_of(0), "4")
    # a short phrase: C E | D C (beamed) B | G (half) A B | C (whole)
    out += note(music, 66, 5) + note(music, 84, 7)
    out += beamed_down(music, [101, 115], [6, 5])
    out += note(music, 131, 4)
    out += barline(146)
    out += note(music, 158, 2, HEAD_HALF) + note(music, 184, 3) + note(music, 202, 4)
    out += barline(218)
    out += glyph(music, 236, y_of(5), "\ue0e8")     # whole note (noteheads.s0)
    out += barline(STAFF_RIGHT, True)
    # the name and a line under it
    out += ["font '%s'" % title_font, "font-size %g" % s(46), "fill '%s'" % INK,
            "text %g,%g 'Orvane'" % (s(20), s(50))]
    out += ["font '%s'" % subtitle_font, "font-size %g" % s(12), "fill '#7A6E5C'",
            "gravity NorthEast", "text %g,%g 'a music score editor'" % (s(22), s(62)), "gravity NorthWest"]
    out += ["fill '#B7A98E'", "rectangle %g,%g %g,%g" % (s(22), s(58), s(266), s(58.6))]
    return "\n".join(out) + "\n"


def to_xpm(png, name, colours=127):
    xpm = subprocess.run(["convert", png, "-alpha", "off", "+dither", "-colors", str(colours), "-depth", "8", "xpm:-"],
                         check=True, capture_output=True, text=True).stdout
    xpm = re.sub(r"static (const )?char \*[^\[]*\[\] = \{", "static const char* const %s_xpm[] = {" % name, xpm, count=1)
    return xpm


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "ui", "pictures", "about.xpm")
    with tempfile.TemporaryDirectory() as tmp:
        mvg = build_mvg(music_font(), text_font("BoldItalic"), text_font("Italic"))
        big = os.path.join(tmp, "big.png")
        subprocess.run(["convert", "-size", "%dx%d" % (s(W), s(H)),
                        "gradient:#FDFBF5-#F1EBDD", "-draw", mvg, big], check=True)
        small = os.path.join(tmp, "small.png")
        subprocess.run(["convert", big, "-filter", "Box", "-resize", "%dx%d!" % (W, H),
                        "-fill", "none", "-stroke", "#CDBF9F", "-draw", "rectangle 3,3 284,126",
                        small], check=True)
        with open(out, "w") as f:
            f.write(to_xpm(small, "about"))
    print("wrote", out)


if __name__ == "__main__":
    main()
