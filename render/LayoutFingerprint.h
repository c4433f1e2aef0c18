// The words that tell whether a line of the score would be laid out again
// exactly as before: for an element and everything below it, its identity
// (address and class), every value of it the layout reads (a tie's partner
// among them), and what the layout last wrote on it (its box). Two equal
// runs of words mean an equal layout; an element made anew at the address
// of a destroyed one still differs, since the layout has not yet given it a
// box.
//
// Whoever adds a value to an element that the drawing reads adds it here.
#pragma once

#include <cstdint>
#include <vector>

#include "model/ChordSymbol.h"
#include "model/NoteLyrics.h"
#include "model/ScoreElementVisitor.h"

class ScoreElement;
class StaffScoreElement;

class LayoutFingerprint : public ScoreElementVisitor {
public:
    explicit LayoutFingerprint(std::vector<std::uint64_t>& words) : m_words(words) {}

    // Appends the words of `element` and its descendants; a null element
    // appends one word of its own.
    void Append(const ScoreElement* element);
    // Appends the words of the part a staff belongs to (names, groups),
    // which the marks at a system's start show, without its measures.
    void AppendPart(const StaffScoreElement* staff);

    void VisitStaff(StaffScoreElement* e) override;
    void VisitTuplet(TupletScoreElement* e) override;
    void VisitTie(TieScoreElement* e) override;
    void VisitRest(RestScoreElement* e) override;
    void VisitNote(NoteScoreElement* e) override;
    void VisitNoteAccident(NoteAccidentScoreElement* e) override;
    void VisitDot(DotScoreElement* e) override;
    void VisitChord(ChordScoreElement* e) override;
    void VisitMeter(MeterScoreElement* e) override;
    void VisitMeasure(MeasureScoreElement* e) override;
    void VisitKey(KeyScoreElement* e) override;
    void VisitClef(ClefScoreElement* e) override;
    void VisitDocument(DocumentScoreElement* e) override;

private:
    void Add(std::int64_t value) { m_words.push_back(static_cast<std::uint64_t>(value)); }
    // Two 32-bit values in one word.
    void AddPair(int high, int low);
    // A note's lyrics and a measure's chord symbols (LayoutFingerprintWords.cpp).
    void AppendLyrics(const NoteLyrics& lyrics);
    void AppendChordSymbols(const ChordSymbols& symbols);

    std::vector<std::uint64_t>& m_words;
};
