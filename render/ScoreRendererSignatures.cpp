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

// Key signature positions under the G clef, in the order the signs are
// written; other clefs move them as a whole (KeyPositionShift).
const int kSharpPositions[7] = {8, 5, 9, 6, 3, 7, 4};
const int kFlatPositions[7] = {4, 7, 3, 6, 2, 5, 1};

struct ClefGlyph {
    int code;
    int position;
};

// The character of a clef sign and the staff position it is centred on;
// code 0 for signs without a glyph (percussion, none, unknown).
ClefGlyph GlyphOfClef(int sign)
{
    switch (sign) {
    case CLEF_G: return {MusicGlyphs::GClef, 2};
    case CLEF_F: return {MusicGlyphs::FClef, 6};
    case CLEF_C: return {MusicGlyphs::CClef, 4};
    case CLEF_TAB: return {MusicGlyphs::TabClef, 4};
    default: return {0, 0};
    }
}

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
        auto* added = new ClefScoreElement();
        added->SetSign(CLEF_G);
        m_measure->InsertByPosition(std::numeric_limits<int>::min(), added);
        DrawClef(added, true, true);
        m_clefInForce = added;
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
    const ClefGlyph glyph = GlyphOfClef(clef->GetSign());
    wxRect box(0, 0, 0, 0);
    if (glyph.code != 0) {
        const wxPoint anchor = GlyphAnchor(x, StaffY(glyph.position));
        box = GlyphBox(glyph.code, anchor);
        if (glyph.code == MusicGlyphs::TabClef)
            m_painter.DrawGlyph(glyph.code, m_measureX, m_staffTop);
        else
            m_painter.DrawGlyph(glyph.code, anchor.x, anchor.y);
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

int ScoreRenderer::KeyPositionShift() const
{
    // The signs stand on the same notes under every clef: the F clef puts
    // them two steps lower than the G clef, the C clef (alto) one step.
    switch (m_clefInForce ? m_clefInForce->GetSign() : CLEF_G) {
    case CLEF_F: return -2;
    case CLEF_C: return -1;
    default: return 0;
    }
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
        const int* positions = sharps ? kSharpPositions : kFlatPositions;
        const int count = sharps ? fifths : -fifths;
        const int shift = KeyPositionShift();
        const int x0 = m_cursorX + step;
        int highest = 0;
        int lowest = 0;
        int firstX = 0;
        int lastX = 0;
        for (int i = 0; i < count; ++i) {
            const wxPoint anchor = GlyphAnchor(x0 + i * step, StaffY(positions[i] + shift));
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

void ScoreRenderer::VisitMeter(MeterScoreElement* meter)
{
    if (!m_drawingSignatures)
        return;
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
