// The shapes a notehead may take, as files name them, and whether it is
// filled. A note keeps the shape its file wrote (NoteScoreElement); the
// renderer draws the shapes the music font has and a normal head for the
// others.
#pragma once

enum NoteheadShape : int {
    NOTEHEAD_NORMAL = 0,
    NOTEHEAD_SLASH,
    NOTEHEAD_TRIANGLE,
    NOTEHEAD_DIAMOND,
    NOTEHEAD_SQUARE,
    NOTEHEAD_CROSS,
    NOTEHEAD_X,
    NOTEHEAD_CIRCLE_X,
    NOTEHEAD_INVERTED_TRIANGLE,
    NOTEHEAD_ARROW_DOWN,
    NOTEHEAD_ARROW_UP,
    NOTEHEAD_CIRCLED,
    NOTEHEAD_SLASHED,
    NOTEHEAD_BACK_SLASHED,
    NOTEHEAD_CLUSTER,
    NOTEHEAD_CIRCLE_DOT,
    NOTEHEAD_LEFT_TRIANGLE,
    NOTEHEAD_RECTANGLE,
    NOTEHEAD_NONE,
    NOTEHEAD_DO,
    NOTEHEAD_RE,
    NOTEHEAD_MI,
    NOTEHEAD_FA,
    NOTEHEAD_FA_UP,
    NOTEHEAD_SO,
    NOTEHEAD_LA,
    NOTEHEAD_TI,
    NOTEHEAD_OTHER,
    NOTEHEAD_SHAPE_COUNT
};

// Whether the head is filled: as its type implies, or as the file says.
enum NoteheadFill : int {
    NOTEHEAD_FILL_BY_TYPE = 0,
    NOTEHEAD_FILLED,
    NOTEHEAD_HOLLOW
};
