// The measures whose in-force clef, key or time signature pointer names one
// element. Held by ClefScoreElement, KeyScoreElement and MeterScoreElement
// and kept up to date by MeasureScoreElement's setters, so that destroying
// a clef, key or time signature clears every measure pointer naming it: a
// measure never points at a destroyed element.
#pragma once

#include <vector>

class MeasureScoreElement;
class ScoreElement;

class InForceLinks {
public:
    explicit InForceLinks(const ScoreElement* owner);
    // Clears the pointers of every linked measure that name the owner.
    ~InForceLinks();
    InForceLinks(const InForceLinks&) = delete;
    InForceLinks& operator=(const InForceLinks&) = delete;

    void Link(MeasureScoreElement* measure);
    void Unlink(MeasureScoreElement* measure);
    // Number of measures that currently have the owner in force.
    int GetCount() const { return static_cast<int>(m_measures.size()); }

private:
    const ScoreElement* m_owner;
    std::vector<MeasureScoreElement*> m_measures;
};
