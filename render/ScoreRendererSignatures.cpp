// What stands at the start of a measure: the clef (its own, the staff's
// default one or the line-start repeat), the key signatures and the time
// signatures; and a clef change later in a measure.
#include "render/ScoreRenderer.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "app/MusicGlyphs.h"
#include "model/ClefScoreElement.h"
#include "model/ConcertPitch.h"
#include "model/KeyScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/MeterScoreElement.h"
#include "model/MusicalTime.h"
#include "model/ScoreCodes.h"
#include "model/StaffGeometry.h"
#include "render/ClefChange.h"

namespace {

// A clef stands this far right of the start of its measure.
const int kClefOffset = 50;
// A double flat in a key takes this much more room than a flat.
const int kKeyFlatFlatExtra = 15;

// The upper number of a time signature: its additive parts ("3+2") or its
// numerator; each character is one glyph.
std::string TopNumberOf(const MeterScoreElement* meter)
{
    if (!meter->GetBeatParts().empty())
        return meter->GetBeatParts();
    return std::to_string(static_cast<unsigned>(meter->GetBeats()));
}

// Between a left barline and what stands before and after it.
const int kLeftBarlineGap = 10;

} // namespace

void ScoreRenderer::DrawMeasureClef()
{
    if (ClefScoreElement* clef = m_pass.content.openingClef) {
        SelectColourFor(clef);
        m_pass.courtesyClef = false;
        // Within a system a measure's clef is a change, before its barline.
        const bool change = !m_pass.staffStart && !m_pass.lineStart;
        clef->GetAppearance()->SetRect(change ? DrawClefGlyph(*clef, ChangeBeforeBarlineX(*clef), true)
                                              : DrawClef(*clef, true));
        m_pass.clefInForce = clef;
    } else if (m_pass.staffStart) {
        // A staff always starts with a clef: one without a clef of its own
        // (New and Import give it one) shows the default G clef, drawn in
        // the measure's colour.
        DrawClef(m_defaultClef, true);
        m_pass.clefInForce = &m_defaultClef;
    } else if (m_pass.courtesyClef && m_pass.clefInForce) {
        SelectColourFor(m_pass.clefInForce);
        DrawClef(*m_pass.clefInForce, true);
    }
}

wxRect ScoreRenderer::DrawClef(const ClefScoreElement& clef, bool atMeasureStart)
{
    // At the measure start the clef stands a fixed distance into the
    // measure and the cursor moves past it; a change later in the measure
    // stands in its own place among the music.
    const int x = atMeasureStart ? m_pass.measureX + kClefOffset : NextColumn();
    if (atMeasureStart)
        m_pass.cursorX = x;
    const wxRect box = DrawClefGlyph(clef, x, !atMeasureStart);
    if (atMeasureStart)
        m_pass.cursorX += box.width;
    return box;
}

wxRect ScoreRenderer::DrawClefGlyph(const ClefScoreElement& clef, int x, bool change)
{
    const ClefPlacement glyph = PlaceClef(clef);
    if (glyph.code == 0)
        return wxRect(0, 0, 0, 0);
    const int code = change ? ClefChange::GlyphOf(glyph.code) : glyph.code;
    const wxPoint anchor = GlyphAnchor(x, StaffY(glyph.position));
    const wxRect box = GlyphBox(code, anchor);
    if (code == MusicGlyphs::TabClef)
        m_painter.DrawGlyph(code, x - kClefOffset, m_pass.staffTop);
    else
        m_painter.DrawGlyph(code, anchor.x, anchor.y);
    m_marks.DrawClefOctave(clef.GetOctaveChange(), box.x + box.width / 2, box.y, box.y + box.height);
    return box;
}

int ScoreRenderer::ChangeBeforeBarlineX(const ClefScoreElement& clef) const
{
    // Its ink ends a little before the measure's left barline.
    const wxRect ink = GlyphBox(ClefChange::GlyphOf(ClefGlyphCode(clef.GetSign())), GlyphAnchor(0, 0));
    return m_pass.measureX - ClefChange::kBarlineGap - (ink.x + ink.width);
}

int ScoreRenderer::ChangeBeforeBarlineRoom(const ClefScoreElement& clef) const
{
    const int code = ClefGlyphCode(clef.GetSign());
    return code ? GlyphBox(ClefChange::GlyphOf(code), wxPoint(0, 0)).width + ClefChange::kBarlineGap : 0;
}

int ScoreRenderer::ClefAdvance(int sign) const
{
    const int code = ClefGlyphCode(sign);
    return kClefOffset + (code != 0 ? GlyphBox(code, wxPoint(0, 0)).width : 0);
}

ScoreRenderer::Need ScoreRenderer::ClefNeed(const ClefScoreElement* clef) const
{
    const int code = ClefChange::GlyphOf(ClefGlyphCode(clef->GetSign()));
    if (code == 0)
        return Need();
    const wxRect box = GlyphBox(code, GlyphAnchor(0, 0));
    return Need{-box.x, box.x + box.width, Fraction(), 0};
}

void ScoreRenderer::VisitClef(ClefScoreElement* clef)
{
    // Reached only from a measure's walk: the clef in force was drawn at
    // the measure start; any other clef changes it where it stands.
    if (clef == m_pass.clefInForce)
        return;
    clef->GetAppearance()->SetRect(DrawClef(*clef, false));
    m_pass.clefInForce = clef;
}

template <class Signature>
void ScoreRenderer::DrawSignatures(const std::vector<Signature*>& signatures, Signature*& inForce)
{
    // Drawn where the cursor stands, whatever their place in the measure;
    // each is in force from here on.
    m_pass.drawingSignatures = true;
    for (Signature* signature : signatures) {
        SelectColourFor(signature);
        signature->Accept(*this);
        inForce = signature;
    }
    m_pass.drawingSignatures = false;
}

void ScoreRenderer::DrawMeasureKeys()
{
    // Every line but the staff's first repeats the key in force after the
    // clef, unless the measure brings its own; the element keeps the box
    // of its own place.
    if (m_pass.lineStart && m_pass.content.keys.empty() && m_pass.keyInForce) {
        SelectColourFor(m_pass.keyInForce);
        DrawKey(m_pass.keyInForce, 0, false);
    }
    DrawSignatures(m_pass.content.keys, m_pass.keyInForce);
}

void ScoreRenderer::DrawMeasureMeters()
{
    DrawSignatures(m_pass.content.meters, m_pass.meterInForce);
}

int ScoreRenderer::CancelledSigns(int previous, int fifths)
{
    // A player needs the old signs cancelled when the new key has fewer of
    // them or signs of the other kind; more of the same kind only add.
    if (previous == 0 || ((previous > 0) == (fifths > 0) && std::abs(fifths) >= std::abs(previous)))
        return 0;
    if (fifths != 0 && (previous > 0) == (fifths > 0))
        return std::abs(previous) - std::abs(fifths);
    return std::abs(previous);
}

void ScoreRenderer::DrawKey(KeyScoreElement* key, int previous, bool recordBox)
{
    // A key of more than seven signs doubles its first ones in place.
    const int written = ShownFifths(key);
    const int doubled = std::max(0, std::abs(written) - 7);
    const int fifths = std::clamp(written, -7, 7);
    previous = std::clamp(previous, -7, 7);
    const int cancelled = CancelledSigns(previous, fifths);
    if (fifths == 0 && cancelled == 0)
        return;
    const int step = m_glyphs.GetExtent(MusicGlyphs::KeySharp).x;
    // The signs' places under the clef in force, for either kind.
    int sharpPositions[7];
    int flatPositions[7];
    KeySignaturePositions(m_pass.clefInForce, true, sharpPositions);
    KeySignaturePositions(m_pass.clefInForce, false, flatPositions);
    const int kept = previous > 0 ? previous - cancelled : previous + cancelled;
    // The naturals stand where the cancelled signs stood, the last ones of
    // the old key, ahead of the new signs.
    struct Sign {
        int code;
        int position;
    };
    Sign signs[14];
    int count = 0;
    for (int i = std::abs(kept); i < std::abs(kept) + cancelled; ++i)
        signs[count++] = {MusicGlyphs::Accidental(ACCIDENTAL_NATURAL),
                          previous > 0 ? sharpPositions[i] : flatPositions[i]};
    const int sharp = MusicGlyphs::KeySharp;
    const int flat = MusicGlyphs::KeyFlat;
    const int doubleSharp = MusicGlyphs::Accidental(ACCIDENTAL_SHARP_SHARP);
    const int doubleFlat = MusicGlyphs::Accidental(ACCIDENTAL_FLAT_FLAT);
    for (int i = 0; i < std::abs(fifths); ++i)
        signs[count++] = fifths > 0 ? Sign{i < doubled ? doubleSharp : sharp, sharpPositions[i]}
                                    : Sign{i < doubled ? doubleFlat : flat, flatPositions[i]};
    const int x0 = m_pass.cursorX + step;
    wxRect box;
    int x = x0;
    for (int i = 0; i < count; ++i) {
        // A double flat takes the room of one and a half flats.
        if (signs[i].code == doubleFlat)
            x += kKeyFlatFlatExtra;
        const wxPoint anchor = GlyphAnchor(x, StaffY(signs[i].position));
        x += step;
        m_painter.DrawGlyph(signs[i].code, anchor.x, anchor.y);
        const wxRect ink = GlyphBox(signs[i].code, anchor);
        box = i == 0 ? ink : box.Union(ink);
    }
    // From the first sign's cell over every sign's step; a single sign is
    // its ink; flats take one step more, for their bowls.
    const wxSize extent = m_glyphs.GetExtent(signs[count - 1].code);
    // A doubled sign ends in its step, as KeyWidth counts it.
    const bool lastDoubled = signs[count - 1].code == doubleSharp || signs[count - 1].code == doubleFlat;
    if (count > 1)
        box.width = (count - 1) * step + (lastDoubled ? step : extent.x) + doubled * (fifths < 0 ? kKeyFlatFlatExtra : 0);
    box.x = GlyphAnchor(x0, 0).x;
    if (fifths < 0)
        box.width += step;
    if (recordBox)
        key->GetAppearance()->SetRect(box);
    m_pass.cursorX += box.width;
}

int ScoreRenderer::KeyWidth(int fifths, int previous) const
{
    const int doubled = std::max(0, std::abs(std::clamp(fifths, -MAX_KEY_FIFTHS, MAX_KEY_FIFTHS)) - 7);
    fifths = std::clamp(fifths, -7, 7);
    const int count = std::abs(fifths) + CancelledSigns(std::clamp(previous, -7, 7), fifths);
    if (count == 0)
        return 0;
    // As DrawKey advances.
    const int step = m_glyphs.GetExtent(MusicGlyphs::KeySharp).x;
    const BoundingBoxDifference& d = m_glyphs.GetDifference(fifths < 0 ? MusicGlyphs::KeyFlat : MusicGlyphs::KeySharp);
    const int width = count == 1 ? step - d.left - d.right : count * step;
    return width + (fifths < 0 ? step + doubled * kKeyFlatFlatExtra : 0);
}

void ScoreRenderer::VisitKey(KeyScoreElement* key)
{
    if (!m_pass.drawingSignatures)
        return;
    DrawKey(key, ShownFifths(m_pass.keyInForce), true);
    VisitChildren(key);
}

void ScoreRenderer::DrawLeftBarline()
{
    const MeasureSide& side = m_pass.measure->GetLeft();
    if (!MeasureMarks::HasLeftBarline(side))
        return;
    // On the measure's left edge, or after the clef, key or time that
    // opens the measure.
    const int x = m_pass.cursorX == m_pass.measureX ? m_pass.measureX : m_pass.cursorX + kLeftBarlineGap;
    m_pass.cursorX = x + m_marks.DrawLeftBarline(side, x, m_pass.staffTop) + kLeftBarlineGap;
}

int ScoreRenderer::LeftBarlineAdvance(const MeasureSide& side, int header)
{
    // As DrawLeftBarline advances.
    if (!MeasureMarks::HasLeftBarline(side))
        return 0;
    return (header > 0 ? kLeftBarlineGap : 0) + MeasureMarks::LeftBarlineWidth(side) + kLeftBarlineGap;
}

bool ScoreRenderer::DrawTimeSymbol(MeterScoreElement* meter)
{
    const int symbol = meter->GetSymbol();
    if (symbol != TIME_SYMBOL_COMMON && symbol != TIME_SYMBOL_CUT)
        return false;
    const int code = symbol == TIME_SYMBOL_COMMON ? MusicGlyphs::CommonTime : MusicGlyphs::CutTime;
    // Centred in a digit's cell, as the numbers would be.
    m_pass.cursorX += m_glyphs.GetExtent(MusicGlyphs::DigitZero).x;
    const wxPoint anchor = GlyphAnchor(m_pass.cursorX, StaffY(4));
    m_painter.DrawGlyph(code, anchor.x, anchor.y);
    const wxRect box = GlyphBox(code, anchor);
    meter->GetAppearance()->SetRect(box);
    m_pass.cursorX += box.width;
    return true;
}

int ScoreRenderer::MeterWidth(const MeterScoreElement* meter) const
{
    // As VisitMeter (or DrawTimeSymbol) advances.
    const int symbol = meter->GetSymbol();
    if (symbol == TIME_SYMBOL_COMMON || symbol == TIME_SYMBOL_CUT) {
        const int code = symbol == TIME_SYMBOL_COMMON ? MusicGlyphs::CommonTime : MusicGlyphs::CutTime;
        return m_glyphs.GetExtent(MusicGlyphs::DigitZero).x + GlyphBox(code, wxPoint(0, 0)).width;
    }
    const int zero = MusicGlyphs::DigitZero;
    const wxSize extent = m_glyphs.GetExtent(zero);
    const BoundingBoxDifference& d = m_glyphs.GetDifference(zero);
    const int w = extent.x - d.left - d.right;
    const int digits = static_cast<int>(std::max(TopNumberOf(meter).size(),
                                                 std::to_string(static_cast<unsigned>(meter->GetBeatType())).size()));
    return extent.x + std::max(0, digits - 2) * w / 2 + digits * w;
}

void ScoreRenderer::VisitMeter(MeterScoreElement* meter)
{
    if (!m_pass.drawingSignatures)
        return;
    if (DrawTimeSymbol(meter)) {
        VisitChildren(meter);
        return;
    }
    const int zero = MusicGlyphs::DigitZero;
    const wxSize extent = m_glyphs.GetExtent(zero);
    const BoundingBoxDifference& d = m_glyphs.GetDifference(zero);
    const int w = extent.x - d.left - d.right;
    const int h = extent.y - d.up - d.bottom;
    // Numbers are written as unsigned, each digit w apart and centred on
    // the anchor; a number of three digits or more pushes the anchor right
    // so its first digit keeps clear of what stands before it.
    const std::string numbers[2] = {TopNumberOf(meter),
                                    std::to_string(static_cast<unsigned>(meter->GetBeatType()))};
    const int digits = static_cast<int>(std::max(numbers[0].size(), numbers[1].size()));
    m_pass.cursorX += extent.x + std::max(0, digits - 2) * w / 2;
    const wxPoint anchor = GlyphAnchor(m_pass.cursorX, StaffY(6));
    for (int row = 0; row < 2; ++row) {
        const std::string& number = numbers[row];
        const int count = static_cast<int>(number.size());
        const int y = anchor.y + row * 2 * StaffGeometry::kLineGap;
        for (int i = 0; i < count; ++i)
            m_painter.DrawGlyph(number[i] == '+' ? MusicGlyphs::TimePlus : MusicGlyphs::Digit(number[i] - '0'),
                                anchor.x + ((2 * i - (count - 1)) * w) / 2, y);
    }
    const wxRect box(anchor.x + d.left - ((digits - 1) * w) / 2, anchor.y + d.up, digits * w, 2 * h);
    meter->GetAppearance()->SetRect(box);
    m_pass.cursorX += box.width;
    VisitChildren(meter);
}
