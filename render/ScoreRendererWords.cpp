// Words on the staves: lyrics under a staff (over it when the file places
// them above), one row per verse, each
// syllable centred on its head, a hyphen centred between the syllables of
// a word and an extender line under a melisma; chord symbols above the
// staff, each starting at the x of its onset. Both take room: lyrics and
// symbols widen the columns of their notes (ScoreRendererSpacing.cpp), and
// the staves stand apart by the rows they carry (ScoreRendererSystems.cpp).
#include "render/ScoreRenderer.h"

#include <algorithm>
#include <functional>
#include <map>

#include "app/MusicGlyphs.h"
#include "model/ChordScoreElement.h"
#include "model/ElementKind.h"
#include "model/MeasureScoreElement.h"
#include "model/MusicalTime.h"
#include "model/NoteScoreElement.h"
#include "model/RestScoreElement.h"
#include "model/StaffGeometry.h"
#include "model/StaffScoreElement.h"
#include "model/Traversal.h"
#include "model/TupletScoreElement.h"
#include "model/VoiceMember.h"

namespace {

// Text sizes of syllables and chord symbols.
const int kLyricPoints = 34;
const int kSymbolPoints = 38;
// From the staff's bottom line to the top of the first verse row, and
// from one row's top to the next.
const int kLyricGap = 55;
const int kLyricRow = 48;
// From the staff's top line to the bottom of the rows placed above it.
const int kLyricGapAbove = 45;
// The room a staff's chord symbols take above it, and how far their
// bottom stays above the staff or its highest symbol.
const int kSymbolRoom = 75;
const int kSymbolClearance = 12;
// A hyphen's length and the least room it wants between two syllables;
// the gap between a syllable and its extender line.
const int kHyphenLength = 16;
const int kHyphenRoom = 36;
const int kExtenderGap = 6;

// Rows of lyrics placed above the staff are told from the verses' rows
// below by this mark before their key.
const wxString kAboveRow = L"\u2191";

bool IsAboveRow(const wxString& key) { return key.StartsWith(kAboveRow); }

// The row keys of a note's lyrics (VerseRowKeys), those placed above
// marked as such.
std::vector<wxString> RowKeysOf(const NoteLyrics& lyrics)
{
    std::vector<wxString> keys = VerseRowKeys(lyrics);
    for (size_t i = 0; i < keys.size() && i < lyrics.size(); ++i)
        if (lyrics[i].placement == LyricPlacement::PlacedAbove)
            keys[i] = kAboveRow + keys[i];
    return keys;
}

// Calls `visit` for every note of the element, into chords and tuplets.
template <class Visit>
void ForEachNoteIn(const ScoreElement* element, Visit&& visit)
{
    const ElementKind kind = KindOf(element);
    if (kind == ElementKind::Note) {
        visit(static_cast<const NoteScoreElement*>(element));
        return;
    }
    if (kind == ElementKind::Chord || kind == ElementKind::Tuplet || kind == ElementKind::Measure)
        for (int i = 0; i < element->GetChildCount(); ++i)
            ForEachNoteIn(element->GetChild(i), visit);
}

// The verses a measure's notes sing (their row keys, each once, in the
// order first sung) and whether it has chord symbols.
ScoreRenderer::MeasureWords WordsOf(const MeasureScoreElement* measure)
{
    ScoreRenderer::MeasureWords words;
    words.symbols = !measure->GetChordSymbols().empty();
    ForEachNoteIn(measure, [&words](const NoteScoreElement* note) {
        if (note->GetLyrics().empty())
            return;
        for (const wxString& key : RowKeysOf(note->GetLyrics()))
            if (std::find(words.rowKeys.begin(), words.rowKeys.end(), key) == words.rowKeys.end())
                words.rowKeys.push_back(key);
    });
    return words;
}

// Rows below first, then the rows above, each side in verse order.
bool RowBefore(const wxString& a, const wxString& b)
{
    const bool aboveA = IsAboveRow(a);
    const bool aboveB = IsAboveRow(b);
    if (aboveA != aboveB)
        return aboveB;
    return aboveA ? VerseBefore(a.Mid(kAboveRow.length()), b.Mid(kAboveRow.length())) : VerseBefore(a, b);
}

size_t RowsAbove(const std::vector<wxString>& rows)
{
    return static_cast<size_t>(std::count_if(rows.begin(), rows.end(), IsAboveRow));
}

} // namespace

void ScoreRenderer::PlanWords(const std::vector<StaffScoreElement*>& staves)
{
    m_pass.verseRows.assign(staves.size(), std::vector<wxString>());
    m_pass.hasSymbols.assign(staves.size(), false);
    for (size_t s = 0; s < staves.size(); ++s) {
        std::vector<wxString>& rows = m_pass.verseRows[s];
        for (int i = 0; i < staves[s]->GetChildCount(); ++i) {
            const ScoreElement* child = staves[s]->GetChild(i);
            if (KindOf(child) != ElementKind::Measure)
                continue;
            const MeasureWords& measure = m_measureWords.Of(s, i, static_cast<const MeasureScoreElement*>(child), WordsOf);
            if (measure.symbols)
                m_pass.hasSymbols[s] = true;
            for (const wxString& key : measure.rowKeys)
                if (rows.size() < MAX_LYRIC_VERSES && std::find(rows.begin(), rows.end(), key) == rows.end())
                    rows.push_back(key);
        }
        std::stable_sort(rows.begin(), rows.end(), RowBefore);
    }
    m_pass.lyricCarry.assign(staves.size(), std::vector<PassState::LyricCarry>());
    for (size_t s = 0; s < staves.size(); ++s)
        m_pass.lyricCarry[s].resize(m_pass.verseRows[s].size());
}

int ScoreRenderer::LyricRoom(size_t staff) const
{
    if (staff >= m_pass.verseRows.size())
        return 0;
    const size_t rows = m_pass.verseRows[staff].size() - RowsAbove(m_pass.verseRows[staff]);
    return rows ? kLyricGap + static_cast<int>(rows) * kLyricRow : 0;
}

int ScoreRenderer::LyricRoomAbove(size_t staff) const
{
    const size_t rows = staff < m_pass.verseRows.size() ? RowsAbove(m_pass.verseRows[staff]) : 0;
    return rows ? kLyricGapAbove + static_cast<int>(rows) * kLyricRow : 0;
}

int ScoreRenderer::SymbolRoom(size_t staff) const
{
    return staff < m_pass.hasSymbols.size() && m_pass.hasSymbols[staff] ? kSymbolRoom : 0;
}

void ScoreRenderer::WidenForLyrics(Need& need, const NoteScoreElement* note) const
{
    if (note->GetLyrics().empty())
        return;
    // Heads of every shape are about a black head's width.
    const wxRect head = GlyphBox(MusicGlyphs::BlackNotehead, GlyphAnchor(0, 0));
    const int centre = head.x + head.width / 2;
    for (const Lyric& lyric : note->GetLyrics()) {
        const int half = m_painter.GetTextExtent(lyric.ShownText(), kLyricPoints).GetWidth() / 2;
        need.left = std::max(need.left, half - centre);
        need.right = std::max(need.right, centre + half + (lyric.WantsHyphen() ? kHyphenRoom : 0));
    }
}

void ScoreRenderer::WidenForChordSymbols(std::vector<Need>& needs, const MeasureScoreElement* measure) const
{
    for (const ChordSymbol& symbol : measure->GetChordSymbols()) {
        const int width = m_painter.GetTextExtent(symbol.ShownText(true), kSymbolPoints).GetWidth() + kHyphenLength;
        // The element of music at the symbol's onset takes the room; a
        // symbol between elements takes none of its own.
        for (Need& need : needs)
            if (need.kind == 1 && need.onset == symbol.onset) {
                need.right = std::max(need.right, width);
                break;
            }
    }
}

void ScoreRenderer::DrawLyrics(const NoteScoreElement* note, const wxRect& head)
{
    const size_t staff = m_pass.staffIndex;
    if (staff >= m_pass.verseRows.size())
        return;
    const std::vector<wxString>& rows = m_pass.verseRows[staff];
    std::vector<PassState::LyricCarry>& carries = m_pass.lyricCarry[staff];
    const int top = m_pass.staffTop + StaffGeometry::kHeight + kLyricGap;
    const int centre = head.x + head.width / 2;
    std::vector<bool> sung(rows.size(), false);
    const NoteLyrics& lyrics = note->GetLyrics();
    const std::vector<wxString> keys = lyrics.empty() ? std::vector<wxString>() : RowKeysOf(lyrics);
    const size_t above = RowsAbove(rows);
    const size_t below = rows.size() - above;
    for (size_t i = 0; i < lyrics.size(); ++i) {
        const Lyric& lyric = lyrics[i];
        const auto row = std::find(rows.begin(), rows.end(), keys[i]);
        if (row == rows.end())
            continue;
        const size_t r = static_cast<size_t>(row - rows.begin());
        PassState::LyricCarry& carry = carries[r];
        // The rows above stand over the staff, the last one nearest it.
        const int y = r < below ? top + static_cast<int>(r) * kLyricRow
                                : m_pass.staffTop - LyricRoomAbove(staff) + static_cast<int>(r - below) * kLyricRow;
        const wxString text = lyric.ShownText();
        const wxSize extent = m_painter.GetTextExtent(text, kLyricPoints);
        const int left = centre - extent.GetWidth() / 2;
        const int middle = y + extent.GetHeight() / 2;
        m_painter.SetPenInk(InkOf(note));
        if (text.empty()) {
            // An extender's stop with no syllable of its own: the line ends
            // under this head.
            if (carry.extender && carry.line == m_pass.lineSerial) {
                carry.lastRight = std::max(carry.lastRight, head.x + head.width);
                if (lyric.extend == LyricExtend::Stop) {
                    m_painter.DrawLine(carry.textRight + kExtenderGap, carry.y, carry.lastRight, carry.y);
                    carry.extender = false;
                }
            }
            sung[r] = true;
            continue;
        }
        if (carry.extender && carry.line == m_pass.lineSerial && carry.lastRight > carry.textRight + kExtenderGap)
            m_painter.DrawLine(carry.textRight + kExtenderGap, y + extent.GetHeight() - 4, carry.lastRight,
                               y + extent.GetHeight() - 4);
        if (carry.hyphen) {
            // Centred between the syllables; after a line break, before
            // the syllable that continues the word.
            const int from = carry.line == m_pass.lineSerial ? carry.textRight : left - kHyphenRoom;
            const int x = (from + left - kHyphenLength) / 2;
            m_painter.DrawLine(x, middle, x + kHyphenLength, middle);
        }
        SetMusicFont(InkOf(note));
        m_painter.DrawText(text, kLyricPoints, left, y);
        carry.line = m_pass.lineSerial;
        carry.textRight = left + extent.GetWidth();
        carry.lastRight = carry.textRight;
        carry.y = y + extent.GetHeight() - 4;
        carry.hyphen = lyric.WantsHyphen();
        carry.extender = lyric.StartsExtender();
        carry.voice = VoiceOf(note);
        sung[r] = true;
    }
    // The other verses' melismas run on under this head of their voice.
    for (size_t r = 0; r < carries.size(); ++r)
        if (!sung[r] && carries[r].extender && carries[r].line == m_pass.lineSerial && carries[r].voice == VoiceOf(note))
            carries[r].lastRight = std::max(carries[r].lastRight, head.x + head.width);
    m_painter.SetPenInk(ScorePainter::Ink::Black);
}

void ScoreRenderer::FinishLyricLines()
{
    const size_t staff = m_pass.staffIndex;
    if (staff >= m_pass.lyricCarry.size())
        return;
    m_painter.SetPenInk(ScorePainter::Ink::Black);
    for (PassState::LyricCarry& carry : m_pass.lyricCarry[staff]) {
        if (!carry.extender || carry.line != m_pass.lineSerial)
            continue;
        if (carry.lastRight > carry.textRight + kExtenderGap)
            m_painter.DrawLine(carry.textRight + kExtenderGap, carry.y, carry.lastRight, carry.y);
        carry.extender = false;
    }
}

void ScoreRenderer::DrawChordSymbols(const MeasureScoreElement* measure)
{
    const ChordSymbols& symbols = measure->GetChordSymbols();
    if (symbols.empty())
        return;
    // Where each onset of the measure was drawn, from the boxes just given
    // to its notes and rests, and how high its music reaches.
    std::map<Fraction, int> places;
    std::map<int, Fraction> times;
    int highest = m_pass.staffTop;
    ForEachChildForward(const_cast<MeasureScoreElement*>(measure), [&](ScoreElement* child) {
        const bool event = dynamic_cast<NoteScoreElement*>(child) || dynamic_cast<RestScoreElement*>(child) ||
                           dynamic_cast<ChordScoreElement*>(child) || dynamic_cast<TupletScoreElement*>(child);
        if (!event)
            return;
        const int voice = VoiceOf(child);
        Fraction onset = times[voice];
        // Every event inside (the members of a tuplet) at its own onset.
        std::function<void(ScoreElement*)> place = [&](ScoreElement* e) {
            if (dynamic_cast<TupletScoreElement*>(e)) {
                ForEachChildForward(e, place);
                return;
            }
            ScoreElement* boxed = e;
            if (dynamic_cast<ChordScoreElement*>(e) && e->GetChildCount() > 0)
                boxed = e->GetChild(0);
            const wxRect& box = boxed->GetAppearance()->GetRect();
            const auto* rest = dynamic_cast<const RestScoreElement*>(e);
            if (!(rest && rest->IsSpacer()) && box.width > 0 && !places.count(onset))
                places[onset] = box.x;
            if (box.width > 0 && box.height > 0)
                highest = std::min(highest, box.y);
            const Fraction length = LengthOf(e);
            if (length.IsValid() && length.IsPositive())
                onset += length;
        };
        place(child);
        times[voice] = onset;
    });
    Fraction end;
    for (const auto& [voice, time] : times)
        if (end < time)
            end = time;
    const int measureEnd = m_pass.measureX + m_pass.measureWidth;
    const int bottom = std::min(m_pass.staffTop - LyricRoomAbove(m_pass.staffIndex), highest) - kSymbolClearance;
    SetMusicFont(ScorePainter::Ink::Black);
    for (const ChordSymbol& symbol : symbols) {
        int x = m_pass.measureMusicLeft;
        // At its onset's place, or between the places around it by time.
        auto after = places.lower_bound(symbol.onset);
        if (after != places.end() && after->first == symbol.onset) {
            x = after->second;
        } else {
            Fraction fromTime;
            int fromX = m_pass.measureMusicLeft;
            if (after != places.begin()) {
                const auto before = std::prev(after);
                fromTime = before->first;
                fromX = before->second;
            }
            const Fraction toTime = after != places.end() ? after->first : std::max(end, symbol.onset);
            const int toX = after != places.end() ? after->second : measureEnd - kHyphenRoom;
            const Fraction span = toTime - fromTime;
            if (span.IsPositive()) {
                const Fraction share = (symbol.onset - fromTime) / span;
                x = fromX + static_cast<int>((toX - fromX) * share.GetNumerator() / share.GetDenominator());
            } else {
                x = fromX;
            }
        }
        const wxString text = symbol.ShownText(true);
        const wxSize extent = m_painter.GetTextExtent(text, kSymbolPoints);
        const int y = symbol.below ? m_pass.staffTop + StaffGeometry::kHeight + kLyricGap + LyricRoom(m_pass.staffIndex)
                                   : bottom - extent.GetHeight();
        m_painter.DrawText(text, kSymbolPoints, x, y);
    }
}
