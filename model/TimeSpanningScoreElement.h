// Base of the elements with a duration (notes and rests). Both start as a
// quarter (code 4); creators set the type. How long an element lasts
// follows from its type, dots and tuplets (model/MusicalTime.h).
#pragma once

#include "model/Beams.h"
#include "model/CompositeScoreElement.h"
#include "model/Fraction.h"
#include "model/GraceNotes.h"
#include "model/NoteMarks.h"
#include "model/Recorded.h"
#include "model/VoiceMember.h"

class TimeSpanningScoreElement : public CompositeScoreElement, public VoiceMember {
public:
    void SetVoice(int voice) { SetVoiceOf(voice, this); }
    // Duration code 0 (64th) to 6 (whole). Setting it also makes it the
    // written type.
    int GetType() const { return m_type; }
    void SetType(int type);
    // The type as a file wrote it, WRITTEN_TYPE_1024TH to WRITTEN_TYPE_MAXIMA
    // (ScoreCodes.h): a breve or a 128th keeps its type through an import
    // and an export, while GetType gives the nearest duration code (whole,
    // 64th) for everything the editor does with it.
    int GetWrittenType() const { return m_writtenType; }
    void SetWrittenType(int writtenType);

    // The length a file gave the element, as a fraction of a whole, when it
    // disagrees with the type, dots and tuplets (a quintuplet written as
    // plain eighths, a rest that fills a pickup); none otherwise. Setting a
    // type forgets it, and so does SetFileLength with a fraction that is not
    // positive.
    bool HasFileLength() const { return m_fileLength.Get().IsPositive(); }
    const Fraction& GetFileLength() const { return m_fileLength; }
    void SetFileLength(const Fraction& length) { m_fileLength.Set(length.IsPositive() ? length : Fraction(), this); }

    // Its beams per level (model/Beams.h); automatic and empty at creation.
    const BeamMarks& GetBeams() const { return m_beams; }
    void SetBeams(const BeamMarks& beams) { m_beams.Set(beams, this); }

    // Its articulations and fermatas (model/NoteMarks.h).
    const NoteMarks& GetMarks() const { return m_marks; }
    void SetMarks(const NoteMarks& marks) { m_marks.Set(marks, this); }

    // Whether it is a grace note, and how the file wrote it
    // (model/GraceNotes.h); a grace note lasts no time.
    const GraceMark& GetGrace() const { return m_grace; }
    void SetGrace(const GraceMark& grace) { m_grace.Set(grace, this); }
    // False when the file hides it (MusicXML's print-object="no"): it keeps
    // its time and its place in its voice, and is written back hidden, but
    // nothing of it is drawn.
    bool IsPrinted() const { return m_printed; }
    void SetPrinted(bool printed) { m_printed.Set(printed, this); }

protected:
    TimeSpanningScoreElement();

private:
    Recorded<int> m_type;
    Recorded<int> m_writtenType;
    Recorded<Fraction> m_fileLength;
    Recorded<BeamMarks> m_beams;
    Recorded<NoteMarks> m_marks;
    Recorded<GraceMark> m_grace;
    Recorded<bool> m_printed = true;
};
