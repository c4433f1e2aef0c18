#!/usr/bin/env python3
"""Draws the window icon, resources/orvane.bmp: 32 x 32, 24-bit, two beamed
notes on a sheet of paper. Needs ImageMagick.
    python3 tools/make_window_icon.py [output.bmp]
"""
import os
import subprocess
import sys

S = 8                      # drawn eight times larger, then scaled down
NAVY, PAPER, EDGE, FOLD = "#1F2A44", "#FBF8F1", "#C9BC9E", "#E4DAC4"


def s(v):
    return v * S


def draw():
    d = []
    # the sheet with its top-right corner folded over
    d += ["fill '%s'" % PAPER, "polygon %g,%g %g,%g %g,%g %g,%g %g,%g" % (
        s(6), s(3), s(20), s(3), s(26), s(9), s(26), s(29), s(6), s(29))]
    d += ["fill '%s'" % FOLD, "polygon %g,%g %g,%g %g,%g" % (s(20), s(3), s(20), s(9), s(26), s(9))]
    # two staff lines for a hint of music paper
    d += ["fill '%s'" % EDGE]
    for y in (12, 25.5):
        d.append("rectangle %g,%g %g,%g" % (s(8.5), s(y), s(23.5), s(y + 0.5)))
    # two eighth notes joined by a beam, stems up
    d += ["fill '%s'" % NAVY]
    for cx, cy in ((11.2, 23.0), (19.2, 21.0)):
        d.append("ellipse %g,%g %g,%g 0,360" % (s(cx), s(cy), s(2.6), s(1.9)))
        d.append("rectangle %g,%g %g,%g" % (s(cx + 1.3), s(cy - 12.5 if cx < 15 else cy - 12.5),
                                            s(cx + 2.5), s(cy)))
    d.append("polygon %g,%g %g,%g %g,%g %g,%g" % (s(12.5), s(10.2), s(21.7), s(8.2),
                                                  s(21.7), s(10.9), s(12.5), s(12.9)))
    return "\n".join(d)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "resources", "orvane.bmp")
    subprocess.run(["convert", "-size", "%dx%d" % (s(32), s(32)), "xc:" + NAVY, "-draw", draw(),
                    "-filter", "Box", "-resize", "32x32!", "-alpha", "off", "-type", "TrueColor",
                    "BMP3:" + out], check=True)
    print("wrote", out)


if __name__ == "__main__":
    main()
