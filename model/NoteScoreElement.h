// A note; its children are accidentals, dots and tie ends.
#pragma once

#include "model/NoteLyrics.h"
#include "model/Recorded.h"
#include "model/TimeSpanningScoreElement.h"

class NoteAccidentScoreElement;

class NoteScoreElement : public TimeSpanningScoreElement {
public:
    NoteScoreElement();

    void Accept(ScoreElementVisitor& visitor) override;

    // Pitch letter 'A' to 'G' ('C' at creation).
    char GetStep() const { return m_step; }
    void SetStep(char step) { m_step.Set(step, this); }
    // Octave number, middle C in octave 4.
    int GetOctave() const { return m_octave; }
    void SetOctave(int octave) { m_octave.Set(octave, this); }
    // Semitones (-2..+2) the note inherits from the key signature and the
    // earlier accidentals of its measure (ComputeAlter); the import stores
    // the file's alteration here.
    int GetAlter() const { return m_alter; }
    void SetAlter(int alter) { m_alter.Set(alter, this); }
    // Stem code (model/ScoreCodes.h).
    int GetStem() const { return m_stem; }
    void SetStem(int stem) { m_stem.Set(stem, this); }

    // A percussion note (MusicXML `unpitched`): step and octave give only
    // its place on the staff.
    bool IsUnpitched() const { return m_unpitched; }
    void SetUnpitched(bool unpitched) { m_unpitched.Set(unpitched, this); }

    // Notehead shape and fill as the file wrote them (model/NoteHeads.h).
    int GetNotehead() const { return m_notehead; }
    void SetNotehead(int shape) { m_notehead.Set(shape, this); }
    int GetHeadFill() const { return m_headFill; }
    void SetHeadFill(int fill) { m_headFill.Set(fill, this); }

    // The words sung on it, one lyric per verse (model/NoteLyrics.h).
    const NoteLyrics& GetLyrics() const { return m_lyrics; }
    void SetLyrics(const NoteLyrics& lyrics) { m_lyrics.Set(lyrics, this); }

    // The note's own accidental: its first NoteAccidentScoreElement child,
    // or nullptr when it has none.
    NoteAccidentScoreElement* GetAccident() const;

private:
    Recorded<char> m_step;
    Recorded<int> m_octave;
    Recorded<int> m_alter;
    Recorded<int> m_stem;
    Recorded<bool> m_unpitched = false;
    Recorded<int> m_notehead = 0;
    Recorded<int> m_headFill = 0;
    Recorded<NoteLyrics> m_lyrics;
};
