// Lines (systems) taken from earlier passes. A pass lays out every line, which on a
// long score costs far more than drawing the page the window shows; yet
// after an edit, or a selection, most lines would be laid out exactly as
// before. A line is taken as the last pass left it, without being laid out
// or drawn, when
// - none of its drawing calls reached into the clipping box (it would draw
//   nothing), and
// - its key is word for word the same: the pass's state at its start, the
//   elements named there (clef, key and time signature in force, the
//   waiting ties its stops asked for and their notes: WaitingTies, with
//   their links and boxes: LayoutFingerprint) and its measures, each by
//   its revision, which moves with every change of its content
//   (model/ScoreRevision.h); the structure's revision stands for the rest
//   of the score (parts, staves, the number of measures).
// The pass then goes on from the state the line ended in, with the pages
// it added. Everything a line's layout reads is in its key, so a taken line
// leaves the pages and the pass as laying it out again would; the boxes of
// its elements are those it was last laid out with (a line the window
// shows is always laid out again).
#include "render/ScoreRenderer.h"
#include "render/ScoreLayout.h"

#include <algorithm>

#include "model/ConcertPitch.h"
#include "model/ClefScoreElement.h"
#include "model/ElementKind.h"
#include "model/KeyScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/ScoreRevision.h"
#include "model/MeterScoreElement.h"
#include "model/NoteScoreElement.h"
#include "model/StaffScoreElement.h"
#include "render/LayoutFingerprint.h"
#include "render/ScoreDocument.h"
#include "render/ScoreLayout.h"
#include "render/ScorePage.h"

namespace {

std::uint64_t Word(std::int64_t value)
{
    return static_cast<std::uint64_t>(value);
}

std::uint64_t AddressWord(const void* pointer)
{
    return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(pointer));
}

void AppendRect(std::vector<std::uint64_t>& words, const wxRect& rect)
{
    for (int value : {rect.x, rect.y, rect.width, rect.height})
        words.push_back(Word(value));
}

} // namespace

void ScoreRenderer::BeginLines()
{
    std::vector<std::uint64_t> settings;
    settings.push_back(Word(m_glyphs.GetMeasureCount()));
    settings.push_back(Word(m_measureWidth));
    settings.push_back(Word(MeasuresPerLine()));
    settings.push_back(Word(m_systemWidth));
    settings.push_back(Word(m_automaticBreaks));
    settings.push_back(Word(LineSpace()));
    settings.push_back(Word(ScoreLayout::GetInstance()->GetStaffSize()));
    settings.push_back(Word(ScoreLayout::GetInstance()->GetBarNumberInterval()));
    settings.push_back(Word(static_cast<int>(ScoreLayout::GetInstance()->GetMultiRests())));
    settings.push_back(AddressWord(m_root));
    // Lines kept from the last pass hold their pages' places.
    settings.push_back(Word(ScoreDocument::GetInstance()->GetPagesAcross()));
    if (const ScorePage* first = ScoreDocument::GetInstance()->GetPage(1)) {
        AppendRect(settings, first->GetPageRect());
        AppendRect(settings, first->GetContentRect());
    }
    if (settings != m_lineSettings) {
        m_lines.clear();
        m_lineSettings = std::move(settings);
    }
    m_lineOrdinal = 0;
    m_takenLines = 0;
    m_laidOut.clear();
    m_lineOpen = false;
}

void ScoreRenderer::AppendEntryState(std::vector<std::uint64_t>& words) const
{
    // Every value of the pass a line may read before setting it. Left out,
    // since every line sets them before reading them: the measure content
    // (scanned at every measure), the chord being arranged (at every
    // chord) and the plan of the line (at its first measure).
    const PassState& p = m_pass;
    for (const void* address : {static_cast<const void*>(p.measure), static_cast<const void*>(p.clefInForce),
                                static_cast<const void*>(p.keyInForce), static_cast<const void*>(p.meterInForce)})
        words.push_back(AddressWord(address));
    for (int value : {int(p.screen), p.lineLeft, p.lineTop, p.measureX, p.staffTop, p.noteX, p.noteY,
                      int(p.tupletMembers.size()), p.cursorX, p.page, p.measureIndex, p.measureCount, p.lineIndex, p.lineSerial,
                      p.measureWidth, p.measureMusicLeft, p.maxY, p.minY, p.notePosition, int(p.lineStart),
                      int(p.courtesyClef), int(p.staffStart), int(p.drawingSignatures), int(p.inChord),
                      int(p.inTuplet), int(p.displaced), p.chordNote, int(p.chordStemDown), p.lineMusicStart,
                      int(p.lastNoteInk)})
        words.push_back(Word(value));
    for (const TupletMemberSpan& member : p.tupletMembers)
        for (int value : {member.x, member.head, member.top, member.bottom})
            words.push_back(Word(value));
    for (ScorePainter::Ink ink : {m_painter.GetTextInk(), m_painter.GetPenInk(), m_painter.GetBrushInk()})
        words.push_back(Word(static_cast<int>(ink)));
    words.push_back(Word(m_marks.IsEndingOpen()));
    for (const OpenSpanLine& open : p.openSpanLines)
        for (int value : {int(open.kind), open.number, int(open.staff), open.line, open.startX, open.clear,
                          int(open.below) << 2 | int(open.bracket) << 1 | int(open.continued)})
            words.push_back(Word(value));
    words.push_back(Word(p.systemTop));
    words.push_back(Word(static_cast<std::int64_t>(p.staves.size())));
    for (const StaffState& staff : p.staves) {
        for (const void* address : {static_cast<const void*>(staff.clefInForce),
                                    static_cast<const void*>(staff.keyInForce),
                                    static_cast<const void*>(staff.meterInForce)})
            words.push_back(AddressWord(address));
        for (int value : {int(staff.staffStart), int(staff.endingOpen), staff.measureIndex, staff.measureCount})
            words.push_back(Word(value));
    }
    words.push_back(Word(ScoreDocument::GetInstance()->GetPageCount()));
    // The staves' places (the words' rows move them) and what each verse
    // row of a staff carries over from the last line.
    for (int offset : p.staffOffsets)
        words.push_back(Word(offset));
    for (const auto& carries : p.lyricCarry)
        for (const PassState::LyricCarry& carry : carries)
            for (int value : {carry.line, carry.textRight, carry.y, carry.lastRight, carry.voice, int(carry.hyphen), int(carry.extender)})
                words.push_back(Word(value));
}

void ScoreRenderer::EntryElements(std::vector<const ScoreElement*>& elements) const
{
    elements.push_back(m_pass.clefInForce);
    elements.push_back(m_pass.keyInForce);
    elements.push_back(m_pass.meterInForce);
    for (const StaffState& staff : m_pass.staves) {
        elements.push_back(staff.clefInForce);
        elements.push_back(staff.keyInForce);
        elements.push_back(staff.meterInForce);
    }
}

void ScoreRenderer::AppendLineKey(std::vector<std::uint64_t>& key, const std::vector<std::uint64_t>& entry,
                                  const std::vector<const ScoreElement*>& elements,
                                  const std::vector<const ScoreElement*>& staves, int first, int count, int lookAhead)
{
    key.insert(key.end(), entry.begin(), entry.end());
    LayoutFingerprint fingerprint(key);
    for (const ScoreElement* element : elements)
        fingerprint.Append(element);
    key.push_back(Word(first));
    key.push_back(Word(count));
    key.push_back(Word(lookAhead));
    // The view's pitch moves the notes and keys of transposing staves.
    key.push_back(Word(ShowsConcertPitch()));
    for (const ScoreElement* staff : staves) {
        key.push_back(AddressWord(staff));
        if (const auto* own = dynamic_cast<const StaffScoreElement*>(staff))
            fingerprint.AppendPart(own);
        const int end = std::min(first + count + lookAhead, staff->GetChildCount());
        key.push_back(Word(end));
        // A measure by its revision, which moves with every change in it.
        for (int i = first; i < end; ++i) {
            const ScoreElement* child = staff->GetChild(i);
            if (KindOf(child) != ElementKind::Measure) {
                fingerprint.Append(child);
                continue;
            }
            key.push_back(AddressWord(child));
            key.push_back(static_cast<const MeasureScoreElement*>(child)->GetRevision());
        }
    }
    // Parts, staves, measures added or taken away, and any change not
    // confined to a measure.
    key.push_back(ScoreRevision::Structure());
}

namespace {

// The staves as the line keys name them.
std::vector<const ScoreElement*> KeyStaves(const std::vector<StaffScoreElement*>& staves)
{
    return std::vector<const ScoreElement*>(staves.begin(), staves.end());
}

} // namespace

int ScoreRenderer::TakeLine(const std::vector<StaffScoreElement*>& staves, int first)
{
    if (m_lineOrdinal >= m_lines.size())
        return 0;
    const LineRecord& record = m_lines[m_lineOrdinal];
    if (record.key.empty() || record.count <= 0 || (record.reached && m_painter.Visible(record.reach)))
        return 0;
    m_scratchEntry.clear();
    m_scratchElements.clear();
    m_scratchKey.clear();
    AppendEntryState(m_scratchEntry);
    EntryElements(m_scratchElements);
    m_waiting.AppendAsked(record.ties, true, m_scratchEntry, m_scratchElements);
    AppendLineKey(m_scratchKey, m_scratchEntry, m_scratchElements, KeyStaves(staves), first, record.count,
                  record.lookAhead);
    if (m_scratchKey != record.key)
        return 0;
    m_pass = record.exit;
    m_painter.SetTextInk(record.textInk);
    m_painter.SetPenInk(record.penInk);
    m_painter.SetBrushInk(record.brushInk);
    m_marks.SetEndingOpen(record.endingOpen);
    m_waiting.Apply(record.ties);
    ScoreDocument* document = ScoreDocument::GetInstance();
    while (document->GetPageCount() < record.pages)
        document->AddPage();
    ++m_lineOrdinal;
    ++m_takenLines;
    return record.count;
}

void ScoreRenderer::OpenLine(const std::vector<StaffScoreElement*>& staves, int first)
{
    LaidOutLine line;
    line.record = m_lineOrdinal++;
    line.staves = KeyStaves(staves);
    line.first = first;
    // Whether a multi-measure rest ends with the line, and with automatic
    // breaks whether the next measure starts one, is read from the
    // measures after it.
    const bool multiRests = ScoreLayout::GetInstance()->DrawsMultiRests(staves.size());
    line.lookAhead = (m_automaticBreaks ? 1 : 0) + (multiRests ? 1 : 0);
    AppendEntryState(line.entry);
    EntryElements(line.elements);
    m_laidOut.push_back(std::move(line));
    m_waiting.OpenLine();
    m_painter.ResetReach();
    m_lineOpen = true;
}

void ScoreRenderer::CloseLine(int end)
{
    if (!m_lineOpen)
        return;
    m_lineOpen = false;
    LaidOutLine& line = m_laidOut.back();
    line.count = end - line.first;
    if (m_lines.size() <= line.record)
        m_lines.resize(line.record + 1);
    LineRecord& record = m_lines[line.record];
    record.key.clear();
    record.count = line.count;
    record.lookAhead = line.lookAhead;
    record.reached = m_painter.GetReach(record.reach);
    record.exit = m_pass;
    record.ties = m_waiting.CloseLine();
    // The starts it asked for are part of what it began from.
    m_waiting.AppendAsked(record.ties, false, line.entry, line.elements);
    record.textInk = m_painter.GetTextInk();
    record.penInk = m_painter.GetPenInk();
    record.brushInk = m_painter.GetBrushInk();
    record.endingOpen = m_marks.IsEndingOpen();
    record.pages = ScoreDocument::GetInstance()->GetPageCount();
}

void ScoreRenderer::FinishLines()
{
    // A line left open (the tree ended inside it) is not kept.
    if (m_lineOpen && !m_laidOut.empty()) {
        if (m_laidOut.back().record < m_lines.size())
            m_lines[m_laidOut.back().record].key.clear();
        m_laidOut.pop_back();
    }
    m_lineOpen = false;
    for (const LaidOutLine& line : m_laidOut)
        AppendLineKey(m_lines[line.record].key, line.entry, line.elements, line.staves, line.first, line.count,
                      line.lookAhead);
    // Records past the lines of this pass belong to a longer score.
    m_lines.resize(m_lineOrdinal);
    m_laidOut.clear();
}
