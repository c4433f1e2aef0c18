// What stands at the start of a measure: the clef (its own, the staff's
// default one or the line-start repeat), the key signatures and the time
// signatures; and a clef change later in a measure.
#include "render/ScoreRenderer.h"

#include <algorithm>
#include <limits>
#include <string>

#include "app/MusicGlyphs.h"
#include "model/ClefScoreElement.h"
#include "model/KeyScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/MeterScoreElement.h"
#include "model/ScoreCodes.h"

namespace {

// A clef stands this far right of the start of its measure.
const int kClefOffset = 50;

// Between a left barline and what stands before and after it.
const int kLeftBarlineGap = 10;

} // namespace

void ScoreRenderer::DrawMeasureClef()
{
    if (ClefScoreElement* clef = m_content.firstClef) {
        SelectColourFor(clef);
        m_courtesyClef = false;
        DrawClef(clef, true, true);
        --m_slots;
        m_clefInForce = clef;
    } else if (m_staffStart) {
        // The first measure of a staff always gets a clef: a G clef, added
        // to the tree ahead of the measure's notes (where a reader of the
        // exported file expects it) and drawn in the measure's colour.
        auto* clef = new ClefScoreElement();
        clef->SetSign(CLEF_G);
        m_measure->InsertByPosition(std::numeric_limits<int>::min(), clef);
        DrawClef(clef, true, true);
        m_clefInForce = clef;
    } else if (m_courtesyClef && m_clefInForce) {
        SelectColourFor(m_clefInForce);
        DrawClef(m_clefInForce, true, false);
    }
}

void ScoreRenderer::DrawClef(ClefScoreElement* clef, bool atMeasureStart, bool recordBox)
{
    // At the measure start the clef stands a fixed distance into the
    // measure and the cursor moves past it; a change later in the measure
    // stands in its own slot.
    const int x = atMeasureStart ? m_measureX + kClefOffset : m_cursorX;
    if (atMeasureStart)
        m_cursorX = x;
    const ClefPlacement glyph = PlaceClef(*clef);
    wxRect box(0, 0, 0, 0);
    if (glyph.code != 0) {
        const wxPoint anchor = GlyphAnchor(x, StaffY(glyph.position));
        box = GlyphBox(glyph.code, anchor);
        if (glyph.code == MusicGlyphs::TabClef)
            m_painter.DrawGlyph(glyph.code, m_measureX, m_staffTop);
        else
            m_painter.DrawGlyph(glyph.code, anchor.x, anchor.y);
        m_marks.DrawClefOctave(clef->GetOctaveChange(), box.x + box.width / 2, box.y, box.y + box.height);
    }
    if (recordBox)
        clef->GetAppearance()->SetRect(box);
    m_cursorX += atMeasureStart ? box.width : m_slot;
}

void ScoreRenderer::VisitClef(ClefScoreElement* clef)
{
    // Reached only from a measure's walk: the clef in force was drawn at
    // the measure start; any other clef changes it where it stands.
    if (clef == m_clefInForce)
        return;
    DrawClef(clef, false, true);
    m_clefInForce = clef;
}

template <class Signature>
void ScoreRenderer::DrawSignatures(const std::vector<Signature*>& signatures, Signature*& inForce)
{
    // Drawn where the cursor stands, whatever their place in the measure;
    // each gives up its slot and is in force from here on.
    m_drawingSignatures = true;
    for (Signature* signature : signatures) {
        SelectColourFor(signature);
        signature->Accept(*this);
        --m_slots;
        inForce = signature;
    }
    m_drawingSignatures = false;
}

void ScoreRenderer::DrawMeasureKeys()
{
    DrawSignatures(m_content.keys, m_keyInForce);
}

void ScoreRenderer::DrawMeasureMeters()
{
    DrawSignatures(m_content.meters, m_meterInForce);
}

void ScoreRenderer::VisitKey(KeyScoreElement* key)
{
    if (!m_drawingSignatures)
        return;
    const int fifths = std::clamp(key->GetFifths(), -7, 7);
    if (fifths != 0) {
        const int step = m_glyphs.GetExtent(MusicGlyphs::KeySharp).x;
        const bool sharps = fifths > 0;
        const int code = sharps ? MusicGlyphs::KeySharp : MusicGlyphs::KeyFlat;
        int positions[7];
        KeySignaturePositions(m_clefInForce, sharps, positions);
        const int count = sharps ? fifths : -fifths;
        const int x0 = m_cursorX + step;
        int highest = 0;
        int lowest = 0;
        int firstX = 0;
        int lastX = 0;
        for (int i = 0; i < count; ++i) {
            const wxPoint anchor = GlyphAnchor(x0 + i * step, StaffY(positions[i]));
            m_painter.DrawGlyph(code, anchor.x, anchor.y);
            highest = i == 0 ? anchor.y : std::min(highest, anchor.y);
            lowest = i == 0 ? anchor.y : std::max(lowest, anchor.y);
            if (i == 0)
                firstX = anchor.x;
            lastX = anchor.x;
        }
        const wxSize extent = m_glyphs.GetExtent(code);
        const BoundingBoxDifference& d = m_glyphs.GetDifference(code);
        int width = count == 1 ? extent.x - d.left - d.right : lastX - firstX + extent.x;
        if (!sharps)
            width += step;
        const wxRect box(firstX, highest + d.up, width, lowest - highest + extent.y - d.up - d.bottom);
        key->GetAppearance()->SetRect(box);
        m_cursorX += box.width;
    }
    VisitChildren(key);
}

void ScoreRenderer::DrawLeftBarline()
{
    const MeasureSide& side = m_measure->GetLeft();
    if (!MeasureMarks::HasLeftBarline(side))
        return;
    // On the measure's left edge, or after the clef, key or time that
    // opens the measure.
    const int x = m_cursorX == m_measureX ? m_measureX : m_cursorX + kLeftBarlineGap;
    m_cursorX = x + m_marks.DrawLeftBarline(side, x, m_staffTop) + kLeftBarlineGap;
}

bool ScoreRenderer::DrawTimeSymbol(MeterScoreElement* meter)
{
    const int symbol = meter->GetSymbol();
    if (symbol != TIME_SYMBOL_COMMON && symbol != TIME_SYMBOL_CUT)
        return false;
    const int code = symbol == TIME_SYMBOL_COMMON ? MusicGlyphs::CommonTime : MusicGlyphs::CutTime;
    // Centred in a digit's cell, as the numbers would be.
    m_cursorX += m_glyphs.GetExtent(MusicGlyphs::DigitZero).x;
    const wxPoint anchor = GlyphAnchor(m_cursorX, StaffY(4));
    m_painter.DrawGlyph(code, anchor.x, anchor.y);
    const wxRect box = GlyphBox(code, anchor);
    meter->GetAppearance()->SetRect(box);
    m_cursorX += box.width;
    return true;
}

void ScoreRenderer::VisitMeter(MeterScoreElement* meter)
{
    if (!m_drawingSignatures)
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
    const std::string numbers[2] = {std::to_string(static_cast<unsigned>(meter->GetBeats())),
                                    std::to_string(static_cast<unsigned>(meter->GetBeatType()))};
    const int digits = static_cast<int>(std::max(numbers[0].size(), numbers[1].size()));
    m_cursorX += extent.x + std::max(0, digits - 2) * w / 2;
    const wxPoint anchor = GlyphAnchor(m_cursorX, StaffY(6));
    for (int row = 0; row < 2; ++row) {
        const std::string& number = numbers[row];
        const int count = static_cast<int>(number.size());
        const int y = anchor.y + row * 2 * (m_staffHeight / 4);
        for (int i = 0; i < count; ++i)
            m_painter.DrawGlyph(MusicGlyphs::Digit(number[i] - '0'), anchor.x + ((2 * i - (count - 1)) * w) / 2, y);
    }
    const wxRect box(anchor.x + d.left - ((digits - 1) * w) / 2, anchor.y + d.up, digits * w, 2 * h);
    meter->GetAppearance()->SetRect(box);
    m_cursorX += box.width;
    VisitChildren(meter);
}
