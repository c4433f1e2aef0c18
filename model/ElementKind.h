// The concrete class of an element as a value, asked with one virtual call
// (Accept) instead of a chain of run-time type tests: for walks over the
// whole score that look at every element.
#pragma once

class ScoreElement;

enum class ElementKind {
    Document,
    Staff,
    Measure,
    Note,
    Rest,
    Chord,
    Tuplet,
    Clef,
    Key,
    Meter,
    Accident,
    Dot,
    Tie
};

ElementKind KindOf(const ScoreElement* element);
