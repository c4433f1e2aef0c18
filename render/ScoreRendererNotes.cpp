// Notes, rests, chords, accidentals and dots.
#include "render/ScoreRenderer.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "app/MusicGlyphs.h"
#include "model/ConcertPitch.h"
#include "model/ChordScoreElement.h"
#include "model/ClefScoreElement.h"
#include "model/DotScoreElement.h"
#include "model/NoteAccidentScoreElement.h"
#include "model/NoteScoreElement.h"
#include "model/MusicalTime.h"
#include "model/NoteHeads.h"
#include "model/PitchRules.h"
#include "model/RestScoreElement.h"
#include "model/ScoreCodes.h"
#include "model/StaffGeometry.h"
#include "model/Traversal.h"
#include "model/TupletScoreElement.h"
#include "render/CueSize.h"
#include "render/DotPlacement.h"
#include "render/NoteheadGlyph.h"
#include "render/RestPlacement.h"
#include "render/ScoreLayout.h"
#include "render/StemLength.h"

namespace {

// Calls fn(note, index) for every note of the chord, index being the note's
// place among all the chord's children (the index the chord's layout tables
// use).
template <class Fn>
void ForEachChordNote(ChordScoreElement* chord, Fn&& fn)
{
    int index = 0;
    ForEachChildForward(chord, [&](ScoreElement* child) {
        const int i = index++;
        if (auto* note = dynamic_cast<NoteScoreElement*>(child))
            fn(note, i);
    });
}

const int kStemLength = 100;
// Ledger lines reach this far past the head they cross.
const int kLedgerOverhang = 9;
const int kDisplacement = 26;
const int kAccidentalGap = 30;
const int kFlatFlatExtra = 15;
// From one column of a chord's accidentals to the next.
const int kAccidentalColumn = 32;
const int kChordHalfWidth = 35;
const int kNoPosition = ChordLayout::kNoPosition;
// How far a beam may reach past the stem tip of a usual length (two beams
// and the slant).
const int kBeamAllowance = 20;

// The head a note is drawn with; a note without a head keeps the black
// head's box (HasHead).
int HeadOf(const NoteScoreElement* note)
{
    const int code = NoteheadGlyph(note->GetWrittenType(), note->GetNotehead(), note->GetHeadFill());
    return code ? code : MusicGlyphs::BlackNotehead;
}

bool HasHead(const NoteScoreElement* note)
{
    return note->GetNotehead() != NOTEHEAD_NONE;
}

// Whole notes and longer show no stem, whatever the file says: the long's
// and the maxima's stems belong to their heads.
bool ShowsStem(const NoteScoreElement* note)
{
    const int stem = note->GetStem();
    return (stem == STEM_UP || stem == STEM_DOWN) && note->GetWrittenType() < DURATION_WHOLE;
}

NoteAccidentScoreElement* AccidentalOf(const NoteScoreElement* note)
{
    for (int i = 0; ScoreElement* child = note->GetChild(i); ++i)
        if (auto* accident = dynamic_cast<NoteAccidentScoreElement*>(child))
            return accident;
    return nullptr;
}

// The note whose beams stand for the chord's: the first that has any.
const NoteScoreElement* BeamHolderOf(ChordScoreElement* chord, const NoteScoreElement* first)
{
    const NoteScoreElement* holder = nullptr;
    ForEachChordNote(chord, [&holder](NoteScoreElement* note, int) {
        if (!holder && note->GetBeams().Any())
            holder = note;
    });
    return holder ? holder : first;
}

// A length of a normal note's drawing, at cue size for a grace note.
int Sized(int length, bool cue)
{
    return cue ? CueSize::Scaled(length) : length;
}

// Whether a note (or a chord's note) is drawn at cue size.
bool IsCue(const NoteScoreElement* note)
{
    return note && note->GetGrace().grace;
}

} // namespace

int ScoreRenderer::LedgerLimit() const
{
    return (LineSpace() * 10 / 2) / StaffGeometry::kLineGap;
}

bool ScoreRenderer::BeyondLedgerLimit(int position) const
{
    return StaffGeometry::OutsideStaff(position) && StaffGeometry::LedgerCount(position) > LedgerLimit();
}

void ScoreRenderer::DrawLedgerLines(int x, int position, int headCode, bool cue)
{
    // Ledger lines are black, whatever colour the last tie or bracket took.
    m_painter.SetPenInk(ScorePainter::Ink::Black);
    const wxRect head = NoteBox(headCode, NoteAnchor(x, 0, cue), cue);
    const int overhang = Sized(kLedgerOverhang, cue);
    const int count = StaffGeometry::LedgerCount(position);
    for (int k = 1; k <= count; ++k) {
        const int y = StaffGeometry::LedgerY(m_pass.staffTop, position, k);
        m_painter.DrawLine(head.x - overhang, y, head.x + head.width + overhang, y);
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
    const bool up = stem == STEM_UP;
    DrawFlagAtTip(type, up, wxPoint(point.x, up ? point.y - kStemLength : point.y));
}

void ScoreRenderer::DrawFlagAtTip(int type, bool up, const wxPoint& tip, bool cue)
{
    if (type < WRITTEN_TYPE_1024TH || type > DURATION_EIGHTH)
        return;
    DrawNoteGlyph(MusicGlyphs::Flag(type, up), tip, cue);
}

FlagOverhangs ScoreRenderer::MeasuredFlagOverhangs() const
{
    // DrawFlagAtTip's origin for a tip at y = 0.
    const wxPoint origin(0, GlyphAnchor(0, 0).y);
    FlagOverhangs overhangs;
    for (int i = 0; i < FlagOverhangs::kCount; ++i) {
        const int type = FlagOverhangs::kShortest + i;
        overhangs.up[i] = std::max(0, -GlyphBox(MusicGlyphs::Flag(type, true), origin).y);
        overhangs.down[i] = std::max(0, GlyphBox(MusicGlyphs::Flag(type, false), origin).GetBottom());
    }
    return overhangs;
}

int ScoreRenderer::StemWeight() const
{
    // Every stem has the ink of the stem character's width (a filled
    // rectangle's ink is as wide as the rectangle), and at least a device
    // pixel: a thinner rectangle leaves no ink at small zooms.
    return std::max({1, GlyphBox(MusicGlyphs::Stem, wxPoint(0, 0)).width, m_painter.GetPixelWidth()});
}

wxPoint ScoreRenderer::DrawStem(int anchorX, int top, int bottom, bool up, int type, bool twoVoices,
                                ScorePainter::Ink ink, bool cue)
{
    // From the head at the far end of the notes to the tip: the stem's x
    // on the heads' right edge going up, on their left edge going down. A
    // grace note's stem is a cue-size one, whatever the middle line.
    const int x = up ? anchorX + Sized(25, cue) : anchorX;
    const int far = up ? top : bottom;
    const int tip = cue ? far + (up ? -1 : 1) * CueSize::Scaled(StemLength::kNormal)
                        : StemLength::TipY(far, up, m_pass.staffTop, twoVoices, type);
    const int from = up ? bottom : top;
    m_painter.SetPenInk(ink);
    m_painter.SetBrushInk(ink);
    m_painter.DrawRectangle(wxRect(x, std::min(from, tip), StemWeight(), std::abs(tip - from)));
    return wxPoint(x, NoteAnchor(0, tip, cue).y);
}

void ScoreRenderer::RecordTupletMember(const TupletMemberSpan& member)
{
    if (m_pass.inTuplet)
        m_pass.tupletMembers.push_back(member);
}

TupletMemberSpan ScoreRenderer::StemmedSpan(int x, int top, int bottom, int stem, bool beamed, int type,
                                            bool twoVoices) const
{
    // Heads reach half a space either side of their centres; a stem to
    // its tip, and a beam beyond it.
    const int half = StaffGeometry::kLineGap / 2;
    TupletMemberSpan span{x, stem == STEM_DOWN ? bottom : top, top - half, bottom + half};
    const int beam = beamed ? kBeamAllowance : 0;
    if (stem == STEM_UP)
        span.top = std::min(span.top, StemLength::TipY(top, true, m_pass.staffTop, twoVoices, type) - beam);
    else if (stem == STEM_DOWN)
        span.bottom = std::max(span.bottom, StemLength::TipY(bottom, false, m_pass.staffTop, twoVoices, type) + beam);
    return span;
}

int ScoreRenderer::ShownAccidental(const NoteScoreElement* note, const KeyScoreElement* key,
                                   const MeasureScoreElement* measure) const
{
    const NoteAccidentScoreElement* own = AccidentalOf(note);
    if (!own || !measure)
        return -1;
    // A sign that only repeats what the key or an earlier sign of the
    // measure already gives is not written.
    if (!m_accidentals || m_accidentals->GetMeasure() != measure)
        m_accidentals = std::make_unique<MeasureAccidentals>(measure);
    const NoteAccidentScoreElement* earlier = m_accidentals->Before(note);
    const int implied = earlier ? earlier->GetAccident() : KeyAccidentalAt(key, note);
    // The view's transposition moves the key and every sign alike, so what
    // is shown stays what is written, spelled at the shown pitch.
    return own->GetAccident() != implied || own->GetMarks() ? ShownAccidentalCode(note, own->GetAccident()) : -1;
}

ScoreRenderer::Need ScoreRenderer::NoteNeed(const NoteScoreElement* note, const ClefScoreElement* clef, const KeyScoreElement* key,
                                            const MeasureScoreElement* measure, const TupletScoreElement* /*tuplet*/) const
{
    const int position = ShownStaffPosition(note, clef);
    if (BeyondLedgerLimit(position) || !note->IsPrinted())
        return Need();
    const bool cue = IsCue(note);
    const wxPoint anchor = NoteAnchor(0, 0, cue);
    const wxRect head = NoteBox(HeadOf(note), anchor, cue);
    Need need{-head.x, head.x + head.width, Fraction(), 1};
    if (StaffGeometry::OutsideStaff(position)) {
        need.left += Sized(kLedgerOverhang, cue);
        need.right += Sized(kLedgerOverhang, cue);
    }
    const int shown = ShownAccidental(note, key, measure);
    if (shown >= 0) {
        const int x = anchor.x - Sized(kAccidentalGap + (shown == ACCIDENTAL_FLAT_FLAT ? kFlatFlatExtra : 0), cue);
        need.left = std::max(need.left, -(x + Sized(m_glyphs.GetDifference(MusicGlyphs::Accidental(shown)).left, cue)) +
                                            EnclosureWidth(AccidentalOf(note)));
    }
    const int stem = note->GetStem();
    if (ShowsStem(note) && note->GetWrittenType() <= DURATION_EIGHTH && !AddBeamRoom(note, stem, need)) {
        const wxPoint point(anchor.x + (stem == STEM_DOWN ? 0 : Sized(25, cue)), anchor.y);
        const wxRect flag = NoteBox(MusicGlyphs::Flag(note->GetWrittenType(), stem == STEM_UP), point, cue);
        need.right = std::max(need.right, flag.x + flag.width);
    }
    need.right = std::max(need.right, DotPlacement::DotsEnd(head.x + head.width, CountDots(note)));
    return need;
}

ScoreRenderer::Need ScoreRenderer::RestNeed(const RestScoreElement* rest, const TupletScoreElement* /*tuplet*/) const
{
    if (!rest->IsPrinted())
        return Need();
    const wxRect box = GlyphBox(RestGlyphOf(rest), GlyphAnchor(0, 0));
    Need need{-box.x, box.x + box.width, Fraction(), 1};
    need.right = std::max(need.right, DotPlacement::DotsEnd(box.x + box.width, CountDots(rest)));
    return need;
}

void ScoreRenderer::ArrangeChord(ChordScoreElement* chord, const ClefScoreElement* clef, const KeyScoreElement* key,
                                 const MeasureScoreElement* measure)
{
    const int count = chord->GetChildCount();
    m_pass.chordPositions.assign(count, kNoPosition);
    m_pass.chordAccidentals.assign(count, false);
    const NoteScoreElement* first = nullptr;
    ForEachChordNote(chord, [&](NoteScoreElement* note, int i) {
        if (!first)
            first = note;
        const int position = ShownStaffPosition(note, clef);
        if (BeyondLedgerLimit(position))
            return;
        m_pass.chordPositions[i] = position;
        m_pass.chordAccidentals[i] = ShownAccidental(note, key, measure) >= 0;
    });
    m_pass.chordStemDown = first && first->GetStem() == STEM_DOWN;
    m_pass.chord.Arrange(m_pass.chordPositions, m_pass.chordAccidentals, m_pass.chordStemDown);
}

ScoreRenderer::Need ScoreRenderer::ChordNeed(ChordScoreElement* chord, const ClefScoreElement* clef, const KeyScoreElement* key,
                                             const MeasureScoreElement* measure, const TupletScoreElement* tuplet)
{
    ArrangeChord(chord, clef, key, measure);
    Need need;
    int dots = 0;
    const ChordLayout& layout = m_pass.chord;
    ForEachChordNote(chord, [&](NoteScoreElement* note, int i) {
        if (m_pass.chordPositions[i] == kNoPosition)
            return;
        const bool cue = IsCue(note);
        const wxPoint anchor = NoteAnchor(0, 0, cue);
        const Need own = NoteNeed(note, clef, key, measure, tuplet);
        const int displacement = Sized(kDisplacement, cue);
        const int shift = layout.moved[i] ? (m_pass.chordStemDown ? -displacement : displacement) : 0;
        need.left = std::max(need.left, own.left - shift);
        need.right = std::max(need.right, own.right + shift);
        if (layout.column[i] >= 0) {
            const int shown = ShownAccidental(note, key, measure);
            const int x = anchor.x - Sized((layout.movedLeft ? kDisplacement : 0) + kAccidentalGap +
                                               layout.column[i] * kAccidentalColumn +
                                               (shown == ACCIDENTAL_FLAT_FLAT ? kFlatFlatExtra : 0),
                                           cue);
            need.left =
                std::max(need.left, -(x + Sized(m_glyphs.GetDifference(MusicGlyphs::Accidental(shown)).left, cue)));
        }
        dots = std::max(dots, CountDots(note));
    });
    // One column of dots after the rightmost head.
    need.right = std::max(need.right, DotPlacement::DotsEnd(ChordHeadsRight(chord, 0), dots));
    return need;
}

void ScoreRenderer::VisitNote(NoteScoreElement* note)
{
    if (!m_pass.inChord)
        m_pass.cursorX = NextColumn() + m_pass.voices.ShiftOf(note);
    const int position = ShownStaffPosition(note, m_pass.clefInForce);
    m_pass.notePosition = position;
    const int x = m_pass.cursorX;
    const int y = StaffY(position);
    const bool cue = IsCue(note);
    const wxPoint anchor = NoteAnchor(x, y, cue);
    const int code = HeadOf(note);
    // A note the file hides keeps its column and shows nothing.
    if (!note->IsPrinted() && !m_pass.inChord) {
        note->GetAppearance()->SetRect(wxRect(GlyphBox(code, anchor).GetPosition(), wxSize(0, 0)));
        return;
    }
    if (StaffGeometry::OutsideStaff(position)) {
        // A note too far from the staff is left out, and takes no room.
        if (BeyondLedgerLimit(position))
            return;
        DrawLedgerLines(x, position, code, cue);
    }
    m_pass.noteX = x;
    m_pass.noteY = y;
    if (m_pass.inChord) {
        // The chord's measuring walk: only the extent of its notes.
        m_pass.maxY = std::max(m_pass.maxY, y);
        m_pass.minY = std::min(m_pass.minY, y);
        return;
    }

    const wxRect head = NoteBox(code, anchor, cue);
    note->GetAppearance()->SetRect(head);
    m_pass.dotX = DotPlacement::FirstDotX(head.x + head.width);
    if (HasHead(note))
        DrawNoteGlyph(code, anchor, cue);
    DrawLyrics(note, note->GetAppearance()->GetRect());
    const int stem = note->GetStem();
    const int type = note->GetWrittenType();
    const bool twoVoices = m_pass.voices.SharesTime(note);
    bool beamed = false;
    if (ShowsStem(note) && !(beamed = TakeIntoBeam(note, anchor.x, y, y, stem))) {
        // In the note's colour, red when it is selected.
        const wxPoint tip = DrawStem(anchor.x, y, y, stem == STEM_UP, type, twoVoices, m_painter.GetTextInk(), cue);
        DrawFlagAtTip(type, stem == STEM_UP, tip, cue);
        if (IsAcciaccatura(note))
            DrawGraceSlash(tip.x, tip.y - NoteAnchor(0, 0, cue).y, stem == STEM_UP);
    }
    DrawNoteMarks(note, x, y);
    VisitChildren(note);
    RecordTupletMember(StemmedSpan(x, y, y, ShowsStem(note) ? stem : STEM_NONE, beamed, type, twoVoices));
}

void ScoreRenderer::VisitRest(RestScoreElement* rest)
{
    m_pass.cursorX = NextColumn();
    // A measure rest, or a whole rest alone in its measure, stands in the
    // middle of its measure's music, whatever the time signature.
    if (RestCentredInMeasure(rest))
        m_pass.cursorX = (m_pass.measureMusicLeft + m_pass.measureX + m_pass.measureWidth) / 2;
    const int x = m_pass.cursorX;
    const int y = StaffY(m_pass.voices.RestPositionOf(rest));
    const wxPoint anchor = GlyphAnchor(x, y);
    const int code = RestGlyphOf(rest);
    const wxRect box = GlyphBox(code, anchor);
    // A spacer, or a rest the file hides, keeps its voice's time and its
    // column, and shows nothing.
    // A rest another voice's identical rest shows takes its place too.
    if (rest->IsSpacer() || !rest->IsPrinted() || m_pass.voices.IsMergedAway(rest)) {
        rest->GetAppearance()->SetRect(wxRect(box.GetPosition(), wxSize(0, 0)));
        return;
    }
    rest->GetAppearance()->SetRect(box);
    m_painter.DrawGlyph(code, anchor.x, anchor.y);
    DrawRestMarks(rest, box);
    RecordTupletMember(TupletMemberSpan{x, y, box.y, box.y + box.height});
    m_pass.noteX = box.x;
    m_pass.noteY = box.y + box.height / 2;
    m_pass.dotX = DotPlacement::FirstDotX(box.x + box.width);
    VisitChildren(rest);
}

void ScoreRenderer::VisitChord(ChordScoreElement* chord)
{
    m_pass.cursorX = NextColumn() + m_pass.voices.ShiftOf(chord);
    m_pass.inChord = true;
    m_pass.maxY = INT_MIN;
    m_pass.minY = INT_MAX;
    VisitChildren(chord);
    DrawChordNotes(chord);
    // Nothing was measured when every note lies beyond the ledger limit.
    const bool measured = m_pass.minY <= m_pass.maxY;
    TupletMemberSpan span{m_pass.cursorX, StaffY(4), StaffY(4), StaffY(4)};

    auto* first = dynamic_cast<NoteScoreElement*>(chord->GetChild(0));
    if (first) {
        const wxPoint point = StemPoint(first->GetStem(), GlyphAnchor(m_pass.noteX, m_pass.noteY));
        chord->GetAppearance()->SetRect(wxRect(point.x - kChordHalfWidth, -1, 2 * kChordHalfWidth, -1));
        const int stem = first->GetStem() == STEM_NONE ? STEM_UP : first->GetStem();
        const bool stemmed = first->GetWrittenType() < DURATION_WHOLE && measured;
        const bool beamed =
            stemmed && TakeIntoBeam(BeamHolderOf(chord, first), NoteAnchor(m_pass.noteX, m_pass.minY, IsCue(first)).x,
                                    m_pass.minY, m_pass.maxY, stem);
        if (stemmed && !beamed)
            DrawChordStem(chord, first);
        DrawChordMarks(chord, m_pass.cursorX, first->GetType() == DURATION_WHOLE ? STEM_NONE : stem);
        if (measured)
            span = StemmedSpan(m_pass.cursorX, m_pass.minY, m_pass.maxY, stemmed ? stem : STEM_NONE, beamed,
                               first->GetWrittenType(), m_pass.voices.SharesTime(chord));
    }
    RecordTupletMember(span);
    m_pass.inChord = false;
}

void ScoreRenderer::DrawChordNotes(ChordScoreElement* chord)
{
    const int x0 = m_pass.cursorX;
    ArrangeChord(chord, m_pass.clefInForce, m_pass.keyInForce, m_pass.measure);
    // Every dot of the chord in one column, each on its own space.
    m_pass.dotX = DotPlacement::FirstDotX(ChordHeadsRight(chord, x0));
    std::vector<int> dotted(m_pass.chordPositions.size(), DotPlacement::kNone);
    ForEachChordNote(chord, [&](NoteScoreElement* note, int i) {
        if (m_pass.chordPositions[i] != kNoPosition && CountDots(note) > 0)
            dotted[i] = m_pass.chordPositions[i];
    });
    m_pass.chordDots = DotPlacement::ChordDotPositions(dotted);
    ForEachChordNote(chord, [&](NoteScoreElement* note, int i) {
        const int code = HeadOf(note);
        SelectColourFor(note);
        m_pass.lastNoteInk = m_painter.GetTextInk();
        const int position = m_pass.chordPositions[i];
        m_pass.notePosition = ShownStaffPosition(note, m_pass.clefInForce);
        if (position == kNoPosition)
            return;
        if (!note->IsPrinted()) {
            note->GetAppearance()->SetRect(wxRect(x0, StaffY(position), 0, 0));
            return;
        }
        const int y = StaffY(position);
        const bool cue = IsCue(note);
        wxPoint anchor = NoteAnchor(x0, y, cue);
        m_pass.noteX = x0;
        m_pass.noteY = y;
        m_pass.chordNote = i;
        m_pass.displaced = m_pass.chord.moved[i];
        if (m_pass.displaced)
            anchor.x += Sized(m_pass.chordStemDown ? -kDisplacement : kDisplacement, cue);
        if (HasHead(note))
            DrawNoteGlyph(code, anchor, cue);
        note->GetAppearance()->SetRect(NoteBox(code, anchor, cue));
        DrawLyrics(note, note->GetAppearance()->GetRect());
        SelectColourFor(note);
        VisitChildren(note);
    });
}

int ScoreRenderer::ChordHeadsRight(ChordScoreElement* chord, int x) const
{
    // m_pass.chord holds the chord's arrangement.
    int right = INT_MIN;
    ForEachChordNote(chord, [&](NoteScoreElement* note, int i) {
        if (m_pass.chordPositions[i] == kNoPosition)
            return;
        const bool cue = IsCue(note);
        wxPoint anchor = NoteAnchor(x, 0, cue);
        if (m_pass.chord.moved[i])
            anchor.x += Sized(m_pass.chordStemDown ? -kDisplacement : kDisplacement, cue);
        const wxRect head = NoteBox(HeadOf(note), anchor, cue);
        right = std::max(right, head.x + head.width);
    });
    return right == INT_MIN ? x : right;
}

void ScoreRenderer::DrawChordStem(ChordScoreElement* chord, const NoteScoreElement* first)
{
    const int direction = first->GetStem() == STEM_NONE ? STEM_UP : first->GetStem();
    const bool up = direction == STEM_UP;
    // A chord's stem is black, whichever of its notes is selected.
    const bool cue = IsCue(first);
    const wxPoint tip = DrawStem(NoteAnchor(m_pass.noteX, 0, cue).x, m_pass.minY, m_pass.maxY, up,
                                 first->GetWrittenType(), m_pass.voices.SharesTime(chord), ScorePainter::Ink::Black, cue);
    // The flag takes the colour of the last note drawn.
    SetMusicFont(m_pass.lastNoteInk);
    DrawFlagAtTip(first->GetWrittenType(), up, tip, cue);
    if (IsAcciaccatura(first))
        DrawGraceSlash(tip.x, tip.y - NoteAnchor(0, 0, cue).y, up);
    chord->GetAppearance()->SetRect(wxRect(tip.x - kChordHalfWidth, -1, 2 * kChordHalfWidth, -1));
}

void ScoreRenderer::VisitNoteAccident(NoteAccidentScoreElement* accident)
{
    auto* note = dynamic_cast<NoteScoreElement*>(accident->GetParent());
    const int own = note && AccidentalOf(note) == accident ? ShownAccidental(note, m_pass.keyInForce, m_pass.measure) : -1;
    if (own >= 0) {
        // A grace note's accidental is a cue-size one, as close to its head.
        const bool cue = IsCue(note);
        const wxPoint anchor = NoteAnchor(m_pass.noteX, m_pass.noteY, cue);
        int x = anchor.x;
        int offset = kAccidentalGap;
        const int y = anchor.y;
        if (m_pass.inChord) {
            // In its column, left of every head of the chord.
            const ChordLayout& layout = m_pass.chord;
            const int column = static_cast<size_t>(m_pass.chordNote) < layout.column.size()
                                   ? std::max(0, layout.column[m_pass.chordNote])
                                   : 0;
            offset += (layout.movedLeft ? kDisplacement : 0) + column * kAccidentalColumn;
        }
        if (own == ACCIDENTAL_FLAT_FLAT)
            offset += kFlatFlatExtra;
        x -= Sized(offset, cue) + EnclosureWidth(accident, true);
        const int code = MusicGlyphs::Accidental(own);
        DrawNoteGlyph(code, wxPoint(x, y), cue);
        const wxSize extent = cue ? m_glyphs.GetCueExtent(code) : m_glyphs.GetExtent(code);
        BoundingBoxDifference d = m_glyphs.GetDifference(code);
        if (cue)
            d = BoundingBoxDifference{CueSize::Scaled(d.up), CueSize::Scaled(d.bottom), CueSize::Scaled(d.left),
                                      CueSize::Scaled(d.right)};
        wxRect box(x - Sized(kAccidentalGap, cue) + d.left, y + d.up, 2 * extent.x - d.left - d.right,
                   extent.y - d.up - d.bottom);
        box.Union(DrawEnclosure(accident, code, x, y));
        accident->GetAppearance()->SetRect(box);
    }
    VisitChildren(accident);
}

void ScoreRenderer::VisitDot(DotScoreElement* dot)
{
    ScoreElement* parent = dot->GetParent();
    int position = 0;
    if (dynamic_cast<NoteScoreElement*>(parent)) {
        const size_t i = static_cast<size_t>(m_pass.chordNote);
        position = m_pass.inChord && i < m_pass.chordDots.size() && m_pass.chordDots[i] != DotPlacement::kNone
                       ? m_pass.chordDots[i]
                       : DotPlacement::DotPosition(m_pass.notePosition);
    } else if (dynamic_cast<RestScoreElement*>(parent)) {
        position = m_pass.voices.RestPositionOf(parent) + 1;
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
    // A grace note's dots are cue-size ones.
    const bool cue = IsCue(dynamic_cast<const NoteScoreElement*>(parent));
    const wxPoint first = NoteAnchor(m_pass.dotX, y, cue);
    const int code = MusicGlyphs::AugmentationDot;
    const int step = Sized(DotPlacement::kStep, cue);
    if (dot == firstDot)
        for (int i = 0; i < count; ++i)
            DrawNoteGlyph(code, wxPoint(first.x + step * i, first.y), cue);
    const wxRect ink = NoteBox(code, first, cue);
    dot->GetAppearance()->SetRect(wxRect(ink.x, ink.y, step * (count - 1) + ink.width, ink.height));
    VisitChildren(dot);
}
