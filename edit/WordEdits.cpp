/*
 * Finds the first selected note, rest or chord of a score and reads or changes the chord symbols
 * and lyrics that belong to it. Chord symbols are stored in the measure and matched by onset, so
 * the event is first moved up from a chord's note to its chord and the measure is found through
 * the parents. Lyrics are stored on the note itself. The writing functions work on a copy of the
 * list and hand it back with one Set call at the end, so a call that answers false has changed
 * nothing.
 */
#include "edit/WordEdits.h"

#include <algorithm>
#include <vector>

#include "model/Appearance.h"
#include "model/ChordScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/MusicalTime.h"
#include "model/NoteScoreElement.h"
#include "model/RestScoreElement.h"
#include "model/Traversal.h"
#include "model/TupletScoreElement.h"

namespace {

bool IsEvent(const ScoreElement* e)
{
    return dynamic_cast<const NoteScoreElement*>(e) || dynamic_cast<const ChordScoreElement*>(e) ||
           dynamic_cast<const RestScoreElement*>(e);
}

// Every note, rest and chord below `element` in reading order (a chord's
// notes after their chord).
void CollectEvents(ScoreElement* element, std::vector<ScoreElement*>& events)
{
    ForEachChildForward(element, [&events](ScoreElement* child) {
        if (IsEvent(child))
            events.push_back(child);
        // Notes and rests are leaves here; whatever else is met is walked into, so events inside
        // tuplets and chords come out in the same flat list.
        if (!dynamic_cast<NoteScoreElement*>(child) && !dynamic_cast<RestScoreElement*>(child))
            CollectEvents(child, events);
    });
}

MeasureScoreElement* MeasureOf(ScoreElement* element)
{
    for (ScoreElement* e = element; e; e = e->GetParent())
        if (auto* measure = dynamic_cast<MeasureScoreElement*>(e))
            return measure;
    return nullptr;
}

// The event whose onset counts: a chord's note stands at its chord's.
ScoreElement* Timed(ScoreElement* event)
{
    // A null event passes through as null. MeasureOf answers null for it too, so the callers'
    // single test of the measure also covers an empty selection.
    if (dynamic_cast<ChordScoreElement*>(event ? event->GetParent() : nullptr))
        return event->GetParent();
    return event;
}

} // namespace

ScoreElement* FirstSelectedEvent(ScoreElement* score)
{
    std::vector<ScoreElement*> events;
    CollectEvents(score, events);
    // A chord comes before its notes in the list, so a selected chord wins over its selected
    // notes. A note is answered only when its chord is not itself selected.
    for (ScoreElement* event : events)
        if (event->GetAppearance()->IsSelected())
            return event;
    return nullptr;
}

NoteScoreElement* SelectedLyricNote(ScoreElement* score)
{
    ScoreElement* event = FirstSelectedEvent(score);
    // A chord carries no syllable of its own, so its first child stands for it. A selected rest
    // ends in the last cast and gives nullptr.
    if (auto* chord = dynamic_cast<ChordScoreElement*>(event))
        return dynamic_cast<NoteScoreElement*>(chord->GetChild(0));
    return dynamic_cast<NoteScoreElement*>(event);
}

const ChordSymbol* ChordSymbolAtSelection(ScoreElement* score)
{
    ScoreElement* event = Timed(FirstSelectedEvent(score));
    MeasureScoreElement* measure = MeasureOf(event);
    if (!measure)
        return nullptr;
    const Fraction onset = OnsetOf(event);
    for (const ChordSymbol& symbol : measure->GetChordSymbols())
        if (symbol.onset == onset)
            return &symbol;
    return nullptr;
}

bool WriteChordSymbolAtSelection(ScoreElement* score, const ChordSymbol& given)
{
    ScoreElement* event = Timed(FirstSelectedEvent(score));
    MeasureScoreElement* measure = MeasureOf(event);
    if (!measure)
        return false;
    ChordSymbol symbol = given;
    symbol.onset = OnsetOf(event);
    ChordSymbols symbols = measure->GetChordSymbols();
    // Whatever stands at the onset goes first, so the limit below counts only the other symbols
    // and a replacement still fits in a full measure.
    symbols.erase(std::remove_if(symbols.begin(), symbols.end(),
                                 [&symbol](const ChordSymbol& s) { return s.onset == symbol.onset; }),
                  symbols.end());
    if (symbols.size() >= MAX_CHORD_SYMBOLS_PER_MEASURE)
        return false;
    // Keeps the list in order of onset, which this search itself relies on: a symbol at 1/4 goes
    // between those at 0 and 1/2.
    const auto place = std::upper_bound(symbols.begin(), symbols.end(), symbol,
                                        [](const ChordSymbol& a, const ChordSymbol& b) { return a.onset < b.onset; });
    symbols.insert(place, symbol);
    measure->SetChordSymbols(symbols);
    return true;
}

bool EraseChordSymbolAtSelection(ScoreElement* score)
{
    ScoreElement* event = Timed(FirstSelectedEvent(score));
    MeasureScoreElement* measure = MeasureOf(event);
    if (!measure)
        return false;
    const Fraction onset = OnsetOf(event);
    ChordSymbols symbols = measure->GetChordSymbols();
    // A changed size is the sign that a symbol was removed; without one the measure is not written
    // at all.
    const size_t before = symbols.size();
    symbols.erase(std::remove_if(symbols.begin(), symbols.end(),
                                 [&onset](const ChordSymbol& s) { return s.onset == onset; }),
                  symbols.end());
    if (symbols.size() == before)
        return false;
    measure->SetChordSymbols(symbols);
    return true;
}

bool WriteLyricAtSelection(ScoreElement* score, const wxString& verse, const wxString& typed)
{
    NoteScoreElement* note = SelectedLyricNote(score);
    if (!note)
        return false;
    // The syllable of the verse sung before it on the staff, if a word runs
    // on from there.
    bool continues = false;
    // The whole staff is searched, not just the measure, because a word may run over a barline.
    ScoreElement* staff = MeasureOf(note) ? MeasureOf(note)->GetParent() : nullptr;
    if (staff) {
        std::vector<ScoreElement*> events;
        CollectEvents(staff, events);
        for (ScoreElement* event : events) {
            if (event == note)
                break;
            if (auto* earlier = dynamic_cast<NoteScoreElement*>(event))
                for (const Lyric& lyric : earlier->GetLyrics())
                    if (lyric.number == verse && lyric.name.empty())
                        continues = lyric.WantsHyphen();
        }
    }
    wxString text = wxString(typed).Trim(true).Trim(false);
    // On a match EndsWith also stores the text without its hyphen. This comes before the cut to
    // length, so an overlong syllable still counts as hyphenated. A lone "-" leaves nothing and so
    // takes the syllable away.
    const bool hyphen = text.EndsWith(L"-", &text);
    text = text.Left(MAX_SYLLABLE_CHARACTERS);
    NoteLyrics lyrics = note->GetLyrics();
    const auto same = [&verse](const Lyric& l) { return l.number == verse && l.name.empty(); };
    auto it = std::find_if(lyrics.begin(), lyrics.end(), same);
    if (text.empty()) {
        if (it == lyrics.end())
            return false;
        lyrics.erase(it);
    } else {
        Lyric lyric;
        lyric.number = verse;
        LyricSyllable syllable;
        syllable.text = text;
        // Typing "Glo-", "ri-", "a" on three notes gives Begin, Middle and End, as each finds the
        // one before it running on. Later syllables are not revised when an earlier one changes.
        syllable.syllabic = continues ? (hyphen ? Syllabic::Middle : Syllabic::End)
                                      : (hyphen ? Syllabic::Begin : Syllabic::Single);
        lyric.syllables.push_back(syllable);
        if (it != lyrics.end()) {
            *it = lyric;
        } else {
            // The limit holds only for an added verse; one already on the note can be rewritten at
            // the limit.
            if (lyrics.size() >= MAX_LYRIC_VERSES)
                return false;
            lyrics.push_back(lyric);
        }
    }
    note->SetLyrics(lyrics);
    return true;
}
