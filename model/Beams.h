// The beams of one event (a note, a chord's note or a rest), as a mark per
// level: level 1 is the eighth's beam, level 2 the sixteenth's, and so on
// up to 8. A group of beamed events is not a container: each event says
// whether its beam of a level begins, continues or ends there, or is a hook
// (a partial beam) toward the next or the previous event.
#pragma once

#include <array>
#include <cstdint>

enum BeamValue : std::uint8_t {
    BEAM_NONE = 0,
    BEAM_BEGIN = 1,
    BEAM_CONTINUE = 2,
    BEAM_END = 3,
    BEAM_FORWARD_HOOK = 4,
    BEAM_BACKWARD_HOOK = 5
};
constexpr int BEAM_VALUE_COUNT = 6;
constexpr int BEAM_LEVELS = 8;

class BeamMarks {
public:
    // The value at `level` (1..BEAM_LEVELS); BEAM_NONE outside.
    BeamValue At(int level) const
    {
        return level >= 1 && level <= BEAM_LEVELS ? static_cast<BeamValue>(m_levels[level - 1]) : BEAM_NONE;
    }
    // A level outside 1..BEAM_LEVELS or a value outside the enumeration
    // changes nothing.
    void Set(int level, int value)
    {
        if (level >= 1 && level <= BEAM_LEVELS && value >= BEAM_NONE && value < BEAM_VALUE_COUNT)
            m_levels[level - 1] = static_cast<std::uint8_t>(value);
    }
    // Whether any level carries a mark.
    bool Any() const
    {
        for (std::uint8_t value : m_levels)
            if (value != BEAM_NONE)
                return true;
        return false;
    }
    // The deepest level with a mark, 0 for none.
    int Depth() const
    {
        for (int level = BEAM_LEVELS; level >= 1; --level)
            if (At(level) != BEAM_NONE)
                return level;
        return 0;
    }
    // Level 1 joins this event to the next / to the previous one.
    bool JoinsNext() const { return At(1) == BEAM_BEGIN || At(1) == BEAM_CONTINUE; }
    bool JoinsPrevious() const { return At(1) == BEAM_CONTINUE || At(1) == BEAM_END; }

    // Automatic marks follow the beat (model/AutoBeam.h) and are recomputed
    // when the measure changes; marks a file or the user gave are kept.
    bool IsAutomatic() const { return m_automatic; }
    void SetAutomatic(bool automatic) { m_automatic = automatic; }

    // Every level and the automatic flag in one number (layout keys).
    std::uint64_t Packed() const
    {
        std::uint64_t packed = m_automatic ? 1 : 0;
        for (std::uint8_t value : m_levels)
            packed = packed << 4 | value;
        return packed;
    }

    bool operator==(const BeamMarks& other) const
    {
        return m_levels == other.m_levels && m_automatic == other.m_automatic;
    }
    bool operator!=(const BeamMarks& other) const { return !(*this == other); }

private:
    std::array<std::uint8_t, BEAM_LEVELS> m_levels{};
    bool m_automatic = true;
};
