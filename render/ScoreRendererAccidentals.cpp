// Parentheses and brackets round an accidental, and the rests of every
// written type.
#include "render/ScoreRenderer.h"

#include <algorithm>

#include "app/MusicGlyphs.h"
#include "model/NoteAccidentScoreElement.h"
#include "model/RestScoreElement.h"
#include "model/ScoreCodes.h"

namespace {

// Between the sign's ink and its parentheses, and between the closing one
// and the head (the sign alone ends just short of it).
const int kEnclosureGap = 2;
const int kHeadClearance = 4;

// The opening and closing glyph round a sign, or 0 when it has none.
std::pair<int, int> EnclosureOf(const NoteAccidentScoreElement* accident)
{
    if (!accident)
        return {0, 0};
    if (accident->GetMarks() & ACCIDENTAL_MARK_BRACKET)
        return {MusicGlyphs::BracketLeft, MusicGlyphs::BracketRight};
    // A cautionary sign is in parentheses unless the file says otherwise.
    const int marks = accident->GetMarks();
    if ((marks & ACCIDENTAL_MARK_PARENTHESES) ||
        ((marks & ACCIDENTAL_MARK_CAUTIONARY) && !(marks & ACCIDENTAL_MARK_NO_PARENTHESES)))
        return {MusicGlyphs::ParenLeft, MusicGlyphs::ParenRight};
    return {0, 0};
}

} // namespace

int ScoreRenderer::EnclosureWidth(const NoteAccidentScoreElement* accident, bool closingOnly) const
{
    const auto [open, close] = EnclosureOf(accident);
    if (!open)
        return 0;
    const int closing = m_glyphs.GetBox(close, wxPoint(0, 0)).width + kEnclosureGap + kHeadClearance;
    return closingOnly ? closing : closing + m_glyphs.GetBox(open, wxPoint(0, 0)).width + kEnclosureGap;
}

wxRect ScoreRenderer::DrawEnclosure(const NoteAccidentScoreElement* accident, int code, int x, int y)
{
    const auto [open, close] = EnclosureOf(accident);
    if (!open)
        return wxRect();
    const wxRect sign = m_glyphs.GetBox(code, wxPoint(x, y));
    const wxRect openAt0 = m_glyphs.GetBox(open, wxPoint(0, y));
    const wxRect closeAt0 = m_glyphs.GetBox(close, wxPoint(0, y));
    const int openX = sign.x - kEnclosureGap - (openAt0.x + openAt0.width);
    const int closeX = sign.x + sign.width + kEnclosureGap - closeAt0.x;
    m_painter.DrawGlyph(open, openX, y);
    m_painter.DrawGlyph(close, closeX, y);
    wxRect box = m_glyphs.GetBox(open, wxPoint(openX, y));
    box.Union(m_glyphs.GetBox(close, wxPoint(closeX, y)));
    return box;
}

int ScoreRenderer::RestGlyphOf(const RestScoreElement* rest)
{
    if (rest->IsMeasureRest())
        return MusicGlyphs::Rest(DURATION_WHOLE);
    return MusicGlyphs::Rest(std::clamp(rest->GetWrittenType(), WRITTEN_TYPE_1024TH, static_cast<int>(DURATION_WHOLE)));
}
