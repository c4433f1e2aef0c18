// A summary of the score root's content: the tree's shape and every value a
// click can change (pitches, durations, accidentals, clefs, keys, time
// signatures, ties). Two fingerprints taken around an edit differ when the
// edit changed the score, so a click that changes nothing leaves the
// document unmodified. Selection and laid-out boxes are not part of it.
#pragma once

#include <cstdint>

class ScoreElement;

class ScoreFingerprint {
public:
    // The fingerprint of the score root as it is now.
    ScoreFingerprint();

    bool operator==(const ScoreFingerprint& other) const
    {
        return m_count == other.m_count && m_hash == other.m_hash;
    }
    bool operator!=(const ScoreFingerprint& other) const { return !(*this == other); }

private:
    void Walk(const ScoreElement* element);
    void Mix(int64_t value);

    uint64_t m_hash;
    uint64_t m_count = 0;
};
