// The room marks take in the layout, measured in the music font: beside
// their element in the spacing (dynamics side by side, an arpeggio before
// the chord, ornaments and fermatas wider than the head), and above and
// below the staff for the distance between staves (MarkReach.h).
#include <algorithm>

#include "app/MusicGlyphs.h"
#include "model/NoteMarks.h"
#include "model/ScoreCodes.h"
#include "model/TimeSpanningScoreElement.h"
#include "render/MarkGlyphCodes.h"
#include "render/MarkMetrics.h"
#include "render/ScoreRenderer.h"

using namespace MarkMetrics;

void ScoreRenderer::WidenForMarks(Need& need, const TimeSpanningScoreElement* element) const
{
    const NoteMarks& marks = element->GetMarks();
    if (marks.IsEmpty())
        return;
    // Dynamics: the first centred under the element, the others after it;
    // half the gap between dynamics on each side keeps neighbours apart.
    int right = 0;
    bool first = true;
    for (const NoteDynamic& dynamic : marks.Dynamics()) {
        int width = 0;
        for (int code : DynamicGlyphs(dynamic))
            width += m_glyphs.GetExtent(code).x;
        if (first) {
            need.left = std::max(need.left, width / 2 + kHairpinGap / 2);
            right = width - width / 2;
            first = false;
        } else {
            right += kHairpinGap + width;
        }
    }
    if (!first)
        need.right = std::max(need.right, right + kHairpinGap / 2);
    for (const NoteMark& mark : marks.All()) {
        if (mark.kind == MarkKind::Arpeggiate) {
            const wxRect ink = GlyphBox(MusicGlyphs::ArpeggioSegment, wxPoint(0, 0));
            need.left = std::max(need.left, kHeadHalf + kArpeggioGap + ink.width / 2 + kMarkGap);
            continue;
        }
        if (!mark.IsStacked() || mark.FollowsTheNote())
            continue;
        // Centred over the head (a delayed turn after it).
        const int code = MarkGlyph(mark, true);
        if (!code)
            continue;
        const int half = GlyphBox(code, wxPoint(0, 0)).width / 2 + kMarkGap / 2;
        const int shift = mark.kind == MarkKind::DelayedTurn ? kDelayedTurnShift : 0;
        need.left = std::max(need.left, half - shift);
        need.right = std::max(need.right, half + shift);
    }
}

MarkSizes ScoreRenderer::MeasuredMarkSizes() const
{
    MarkSizes sizes = EstimatedMarkSizes();
    // Without the font's ink boxes every glyph is a whole cell: the
    // estimates then stand nearer the truth.
    const int cell = m_glyphs.GetExtent(MusicGlyphs::BlackNotehead).y;
    if (GlyphBox(MusicGlyphs::BlackNotehead, wxPoint(0, 0)).height >= cell)
        return sizes;
    for (int k = 0; k < MARK_KIND_COUNT; ++k) {
        NoteMark mark;
        mark.kind = static_cast<MarkKind>(k);
        for (bool above : {true, false})
            if (const int code = MarkGlyph(mark, above))
                sizes.height[k] = std::max(above ? 0 : sizes.height[k], GlyphBox(code, wxPoint(0, 0)).height);
    }
    sizes.sign = 0;
    for (int accidental : {ACCIDENTAL_NATURAL, ACCIDENTAL_FLAT, ACCIDENTAL_SHARP, ACCIDENTAL_SHARP_SHARP})
        if (const int code = MusicGlyphs::Accidental(accidental))
            sizes.sign = std::max(sizes.sign, GlyphBox(code, wxPoint(0, 0)).height);
    sizes.dynamicAscent = 0;
    sizes.dynamicDescent = 0;
    for (char letter : {'p', 'm', 'f', 's', 'z', 'r', 'n'}) {
        const int code = LetterGlyph(letter);
        // The letters' baseline at 0.
        const wxRect ink = GlyphBox(code, GlyphAnchor(0, 0));
        sizes.dynamicAscent = std::max(sizes.dynamicAscent, -ink.y);
        sizes.dynamicDescent = std::max(sizes.dynamicDescent, ink.y + ink.height);
    }
    return sizes;
}
