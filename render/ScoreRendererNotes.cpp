// Notes, rests, chords, accidentals and dots.
#include "render/ScoreRenderer.h"

#include <climits>

#include "app/MusicGlyphs.h"
#include "model/ChordScoreElement.h"
#include "model/ClefScoreElement.h"
#include "model/DotScoreElement.h"
#include "model/NoteAccidentScoreElement.h"
#include "model/NoteScoreElement.h"
#include "model/PitchRules.h"
#include "model/RestScoreElement.h"
#include "model/ScoreCodes.h"
#include "model/StaffGeometry.h"
#include "model/Traversal.h"
#include "render/ScoreLayout.h"

namespace {

const int kStemLength = 100;
const int kLedgerLeft = 10;
const int kLedgerRight = 40;
const int kDisplacement = 26;
const int kAccidentalGap = 30;
const int kFlatFlatExtra = 15;
const int kChordHalfWidth = 35;
const int kDotGap = 10;
// Staff position given to chord notes that are not drawn, so that no
// neighbour is moved beside them.
const int kNoPosition = INT_MIN;

} // namespace

int ScoreRenderer::ClefSign() const
{
    return m_pass.clefInForce ? m_pass.clefInForce->GetSign() : CLEF_G;
}

int ScoreRenderer::LedgerLimit() const
{
    return (LineSpace() * 10 / 2) / StaffGeometry::kLineGap;
}

bool ScoreRenderer::BeyondLedgerLimit(int position) const
{
    return StaffGeometry::OutsideStaff(position) && StaffGeometry::LedgerCount(position) > LedgerLimit();
}

void ScoreRenderer::DrawLedgerLines(int anchorX, int position)
{
    // Ledger lines are black, whatever colour the last tie or bracket took.
    m_painter.SetPenInk(ScorePainter::Ink::Black);
    const int count = StaffGeometry::LedgerCount(position);
    for (int k = 1; k <= count; ++k) {
        const int y = StaffGeometry::LedgerY(m_pass.staffTop, position, k);
        m_painter.DrawLine(anchorX - kLedgerLeft, y, anchorX + kLedgerRight, y);
    }
}

wxPoint ScoreRenderer::StemPoint(int stem, const wxPoint& point)
{
    switch (stem) {
    case STEM_NONE:
    case STEM_UP: return wxPoint(point.x + 25, point.y);
    case STEM_DOWN: return wxPoint(point.x, point.y + kStemLength);
    default: return wxPoint(0, 0);
    }
}

void ScoreRenderer::DrawFlag(int type, int stem, const wxPoint& point)
{
    if (type < DURATION_64TH || type > DURATION_EIGHTH)
        return;
    const bool up = stem == STEM_UP;
    m_painter.DrawGlyph(MusicGlyphs::Flag(type, up), point.x, up ? point.y - kStemLength : point.y);
}

void ScoreRenderer::Advance(const wxPoint& point, int beyondThree)
{
    if (!m_pass.inTuplet) {
        m_pass.cursorX += m_pass.slot;
        return;
    }
    // The first three members of a triplet record where the bracket must
    // reach and share one and a half slots.
    if (m_pass.tupletPointCount < 3) {
        m_pass.tupletPoints[m_pass.tupletPointCount++] = point;
        m_pass.cursorX += m_pass.slot / 2;
        return;
    }
    m_pass.cursorX += beyondThree;
}

void ScoreRenderer::VisitNote(NoteScoreElement* note)
{
    const int position = StaffPositionOf(note, ClefSign());
    m_pass.notePosition = position;
    const int x = m_pass.cursorX;
    const int y = StaffY(position);
    const wxPoint anchor = GlyphAnchor(x, y);
    if (StaffGeometry::OutsideStaff(position)) {
        // A note too far from the staff is left out, and takes no room.
        if (BeyondLedgerLimit(position))
            return;
        DrawLedgerLines(anchor.x, position);
    }
    m_pass.noteX = x;
    m_pass.noteY = y;
    if (m_pass.inChord) {
        // The chord's measuring walk: only the extent of its notes.
        m_pass.maxY = std::max(m_pass.maxY, y);
        m_pass.minY = std::min(m_pass.minY, y);
        return;
    }

    const int code = MusicGlyphs::Notehead(note->GetType());
    note->GetAppearance()->SetRect(GlyphBox(code, anchor));
    m_painter.DrawGlyph(code, anchor.x, anchor.y);
    const int stem = note->GetStem();
    if (stem == STEM_UP || stem == STEM_DOWN) {
        const wxPoint point = StemPoint(stem, anchor);
        m_painter.DrawGlyph(MusicGlyphs::Stem, point.x, point.y);
        DrawFlag(note->GetType(), stem, point);
    }
    VisitChildren(note);
    Advance(wxPoint(x, y), 0);
}

void ScoreRenderer::VisitRest(RestScoreElement* rest)
{
    const int x = m_pass.cursorX;
    const int y = StaffY(4);
    const wxPoint anchor = GlyphAnchor(x, y);
    const int code = MusicGlyphs::Rest(rest->GetType());
    const wxRect box = GlyphBox(code, anchor);
    rest->GetAppearance()->SetRect(box);
    m_painter.DrawGlyph(code, anchor.x, anchor.y);
    Advance(wxPoint(x, y), m_pass.slot);
    m_pass.noteX = box.x;
    m_pass.noteY = box.y + box.height / 2;
    VisitChildren(rest);
}

void ScoreRenderer::VisitChord(ChordScoreElement* chord)
{
    m_pass.inChord = true;
    m_pass.maxY = INT_MIN;
    m_pass.minY = INT_MAX;
    VisitChildren(chord);
    DrawChordNotes(chord);
    // Nothing was measured when every note lies beyond the ledger limit.
    const bool measured = m_pass.minY <= m_pass.maxY;
    Advance(wxPoint(m_pass.cursorX, measured ? m_pass.minY : StaffY(4)), m_pass.slot / 2);

    auto* first = dynamic_cast<NoteScoreElement*>(chord->GetChild(0));
    if (first) {
        const wxPoint point = StemPoint(first->GetStem(), GlyphAnchor(m_pass.noteX, m_pass.noteY));
        chord->GetAppearance()->SetRect(wxRect(point.x - kChordHalfWidth, -1, 2 * kChordHalfWidth, -1));
        if (first->GetType() != DURATION_WHOLE && measured)
            DrawChordStem(chord, first);
    }
    m_pass.inChord = false;
}

void ScoreRenderer::DrawChordNotes(ChordScoreElement* chord)
{
    const int x0 = m_pass.cursorX;
    const int count = chord->GetChildCount();
    m_pass.chordPositions.assign(count, kNoPosition);
    m_pass.chordMoved.assign(count, false);
    int index = 0;
    ForEachChildForward(chord, [&](ScoreElement* child) {
        const int i = index++;
        auto* note = dynamic_cast<NoteScoreElement*>(child);
        if (!note)
            return;
        const int stem = note->GetStem();
        const int code = MusicGlyphs::Notehead(note->GetType());
        SelectColourFor(note);
        m_pass.lastNoteInk = m_painter.GetTextInk();
        const int position = StaffPositionOf(note, ClefSign());
        m_pass.notePosition = position;
        if (BeyondLedgerLimit(position))
            return;
        if (i < count)
            m_pass.chordPositions[i] = position;
        const int y = StaffY(position);
        wxPoint anchor = GlyphAnchor(x0, y);
        m_pass.noteX = x0;
        m_pass.noteY = y;
        // A note a second away from an earlier note that stayed in place
        // moves beside it: right with the stem up, left with the stem down.
        m_pass.displaced = false;
        for (int j = 0; j < i && j < count; ++j) {
            if (m_pass.chordPositions[j] != position - 1 && m_pass.chordPositions[j] != position + 1)
                continue;
            if (!m_pass.chordMoved[j]) {
                anchor.x += stem == STEM_DOWN ? -kDisplacement : kDisplacement;
                m_pass.chordMoved[i] = true;
                m_pass.displaced = true;
            }
            break;
        }
        m_painter.DrawGlyph(code, anchor.x, anchor.y);
        note->GetAppearance()->SetRect(GlyphBox(code, anchor));
        VisitChildren(note);
    });
}

void ScoreRenderer::DrawChordStem(ChordScoreElement* chord, const NoteScoreElement* first)
{
    const int direction = first->GetStem() == STEM_NONE ? STEM_UP : first->GetStem();
    m_painter.SetPenInk(ScorePainter::Ink::Black);
    wxPoint base;
    if (direction == STEM_UP) {
        base = StemPoint(STEM_UP, GlyphAnchor(m_pass.noteX, m_pass.minY));
        m_painter.DrawLine(base.x, m_pass.minY - kStemLength, base.x, m_pass.maxY);
    } else {
        base = StemPoint(STEM_DOWN, GlyphAnchor(m_pass.noteX, m_pass.maxY));
        m_painter.DrawLine(base.x, m_pass.minY, base.x, m_pass.maxY + kStemLength);
    }
    // The flag takes the colour of the last note drawn.
    SetMusicFont(m_pass.lastNoteInk);
    DrawFlag(first->GetType(), direction, base);
    chord->GetAppearance()->SetRect(wxRect(base.x - kChordHalfWidth, -1, 2 * kChordHalfWidth, -1));
}

int ScoreRenderer::AccidentalShift(const NoteScoreElement* note) const
{
    const bool down = note->GetStem() == STEM_DOWN;
    if (m_pass.displaced)
        return down ? -2 * kDisplacement : -kDisplacement;
    return down ? -kDisplacement : 0;
}

void ScoreRenderer::VisitNoteAccident(NoteAccidentScoreElement* accident)
{
    auto* note = dynamic_cast<NoteScoreElement*>(accident->GetParent());
    if (note && m_pass.measure) {
        // A sign that only repeats what the key or an earlier sign of the
        // measure already gives is not written.
        const NoteAccidentScoreElement* earlier = FindPrecedingAccidental(note, m_pass.measure);
        const int implied = earlier ? earlier->GetAccident() : KeyAccidentalAt(m_pass.keyInForce, note);
        const int own = accident->GetAccident();
        if (own != implied) {
            const wxPoint anchor = GlyphAnchor(m_pass.noteX, m_pass.noteY);
            int x = anchor.x - kAccidentalGap;
            const int y = anchor.y;
            if (m_pass.inChord)
                x += AccidentalShift(note);
            if (own == ACCIDENTAL_FLAT_FLAT)
                x -= kFlatFlatExtra;
            const int code = MusicGlyphs::Accidental(own);
            m_painter.DrawGlyph(code, x, y);
            const wxSize extent = m_glyphs.GetExtent(code);
            const BoundingBoxDifference& d = m_glyphs.GetDifference(code);
            accident->GetAppearance()->SetRect(wxRect(x - kAccidentalGap + d.left, y + d.up,
                                                      2 * extent.x - d.left - d.right, extent.y - d.up - d.bottom));
        }
    }
    VisitChildren(accident);
}

void ScoreRenderer::VisitDot(DotScoreElement* dot)
{
    ScoreElement* parent = dot->GetParent();
    int offset = 0;
    int position = 0;
    if (auto* note = dynamic_cast<NoteScoreElement*>(parent)) {
        const int stem = note->GetStem();
        offset = m_pass.inChord && (stem == STEM_NONE || stem == STEM_UP) ? 60 : 40;
        // A dot on a line moves into the space above.
        position = m_pass.notePosition % 2 == 0 ? m_pass.notePosition + 1 : m_pass.notePosition;
    } else if (dynamic_cast<RestScoreElement*>(parent)) {
        offset = 45;
        position = 5;
    } else {
        VisitChildren(dot);
        return;
    }
    // Each dot element stands for all the dots of its parent: they are
    // drawn once, with the first dot, and every dot records their box.
    const int count = CountDots(parent);
    DotScoreElement* firstDot = nullptr;
    ForEachChildForward(parent, [&firstDot](ScoreElement* child) {
        if (!firstDot)
            firstDot = dynamic_cast<DotScoreElement*>(child);
    });
    const int y = StaffY(position);
    const wxPoint first = GlyphAnchor(m_pass.noteX + offset, y);
    if (dot == firstDot)
        for (int i = 0; i < count; ++i)
            m_painter.DrawGlyph(MusicGlyphs::AugmentationDot, first.x + kDotGap * i, first.y);
    const int code = MusicGlyphs::AugmentationDot;
    const wxSize extent = m_glyphs.GetExtent(code);
    const BoundingBoxDifference& d = m_glyphs.GetDifference(code);
    dot->GetAppearance()->SetRect(wxRect(first.x + d.left, first.y + d.up,
                                         kDotGap * (count - 1) + extent.x - d.left - d.right,
                                         extent.y - d.up - d.bottom));
    VisitChildren(dot);
}
