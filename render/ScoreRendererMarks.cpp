// Articulations and fermatas of notes, chords and rests. Each mark goes on
// its side of the note (the head's side, or where the file places it; the
// marcato and the fermata above unless placed below) and the marks of one
// side stack outwards in the engraver's order: staccato-like marks next to
// the head, in a staff space when they fall inside the staff, then accents
// and marcatos, which stay clear of the staff lines, then the fermata.
#include <algorithm>
#include <vector>

#include "app/MusicGlyphs.h"
#include "model/ChordScoreElement.h"
#include "model/NoteMarks.h"
#include "model/NoteScoreElement.h"
#include "model/RestScoreElement.h"
#include "model/ScoreCodes.h"
#include "render/ScoreRenderer.h"

namespace {

// Room between a mark's ink and what it stands beside.
constexpr int kMarkGap = 6;
// Room between the staff's outer line and a mark kept outside it.
constexpr int kStaffGap = 10;
// A mark at most this high fits in a staff space.
constexpr int kSpaceMark = 16;
// Reach of a stem beyond its head's centre.
constexpr int kStemReach = 100;
// Half the height of a notehead.
constexpr int kHeadHalf = 12;

int MarkGlyph(const NoteMark& mark, bool above)
{
    switch (mark.kind) {
    case MarkKind::Staccato: return MusicGlyphs::Staccato;
    case MarkKind::Staccatissimo:
    case MarkKind::Spiccato: return above ? MusicGlyphs::StaccatissimoAbove : MusicGlyphs::StaccatissimoBelow;
    case MarkKind::Tenuto: return MusicGlyphs::Tenuto;
    case MarkKind::DetachedLegato: return above ? MusicGlyphs::PortatoAbove : MusicGlyphs::PortatoBelow;
    case MarkKind::Accent: return MusicGlyphs::Accent;
    case MarkKind::StrongAccent: return above ? MusicGlyphs::MarcatoAbove : MusicGlyphs::MarcatoBelow;
    case MarkKind::Stress: return MusicGlyphs::Stress;
    case MarkKind::Unstress: return above ? MusicGlyphs::UnstressAbove : MusicGlyphs::UnstressBelow;
    case MarkKind::Fermata:
        switch (mark.shape) {
        case FermataShape::Angled: return above ? MusicGlyphs::AngledFermataAbove : MusicGlyphs::AngledFermataBelow;
        case FermataShape::Square: return above ? MusicGlyphs::SquareFermataAbove : MusicGlyphs::SquareFermataBelow;
        default: return above ? MusicGlyphs::FermataAbove : MusicGlyphs::FermataBelow;
        }
    }
    return MusicGlyphs::Staccato;
}

// Order outwards from the note.
int StackRank(const NoteMark& mark)
{
    if (mark.kind == MarkKind::Fermata)
        return 2;
    return mark.StaysOutsideStaff() ? 1 : 0;
}

struct PlacedMark {
    const TimeSpanningScoreElement* owner;
    NoteMark mark;
};

} // namespace

void ScoreRenderer::DrawNoteMarks(NoteScoreElement* note, int x, int y)
{
    if (note->GetMarks().IsEmpty())
        return;
    const int stem = note->GetStem();
    const bool headSideAbove = stem == STEM_UP ? false : stem == STEM_DOWN ? true : y <= StaffY(4);
    const TimeSpanningScoreElement* owners[] = {note};
    DrawMarks(owners, 1, MarkColumn{x, y, y, stem, headSideAbove});
}

void ScoreRenderer::DrawRestMarks(RestScoreElement* rest, const wxRect& box)
{
    if (rest->GetMarks().IsEmpty())
        return;
    const TimeSpanningScoreElement* owners[] = {rest};
    DrawMarks(owners, 1,
              MarkColumn{box.x + box.width / 2, box.y + kHeadHalf, box.y + box.height - kHeadHalf, STEM_NONE, true});
}

void ScoreRenderer::DrawChordMarks(ChordScoreElement* chord, int x, int stem)
{
    std::vector<const TimeSpanningScoreElement*> owners;
    for (int i = 0; ScoreElement* child = chord->GetChild(i); ++i)
        if (auto* note = dynamic_cast<NoteScoreElement*>(child); note && !note->GetMarks().IsEmpty())
            owners.push_back(note);
    if (owners.empty() || m_pass.minY > m_pass.maxY)
        return;
    const bool headSideAbove = stem != STEM_UP;
    DrawMarks(owners.data(), owners.size(), MarkColumn{x, m_pass.minY, m_pass.maxY, stem, headSideAbove});
}

void ScoreRenderer::DrawMarks(const TimeSpanningScoreElement* const* owners, std::size_t count, const MarkColumn& column)
{
    // The marks of each side, closest first.
    std::vector<PlacedMark> sides[2];
    for (std::size_t i = 0; i < count; ++i)
        for (const NoteMark& mark : owners[i]->GetMarks().All())
            sides[mark.Above(column.headSideAbove) ? 0 : 1].push_back({owners[i], mark});
    const int topLine = StaffY(8);
    const int bottomLine = StaffY(0);
    for (int side = 0; side < 2; ++side) {
        const bool above = side == 0;
        std::stable_sort(sides[side].begin(), sides[side].end(),
                         [](const PlacedMark& a, const PlacedMark& b) { return StackRank(a.mark) < StackRank(b.mark); });
        // `edge`: how far out the next mark must stay (a y; above, smaller is
        // further out).
        int edge;
        if (above)
            edge = (column.stem == STEM_UP ? column.headTop - kStemReach : column.headTop - kHeadHalf) - kMarkGap;
        else
            edge = (column.stem == STEM_DOWN ? column.headBottom + kStemReach : column.headBottom + kHeadHalf) + kMarkGap;
        for (const PlacedMark& placed : sides[side]) {
            const int code = MarkGlyph(placed.mark, above);
            // The ink's extent around the point the glyph is centred on.
            const wxRect ink = GlyphBox(code, GlyphAnchor(0, 0));
            const int inkTop = ink.y;
            const int inkBottom = ink.y + ink.height;
            int centre = above ? edge - inkBottom : edge - inkTop;
            if (placed.mark.StaysOutsideStaff()) {
                if (above)
                    centre = std::min(centre, topLine - kStaffGap - inkBottom);
                else
                    centre = std::max(centre, bottomLine + kStaffGap - inkTop);
            } else if (centre + inkBottom > topLine && centre + inkTop < bottomLine) {
                // Inside the staff a small mark sits in the middle of the next
                // space outwards, clear of the lines; a larger one, or one
                // past the last space, leaves the staff.
                int space = 0;
                if (ink.height <= kSpaceMark)
                    for (int i = 0; i < 4 && !space; ++i) {
                        const int y = StaffY(above ? 1 + 2 * i : 7 - 2 * i);
                        if (above ? y <= centre : y >= centre)
                            space = y;
                    }
                if (space)
                    centre = space;
                else if (above)
                    centre = topLine - kStaffGap - inkBottom;
                else
                    centre = bottomLine + kStaffGap - inkTop;
            }
            SelectColourFor(placed.owner);
            const wxPoint anchor = GlyphAnchor(column.x, centre);
            m_painter.DrawGlyph(code, anchor.x, anchor.y);
            edge = above ? centre + inkTop - kMarkGap : centre + inkBottom + kMarkGap;
        }
    }
}
