// A time signature (a container with no children in practice).
#pragma once

#include "model/CompositeScoreElement.h"
#include <string>

#include "model/Recorded.h"

// How a time signature is shown: as its numbers (TIME_SYMBOL_UNSET, or
// "normal" said explicitly) or as one of MusicXML's other symbols.
enum TimeSymbol : int {
    TIME_SYMBOL_UNSET = 0,
    TIME_SYMBOL_NORMAL,
    TIME_SYMBOL_COMMON,
    TIME_SYMBOL_CUT,
    TIME_SYMBOL_SINGLE_NUMBER,
    TIME_SYMBOL_NOTE,
    TIME_SYMBOL_DOTTED_NOTE
};
constexpr int TIME_SYMBOL_COUNT = 7;

class MeterScoreElement : public CompositeScoreElement {
public:
    MeterScoreElement();

    void Accept(ScoreElementVisitor& visitor) override;

    // Numerator (4 at creation).
    int GetBeats() const { return m_beats; }
    void SetBeats(int beats) { m_beats.Set(beats, this); }
    // Denominator (4 at creation).
    // The parts of an additive numerator as written ("3+2" for 3+2/8),
    // empty for a plain one; the numerator is then their sum.
    const std::string& GetBeatParts() const { return m_beatParts; }
    void SetBeatParts(const std::string& parts) { m_beatParts.Set(parts, this); }
    int GetBeatType() const { return m_beatType; }
    void SetBeatType(int beatType) { m_beatType.Set(beatType, this); }
    // TimeSymbol code (TIME_SYMBOL_UNSET at creation).
    int GetSymbol() const { return m_symbol; }
    void SetSymbol(int symbol) { m_symbol.Set(symbol, this); }

private:
    Recorded<int> m_beats;
    Recorded<int> m_beatType;
    Recorded<std::string> m_beatParts;
    Recorded<int> m_symbol = TIME_SYMBOL_UNSET;
};
