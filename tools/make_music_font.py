#!/usr/bin/python3
"""Builds the Orvane Music font from the Emmentaler glyphs of lilypond-fonts.

Run with Debian's /usr/bin/python3 (python3-fontforge imports only there):

    /usr/bin/python3 tools/make_music_font.py OUTPUT.ttf [EMMENTALER.otf]

Every symbol the score renderer draws is one glyph at U+F000 + its 8-bit
code (app/MusicGlyphs.h holds the same table and explains the placement
rules each glyph is designed for).

Units: the renderer draws at 71 points with logical units of 0.1 mm, and the
toolkit scales fonts with the mapping mode, so one em is 71 * 96 / 72 = 94.67
logical units.  With 2272 units per em one logical unit is exactly 24 font
units, and the staff space of 25 logical units is 600 font units.  All the
numbers below are in logical units (LU); y grows upwards from the baseline.
Emmentaler has a staff space of 250 units, so its glyphs are scaled by
600 / 250 = 2.4 to keep their size relative to the staff.
"""

import glob
import sys

import fontforge
import psMat

FAMILY = "Orvane Music"
PS_NAME = "OrvaneMusic"
VERSION = "1.3"             # MusicGlyphs::FontVersion
UNITS_PER_EM = 2272
FU = 24                     # font units per logical unit
SPACE = 25                  # one staff space in LU
EMM_TO_FU = 600.0 / 250.0   # Emmentaler staff space 250 -> 600 font units
ASCENT = 140                # LU; descent is the same, so a text box is 280 high
PUA = 0xF000                # code c is encoded at U+F000 + c

# Notehead cell: GlyphAnchor centres the black notehead's advance (26 LU)
# on the note's point; the stems lie 25 LU apart (StemPoint).
HEAD_ADVANCE = 26
HEAD_LEFT = -0.5            # ink of every stemmed head: x in [-0.5, 26.5]
HEAD_WIDTH = 27
HEAD_HEIGHT = 25            # one staff space
CELL_CENTRE = HEAD_LEFT + HEAD_WIDTH / 2.0   # 13.0
STEM_LEFT = -0.5            # stem x in [-0.5, 1.5]: joins the head's left edge
STEM_WIDTH = 2              # when drawn at the anchor, its right edge when
                            # drawn 25 LU right of it
STEM_REACH = 100            # StemPoint puts a down stem 100 LU below the head
# Stem added beyond the flag point, by flag (log2 of the duration): stems of
# 4, 4, 4.4 and 5.2 spaces from the head's centre for eighth to 64th.
FLAG_STEM_EXTENSION = {3: 0, 4: 0, 5: 10, 6: 30, 7: 50, 8: 70, 9: 90, 10: 110}
# Flags and rests of the 128th to the 1024th (app/MusicGlyphs.h).
SHORT_FLAGS_UP = (159, 160, 161, 162)
SHORT_FLAGS_DOWN = (139, 140, 141, 142)
SHORT_RESTS = (245, 246, 247, 248)
# Notehead shapes: their Emmentaler names (the triangle is the shape
# note "do", which points up) and (black, half, whole) codes.
SHAPED_HEADS = (("slash", (208, 209, 210)), ("do", (211, 212, 213)),
                ("diamond", (214, 215, 216)), ("la", (217, 218, 219)),
                ("cross", (224, 225, 226)))
CIRCLE_X_HEAD = 227
# Italic tuplet digits 0..9, and the clefs of a change (G, F, C) at two
# thirds of their size.
TUPLET_DIGITS = 120
CHANGE_CLEFS = ((143, "G"), (144, "F"), (145, "C"))
CHANGE_CLEF_SCALE = 2.0 / 3.0

COPYRIGHT = ("Copyright (c) 1996-2017 The LilyPond authors (lilypond.org), "
             "with Reserved Font Names \"Emmentaler\" and \"Feta\". "
             "Orvane Music is a Modified Version: glyphs rescaled, moved and "
             "re-encoded for the Orvane score editor.")
LICENSE = ("This Font Software is licensed under the SIL Open Font License, "
           "Version 1.1. See OFL-music-font.txt.")
LICENSE_URL = "https://openfontlicense.org"


def find_source():
    found = sorted(glob.glob("/usr/share/lilypond/*/fonts/otf/emmentaler-20.otf"))
    if not found:
        sys.exit("make_music_font: no emmentaler-20.otf (install lilypond-fonts)")
    return found[-1]


def lu(value):
    return value * FU


class Builder:
    def __init__(self, source_path):
        self.src = fontforge.open(source_path)
        self.font = fontforge.font()
        self.setup_font()

    def setup_font(self):
        f = self.font
        f.encoding = "UnicodeFull"
        f.em = UNITS_PER_EM
        f.ascent = UNITS_PER_EM // 2
        f.descent = UNITS_PER_EM // 2
        f.fontname = PS_NAME
        f.familyname = FAMILY
        f.fullname = FAMILY
        f.version = VERSION
        f.copyright = COPYRIGHT
        for key, value in (("Copyright", COPYRIGHT), ("Family", FAMILY),
                           ("SubFamily", "Regular"), ("Fullname", FAMILY),
                           ("Version", "Version " + VERSION),
                           ("PostScriptName", PS_NAME),
                           ("License", LICENSE), ("License URL", LICENSE_URL)):
            f.appendSFNTName("English (US)", key, value)
        # Pango lays text out by the typo metrics: a text box is exactly
        # ASCENT above and below the baseline for every glyph.
        for attr in ("os2_typoascent", "hhea_ascent", "os2_winascent"):
            setattr(f, attr, lu(ASCENT))
        f.os2_typodescent = -lu(ASCENT)
        f.hhea_descent = -lu(ASCENT)
        f.os2_windescent = lu(ASCENT)
        for attr in ("os2_typoascent_add", "os2_typodescent_add", "hhea_ascent_add",
                     "hhea_descent_add", "os2_winascent_add", "os2_windescent_add"):
            setattr(f, attr, False)
        f.os2_typolinegap = 0
        f.hhea_linegap = 0
        f.os2_use_typo_metrics = True
        f.os2_vendor = "ORVN"
        notdef = f.createChar(-1, ".notdef")
        notdef.width = lu(HEAD_ADVANCE)

    def new_glyph(self, code, name):
        return self.font.createChar(PUA + code, name)

    def copy(self, code, name, source, sx=1.0, sy=None):
        """Copies an Emmentaler glyph, scaled about its origin."""
        g = self.new_glyph(code, name)
        g.foreground = self.src[source].foreground
        sy = sx if sy is None else sy
        g.transform(psMat.scale(EMM_TO_FU * sx, EMM_TO_FU * sy))
        return g

    @staticmethod
    def bbox(g):
        x0, y0, x1, y1 = g.boundingBox()
        return x0 / FU, y0 / FU, x1 / FU, y1 / FU

    def place(self, g, left=None, centre=None, right=None,
              middle=None, top=None, bottom=None, up=0.0, advance=None):
        """Moves the ink so one horizontal and at most one vertical edge or
        centre lands where asked (LU); `up` moves it further up.  The advance
        defaults to the ink's right edge, rounded up."""
        x0, y0, x1, y1 = self.bbox(g)
        dx = 0.0
        if left is not None:
            dx = left - x0
        elif centre is not None:
            dx = centre - (x0 + x1) / 2.0
        elif right is not None:
            dx = right - x1
        dy = up
        if middle is not None:
            dy += middle - (y0 + y1) / 2.0
        elif top is not None:
            dy += top - y1
        elif bottom is not None:
            dy += bottom - y0
        g.transform(psMat.translate(lu(dx), lu(dy)))
        if advance is None:
            advance = max(1, int(-(-(x1 + dx) // 1)))
        g.width = lu(advance)
        return g

    def fit(self, source, width=None, height=None):
        """Scale factors that give an Emmentaler glyph this ink size (LU)."""
        x0, y0, x1, y1 = self.src[source].boundingBox()
        sx = width / ((x1 - x0) * EMM_TO_FU / FU) if width else None
        sy = height / ((y1 - y0) * EMM_TO_FU / FU) if height else None
        return sx, sy

    @staticmethod
    def add_rectangle(g, x0, y0, x1, y1):
        """Adds a filled rectangle (LU), drawn clockwise like an outer contour."""
        pen = g.glyphPen(replace=False)
        pen.moveTo((lu(x0), lu(y0)))
        pen.lineTo((lu(x0), lu(y1)))
        pen.lineTo((lu(x1), lu(y1)))
        pen.lineTo((lu(x1), lu(y0)))
        pen.closePath()
        pen = None

    def rectangle(self, code, name, x0, y0, x1, y1, advance):
        g = self.new_glyph(code, name)
        self.add_rectangle(g, x0, y0, x1, y1)
        g.width = lu(advance)
        return g

    def column_ink(self, g, x0, x1):
        """Vertical extent (LU) of a glyph's ink between x0 and x1."""
        scratch = fontforge.font()
        s = scratch.createChar(0x41)
        s.foreground = g.foreground
        s.removeOverlap()
        self.add_rectangle(s, x0, -1000, x1, 1000)
        s.correctDirection()
        s.intersect()
        _, y0, _, y1 = self.bbox(s)
        scratch.close()
        return y0, y1

    # --- the glyph families -------------------------------------------------

    def noteheads(self):
        sx, sy = self.fit("noteheads.s2", HEAD_WIDTH, HEAD_HEIGHT)
        black = self.copy(207, "noteheadBlack", "noteheads.s2", sx, sy)
        self.place(black, left=HEAD_LEFT, middle=0, advance=HEAD_ADVANCE)
        hx, hy = self.fit("noteheads.s1", HEAD_WIDTH, HEAD_HEIGHT)
        half = self.copy(250, "noteheadHalf", "noteheads.s1", hx, hy)
        self.place(half, left=HEAD_LEFT, middle=0, advance=HEAD_ADVANCE)
        # The whole note has no stem: Emmentaler's proportions, same height.
        whole = self.copy(119, "noteheadWhole", "noteheads.s0", hy, hy)
        self.place(whole, centre=CELL_CENTRE, middle=0)
        # The breve at the whole note's scale, centred the same way.
        breve = self.copy(200, "noteheadDoubleWhole", "noteheads.sM1", hy, hy)
        self.place(breve, centre=CELL_CENTRE, middle=0)
        # The long and the maxima: their head where the breve's is, their
        # stem (part of the glyph) rising on the right.
        breve_left = self.bbox(breve)[0]
        for code, name, source in ((202, "noteheadLong", "noteheads.uM2"),
                                   (203, "noteheadMaxima", "noteheads.uM3neomensural")):
            g = self.copy(code, name, source, hy, hy)
            self.place(g, left=breve_left)
        self.shaped_heads(sx, sy, hy)
        return black

    def shaped_heads(self, sx, sy, hy):
        # Other head shapes at the normal heads' scale: the black and half
        # ones in the stem cell, the whole one centred on it.
        for source, codes in SHAPED_HEADS:
            for code, log in zip(codes, (2, 1, 0)):
                g = self.copy(code, "notehead%s%d" % (source.capitalize(), log),
                              "noteheads.s%d%s" % (log, source), sx, sy)
                if log == 0:
                    self.place(g, centre=CELL_CENTRE, middle=0)
                else:
                    self.place(g, left=HEAD_LEFT, middle=0, advance=HEAD_ADVANCE)
        g = self.copy(CIRCLE_X_HEAD, "noteheadCircleX", "noteheads.s2xcircle", sx, sy)
        self.place(g, left=HEAD_LEFT, middle=0, advance=HEAD_ADVANCE)

    def stem(self, head):
        # The stem starts inside the head where the head's edge column has
        # ink, and reaches 100 LU minus that overlap: drawn at the up-stem
        # point it runs from the head up; drawn 100 LU lower for a down
        # stem, the same rectangle runs from the head down.
        right = STEM_LEFT + STEM_WIDTH
        y0, y1 = self.column_ink(head, STEM_LEFT + SPACE, right + SPACE)
        join = round(max(0.0, (y0 + y1) / 2.0) * 2) / 2.0
        self.rectangle(92, "stem", STEM_LEFT, join, right, STEM_REACH - join, STEM_WIDTH)
        return join

    def flags(self):
        # Emmentaler's flags have their origin on the stem's centre line at
        # the stem's tip; ours sit on the stem at x 0.5 with the tip on the
        # baseline (up flags hang below it, down flags rise above it). The
        # 32nd and 64th flags carry a piece of stem that lengthens the stem
        # beyond the baseline, so that their last hook stays clear of the
        # notehead (a down stem's flags face the head).
        stem_centre = STEM_LEFT + STEM_WIDTH / 2.0
        for codes, kind in (((106, 156, 157, 158), "u"), ((74, 136, 137, 138), "d")):
            for code, log in zip(codes, (3, 4, 5, 6)):
                g = self.copy(code, "flag%d%s" % (2 ** log, "Up" if kind == "u" else "Down"),
                              "flags.%s%d" % (kind, log))
                extension = FLAG_STEM_EXTENSION[log]
                g.transform(psMat.translate(lu(stem_centre),
                                            lu(extension if kind == "u" else -extension)))
                if extension:
                    y = extension if kind == "u" else -extension
                    self.add_rectangle(g, STEM_LEFT, min(0, y), STEM_LEFT + STEM_WIDTH, max(0, y))
                self.place(g, left=self.bbox(g)[0])
        for codes, kind in ((SHORT_FLAGS_UP, "u"), (SHORT_FLAGS_DOWN, "d")):
            for code, log in zip(codes, (7, 8, 9, 10)):
                g = self.copy(code, "flag%d%s" % (2 ** log, "Up" if kind == "u" else "Down"),
                              "flags.%s%d" % (kind, log))
                extension = FLAG_STEM_EXTENSION[log]
                y = extension if kind == "u" else -extension
                g.transform(psMat.translate(lu(stem_centre), lu(y)))
                self.add_rectangle(g, STEM_LEFT, min(0, y), STEM_LEFT + STEM_WIDTH, max(0, y))
                self.place(g, left=self.bbox(g)[0])

    def rests(self):
        # Every rest is centred in the notehead cell on the middle line, as
        # Emmentaler draws them; the whole rest hangs from the line above.
        for code, log in ((183, 0), (238, 1), (206, 2), (228, 3), (197, 4), (168, 5), (244, 6)):
            g = self.copy(code, "rest%d" % (2 ** log), "rests.%d" % log)
            self.place(g, centre=CELL_CENTRE, up=SPACE if log == 0 else 0)
        for code, log in zip(SHORT_RESTS, (7, 8, 9, 10)):
            g = self.copy(code, "rest%d" % (2 ** log), "rests.%d" % log)
            self.place(g, centre=CELL_CENTRE)

    def accidentals(self):
        # Drawn 43 LU left of a note's point the ink ends 4.5 LU before the
        # head; centred by GlyphAnchor in a key signature, it straddles the
        # point.  Vertically Emmentaler's origin is the staff position.
        for code, source, right in ((110, "natural", 25), (98, "flat", 25),
                                    (35, "sharp", 25), (220, "doublesharp", 25),
                                    (186, "flatflat", 40)):
            g = self.copy(code, "accidental" + source.capitalize(), "accidentals." + source)
            self.place(g, right=right, advance=30)
        # Quarter tones as the arrows-less Emmentaler forms name them, and
        # the triple signs put together from a single and a double sign.
        for code, name, source in ((222, "accidentalQuarterToneSharp", "sharp.slashslash.stem"),
                                   (223, "accidentalThreeQuarterTonesSharp", "sharp.slashslash.stemstemstem"),
                                   (188, "accidentalQuarterToneFlat", "mirroredflat"),
                                   (189, "accidentalThreeQuarterTonesFlat", "mirroredflat.flat")):
            g = self.copy(code, name, "accidentals." + source)
            self.place(g, right=25, advance=30)
        for code, name, first, second in ((221, "accidentalTripleSharp", "sharp", "doublesharp"),
                                          (187, "accidentalTripleFlat", "flat", "flatflat")):
            # Both signs in Emmentaler's units, 20 units apart, then scaled.
            g = self.new_glyph(code, name)
            g.foreground = self.src["accidentals." + first].foreground
            layer = self.src["accidentals." + second].foreground.dup()
            gap = self.src["accidentals." + first].boundingBox()[2] + 20
            layer.transform(psMat.translate(gap - self.src["accidentals." + second].boundingBox()[0], 0))
            g.foreground += layer
            g.transform(psMat.scale(EMM_TO_FU, EMM_TO_FU))
            self.place(g, right=25, advance=30)
        # Parentheses round a sign, and brackets of the same height.
        for code, name in ((40, "leftparen"), (41, "rightparen")):
            g = self.copy(code, "accidentalParens" + name[:-5].capitalize(), "accidentals." + name)
            self.place(g, left=0)
        left = self.new_glyph(91, "accidentalBracketLeft")
        for rect in ((0, -20, 2, 20), (0, 18, 6, 20), (0, -20, 6, -18)):
            self.add_rectangle(left, *rect)
        left.width = lu(7)
        right = self.new_glyph(93, "accidentalBracketRight")
        for rect in ((4, -20, 6, 20), (0, 18, 6, 20), (0, -20, 6, -18)):
            self.add_rectangle(right, *rect)
        right.width = lu(7)

    def dot(self):
        sx, _ = self.fit("dots.dot", 7)
        g = self.copy(107, "augmentationDot", "dots.dot", sx, sx)
        self.place(g, centre=CELL_CENTRE, middle=0, advance=HEAD_ADVANCE)

    def digits(self):
        # Two staff spaces high and centred on the baseline: drawn on the
        # second and fourth space lines from the top they fill the halves of
        # the staff.  Every digit is centred in the same 40 LU advance.
        names = ("zero", "one", "two", "three", "four",
                 "five", "six", "seven", "eight", "nine")
        for value, name in enumerate(names):
            g = self.copy(48 + value, "timeSig" + str(value), name)
            self.place(g, centre=20, middle=0, advance=40)
        # The plus of an additive numerator, a digit's size, in its advance.
        g = self.copy(43, "timeSigPlus", "plus")
        self.place(g, centre=20, middle=0, advance=40)
        # The tuplet three: smaller, sitting just above its bracket line.
        g = self.copy(163, "tuplet3", "three", 0.6)
        self.place(g, centre=CELL_CENTRE, bottom=3, advance=HEAD_ADVANCE)

    def measure_marks(self):
        # Common and cut time: centred in a digit's 40 LU advance and on the
        # baseline, drawn on the middle line.
        for code, name, source in ((99, "timeSigCommon", "timesig.C44"),
                                   (67, "timeSigCutCommon", "timesig.C22")):
            g = self.copy(code, name, source)
            self.place(g, centre=20, middle=0, advance=40)
        # Small digits (the 8 of an octave clef, the numbers of endings):
        # 27 LU high, centred on the cell and on the baseline, 18 LU apart.
        names = ("zero", "one", "two", "three", "four",
                 "five", "six", "seven", "eight", "nine")
        for value, name in enumerate(names):
            g = self.copy(17 + value, "small" + name.capitalize(), name, 0.55)
            self.place(g, centre=CELL_CENTRE, middle=0, advance=18)
        # The dots of a repeat sign: 12 LU across, centred on the point.
        sx, _ = self.fit("dots.dot", 12)
        g = self.copy(46, "repeatDot", "dots.dot", sx, sx)
        self.place(g, centre=CELL_CENTRE, middle=0, advance=HEAD_ADVANCE)

    def marks(self):
        # Articulations and fermatas at Emmentaler's size, centred on the
        # point they are drawn at (GlyphAnchor), so the renderer stacks them
        # by their ink boxes.
        for code, name, source in (
                (251, "articStaccato", "scripts.staccato"),
                (252, "articStaccatissimoAbove", "scripts.ustaccatissimo"),
                (253, "articStaccatissimoBelow", "scripts.dstaccatissimo"),
                (254, "articTenuto", "scripts.tenuto"),
                (255, "articTenutoStaccatoAbove", "scripts.uportato"),
                (256, "articTenutoStaccatoBelow", "scripts.dportato"),
                (257, "articAccent", "scripts.sforzato"),
                (258, "articMarcatoAbove", "scripts.umarcato"),
                (259, "articMarcatoBelow", "scripts.dmarcato"),
                (260, "fermataAbove", "scripts.ufermata"),
                (261, "fermataBelow", "scripts.dfermata"),
                (262, "fermataShortAbove", "scripts.ushortfermata"),
                (263, "fermataShortBelow", "scripts.dshortfermata"),
                (264, "fermataLongAbove", "scripts.ulongfermata"),
                (265, "fermataLongBelow", "scripts.dlongfermata"),
                (266, "articStress", "scripts.ictus"),
                (267, "articUnstressAbove", "scripts.usemicirculus"),
                (268, "articUnstressBelow", "scripts.dsemicirculus"),
                (269, "breathMarkComma", "scripts.rcomma"),
                (270, "caesura", "scripts.caesura.straight")):
            g = self.copy(code, name, source)
            self.place(g, centre=CELL_CENTRE, middle=0, advance=HEAD_ADVANCE)

    def ornaments(self):
        # Ornaments as the articulations; the trill's wavy line as a
        # segment on the baseline that repeats at its advance.
        for code, name, source in (
                (278, "ornamentTrill", "scripts.trill"),
                (279, "ornamentMordent", "scripts.mordent"),
                (280, "ornamentShortTrill", "scripts.prall"),
                (281, "ornamentTurn", "scripts.turn"),
                (282, "ornamentTurnInverted", "scripts.reverseturn"),
                (283, "ornamentTremblement", "scripts.prallprall")):
            g = self.copy(code, name, source)
            self.place(g, centre=CELL_CENTRE, middle=0, advance=HEAD_ADVANCE)
        g = self.copy(284, "wiggleTrill", "scripts.trill_element")
        x0, y0, x1, y1 = self.bbox(g)
        self.place(g, left=0, middle=0, advance=max(1, int(x1 - x0) - 2))
        g = self.copy(285, "wiggleArpeggiatoUp", "scripts.arpeggio")
        self.place(g, centre=0, bottom=0)

    def dynamics(self):
        # The letters of dynamics on the baseline with their left end at the
        # origin; the advance is the ink's width, so that letters drawn one
        # after another touch as Emmentaler spaces them.
        for code, letter in ((271, "p"), (272, "m"), (273, "f"), (274, "s"),
                             (275, "z"), (276, "r"), (277, "n")):
            g = self.copy(code, "dynamic" + letter.upper(), letter)
            self.place(g, left=0)

    def clefs(self):
        # Emmentaler's clefs stand on their reference line at the origin.
        for code, source in ((38, "G"), (63, "F"), (66, "C")):
            g = self.copy(code, "clef" + source, "clefs." + source)
            self.place(g, left=0)
        # The percussion clef: two bars centred on the middle line.
        g = self.copy(201, "unpitchedPercussionClef1", "clefs.percussion")
        self.place(g, left=0, middle=0)
        # The TAB clef is drawn with its box's top left at the line start and
        # the staff top, so its ink is moved by the cell offset (13 + 24
        # from the clef point) and centred on the middle line 90 LU up.
        g = self.copy(68, "clefTab", "clefs.tab", 0.6)
        x0, _, x1, _ = self.bbox(g)
        self.place(g, left=37, middle=ASCENT - 2 * SPACE, advance=int(x1 - x0 + 1))

    def tuplet_digits(self):
        # The digits of the time signature, slanted and at the three's size:
        # 30 LU high, centred on the baseline, each in an advance of its
        # ink's width and 2 LU.
        names = ("zero", "one", "two", "three", "four",
                 "five", "six", "seven", "eight", "nine")
        for value, name in enumerate(names):
            g = self.copy(TUPLET_DIGITS + value, "tuplet" + str(value), name, 0.6)
            g.transform(psMat.skew(0.21))
            x0, _, x1, _ = self.bbox(g)
            self.place(g, left=1, middle=0, advance=int(x1 - x0 + 3))

    def change_clefs(self):
        # Scaled about their reference line, which stays at the origin.
        for code, source in CHANGE_CLEFS:
            g = self.copy(code, "clef%sChange" % source, "clefs." + source, CHANGE_CLEF_SCALE)
            self.place(g, left=0)

    def build(self, out_path):
        head = self.noteheads()
        join = self.stem(head)
        self.flags()
        self.rests()
        self.accidentals()
        self.dot()
        self.digits()
        self.clefs()
        self.measure_marks()
        self.marks()
        self.ornaments()
        self.dynamics()
        self.tuplet_digits()
        self.change_clefs()
        for g in self.font.glyphs():
            g.removeOverlap()
            g.round()
            g.correctDirection()
        self.font.generate(out_path, flags=("opentype", "omit-instructions"))
        print("make_music_font: wrote %s (stem joins its head %.1f LU from its centre)"
              % (out_path, join))


def main(argv):
    if len(argv) not in (2, 3):
        sys.exit("usage: make_music_font.py OUTPUT.ttf [EMMENTALER.otf]")
    source = argv[2] if len(argv) == 3 else find_source()
    Builder(source).build(argv[1])


if __name__ == "__main__":
    main(sys.argv)
