// Writing notes, rests, chords and triplets.
#include "model/ChordScoreElement.h"
#include "musicxml/GraceTexts.h"
#include "model/NoteAccidentScoreElement.h"
#include "musicxml/NoteSymbols.h"
#include "model/NoteScoreElement.h"
#include "model/RestScoreElement.h"
#include "model/ScoreCodes.h"
#include "model/TieScoreElement.h"
#include "model/Traversal.h"
#include "model/TupletScoreElement.h"
#include "musicxml/TupletDisplay.h"
#include "musicxml/ExportDivisions.h"
#include "musicxml/MusicXMLCommon.h"
#include "musicxml/MusicXMLExporter.h"
#include "musicxml/MusicXMLValues.h"
#include "musicxml/XmlOutTree.h"

namespace {

// These bits combine in m_tupletPosition, where 0 means outside a tuplet. A tuplet of three
// children gives them 3, 1 and 5 in turn; one with a single child gives it 7, so that child both
// starts and stops the bracket.
constexpr int TUPLET_MEMBER = 1;
constexpr int TUPLET_FIRST = 2;
constexpr int TUPLET_LAST = 4;

} // namespace

// Each note of the chord becomes a note element of its own under the same parent. VisitNote marks
// a note as a chord member when m_inChord is set, so the flag stays false for the first note and
// is raised only after it has been written.
void MusicXMLExporter::VisitChord(ChordScoreElement* e)
{
    XmlTail* parent = m_xmlParent;
    const int tupletPosition = m_tupletPosition;
    m_inChord = false;
    ForEachChildForward(e, [&](ScoreElement* child) {
        // Children that are not notes are passed over before any state changes, so "first" means
        // the first note, even if something else stands ahead of it.
        if (!dynamic_cast<NoteScoreElement*>(child))
            return;
        child->Accept(*this);
        m_xmlParent = parent;
        m_inChord = true;
        // Only the chord's first note starts or stops the triplet.
        m_tupletPosition = tupletPosition & TUPLET_MEMBER;
    });
    m_tupletPosition = tupletPosition;
    m_inChord = false;
}

// Hands each child its place in the tuplet through m_tupletPosition and m_tuplet, which the
// note-writing methods read later. Both are set anew before each child, together with the parent,
// so whatever one child's visit leaves there cannot reach the next.
void MusicXMLExporter::VisitTuplet(TupletScoreElement* e)
{
    XmlTail* parent = m_xmlParent;
    int index = 0;
    ForEachChildForward(e, [&](ScoreElement* child) {
        const bool first = index == 0;
        const bool last = ++index == e->GetChildCount();
        m_tupletPosition = TUPLET_MEMBER | (first ? TUPLET_FIRST : 0) | (last ? TUPLET_LAST : 0);
        m_tuplet = e;
        m_xmlParent = parent;
        child->Accept(*this);
    });
    // Without this reset the notes after the tuplet would still get a time modification, since
    // WriteTimeAndAccidental tests just these two members.
    m_tupletPosition = 0;
    m_tuplet = nullptr;
}

// Clears what the previous note or rest left behind, then lets the children fill it again through
// VisitDot, VisitTie and VisitNoteAccident. It has to run before anything is written for the
// element, because the writing methods take dots, ties, accidental and marks from these members
// and not from the element. m_marks stays null when there are no marks.
void MusicXMLExporter::CollectChildren(ScoreElement* element)
{
    m_dots = 0;
    m_accident = nullptr;
    m_ties.clear();
    const auto* timed = dynamic_cast<const TimeSpanningScoreElement*>(element);
    m_marks = timed && !timed->GetMarks().IsEmpty() ? &timed->GetMarks() : nullptr;
    VisitChildrenForward(element, *this);
}

void MusicXMLExporter::VisitDot(DotScoreElement*)
{
    ++m_dots;
}

void MusicXMLExporter::VisitTie(TieScoreElement* e)
{
    m_ties.push_back(e);
}

void MusicXMLExporter::VisitNoteAccident(NoteAccidentScoreElement* e)
{
    // The schema allows one accidental per note: the first one counts.
    if (!m_accident)
        m_accident = e;
}

// The calls follow the order MusicXML prescribes inside a note: grace, chord, pitch, duration,
// ties, voice, type, dots, accidental, time modification, stem, notehead, staff, beams, notations,
// lyrics. Moving one of them yields a file that does not validate. Directions are siblings of the
// note, hence the two calls around it.
void MusicXMLExporter::VisitNote(NoteScoreElement* e)
{
    CollectChildren(e);
    WriteDirections(false);
    XmlTail note(AddElement(MXL_NOTE, wxString(), *m_xmlParent));
    if (!e->IsPrinted())
        note.GetElement()->AddAttribute(MusicXMLAttr::PrintObject, MusicXMLAttr::No);
    WriteGrace(e, note);
    if (m_inChord)
        AddElement(MXL_CHORD, wxString(), note);

    const wxString step(wxUniChar(static_cast<unsigned char>(e->GetStep())));
    // An unpitched note has only a place on the staff, so it gets a display step and octave and no
    // alteration.
    if (e->IsUnpitched()) {
        XmlTail unpitched(AddElement(MXL_UNPITCHED, wxString(), note));
        AddElement(MXL_DISPLAY_STEP, step, unpitched);
        AddNumber(MXL_DISPLAY_OCTAVE, e->GetOctave(), unpitched);
    } else {
        XmlTail pitch(AddElement(MXL_PITCH, wxString(), note));
        AddElement(MXL_STEP, step, pitch);
        // The alteration the note sounds with: its own accidental's, when it
        // has one (the editor then sets the inherited one to 0).
        // A quarter-tone sign adds its half semitone to the whole ones it
        // stands for.
        const wxString* quarter = m_accident ? QuarterToneAlterText(m_accident->GetAccident()) : nullptr;
        // With a quarter-tone sign the note's own alteration is taken here, so that the next test
        // can compare it with the whole semitones of the sign. Only if the two agree is the
        // fractional text written; otherwise the whole number goes out, or nothing when it is 0.
        const int alter = m_accident && !quarter ? AlterationOfAccidental(m_accident->GetAccident()) : e->GetAlter();
        if (quarter && alter == AlterationOfAccidental(m_accident->GetAccident()))
            AddElement(MXL_ALTER, *quarter, pitch);
        else if (alter != 0)
            AddNumber(MXL_ALTER, alter, pitch);
        AddNumber(MXL_OCTAVE, e->GetOctave(), pitch);
    }

    WriteTimeAndAccidental(e, note);
    if (const wxString* stem = StemText(e->GetStem(), e->GetType()))
        AddElement(MXL_STEM, *stem, note);
    // A fill needs a notehead element to sit on, so a note with a fill but no special shape is
    // written with the shape "normal".
    if (const wxString* shape = NoteheadShapeText(e->GetNotehead()); shape || e->GetHeadFill())
        WriteNoteheadFill(AddElement(MXL_NOTEHEAD, shape ? *shape : wxString(L"normal"), note), e->GetHeadFill());
    WriteStaffNumber(note);
    WriteBeams(e, note);
    WriteNotations(note, false);
    WriteLyrics(e, note);
    WriteDirections(true);
}

void MusicXMLExporter::VisitRest(RestScoreElement* e)
{
    // A spacer becomes a forward move instead of a note. The return comes before CollectChildren,
    // so the members still hold the data of the element before it.
    if (e->IsSpacer()) {
        // Time the voice leaves empty.
        WriteMove(MXL_FORWARD, m_divisions->DurationOf(e));
        return;
    }
    CollectChildren(e);
    WriteDirections(false);
    XmlTail note(AddElement(MXL_NOTE, wxString(), *m_xmlParent));
    if (!e->IsPrinted())
        note.GetElement()->AddAttribute(MusicXMLAttr::PrintObject, MusicXMLAttr::No);
    WriteGrace(e, note);
    XmlOutElement* rest = AddElement(MXL_REST, wxString(), note);
    if (e->IsMeasureRest())
        rest->AddAttribute(MusicXMLAttr::Measure, MusicXMLAttr::Yes);
    WriteTimeAndAccidental(e, note);
    WriteStaffNumber(note);
    WriteBeams(e, note);
    WriteNotations(note, true);
    WriteDirections(true);
}

// Shared by notes and rests. It relies on CollectChildren having run for this element and on
// VisitTuplet for the tuplet state.
void MusicXMLExporter::WriteTimeAndAccidental(const TimeSpanningScoreElement* element, XmlTail& note)
{
    // Grace notes take no time from the measure, and MusicXML gives them no duration.
    if (!element->GetGrace().grace)
        AddNumber(MXL_DURATION, m_divisions->DurationOf(element), note);
    // These are the sounding ties; WriteNotations goes through the same list again for the drawn
    // ones. A note that ends one tie and begins another gets two elements in each place.
    for (const TieScoreElement* tie : m_ties)
        AddElement(MXL_TIE, wxString(), note)
            ->AddAttribute(MusicXMLAttr::Type, tie->IsStart() ? MusicXMLAttr::Start : MusicXMLAttr::Stop);
    if (m_writeVoices)
        AddNumber(MXL_VOICE, m_voice, note);
    // A measure rest lasts its measure; a type would contradict it in any
    // time but 4/4.
    const auto* rest = dynamic_cast<const RestScoreElement*>(element);
    if (!(rest && rest->IsMeasureRest()))
        if (const wxString* type = DurationText(element->GetWrittenType()))
            AddElement(MXL_TYPE, *type, note);
    for (int i = 0; i < m_dots; ++i)
        AddElement(MXL_DOT, wxString(), note);
    // An implied accidental gets no printed sign, yet VisitNote still uses it for the alteration,
    // so the pitch stays right.
    if (m_accident && !(m_accident->GetMarks() & ACCIDENTAL_MARK_IMPLIED))
        if (const wxString* text = AccidentalText(m_accident->GetAccident()))
            WriteAccidentalMarks(AddElement(MXL_ACCIDENTAL, *text, note), m_accident->GetMarks());
    // Written for each member, not just the ends: three notes in the time of two give 3 actual and
    // 2 normal. The later notes of a chord get it too, because VisitChord leaves them the member
    // bit.
    if (m_tupletPosition && m_tuplet) {
        XmlTail modification(AddElement(MXL_TIME_MODIFICATION, wxString(), note));
        AddNumber(MXL_ACTUAL_NOTES, m_tuplet->GetActual(), modification);
        AddNumber(MXL_NORMAL_NOTES, m_tuplet->GetNormal(), modification);
    }
}

void MusicXMLExporter::WriteGrace(const TimeSpanningScoreElement* element, XmlTail& note)
{
    if (element->GetGrace().grace)
        WriteGraceAttributes(element->GetGrace(), AddElement(MXL_GRACE, wxString(), note));
}

// A part with a single staff needs no staff number; otherwise the number counts from 1 within the
// part, as WritePart sets it.
void MusicXMLExporter::WriteStaffNumber(XmlTail& note)
{
    if (m_partStaves && m_partStaves->size() > 1)
        AddNumber(MXL_STAFF, m_staffIndex, note);
}

// Leaves early when there is nothing to hold, which avoids an empty notations element. A middle
// member of a tuplet has neither the first nor the last bit and so does not count as a reason by
// itself.
void MusicXMLExporter::WriteNotations(XmlTail& note, bool isRest)
{
    const bool starts = m_tupletPosition & TUPLET_FIRST;
    const bool stops = m_tupletPosition & TUPLET_LAST;
    if (!starts && !stops && m_ties.empty() && !(m_marks && m_marks->HasNotations()))
        return;
    XmlTail notations(AddElement(MXL_NOTATIONS, wxString(), note));
    if (starts) {
        XmlOutElement* tuplet = AddElement(MXL_TUPLET, wxString(), notations);
        tuplet->AddAttribute(MusicXMLAttr::Type, MusicXMLAttr::Start);
        tuplet->AddAttribute(MusicXMLAttr::Placement, MusicXMLAttr::Above);
        WriteTupletDisplay(m_tuplet, isRest, tuplet);
    }
    if (stops)
        AddElement(MXL_TUPLET, wxString(), notations)->AddAttribute(MusicXMLAttr::Type, MusicXMLAttr::Stop);
    for (const TieScoreElement* tie : m_ties) {
        XmlOutElement* tied = AddElement(MXL_TIED, wxString(), notations);
        if (tie->IsStart()) {
            tied->AddAttribute(MusicXMLAttr::Type, MusicXMLAttr::Start);
            // Only the start carries the side on which the curve lies; the stop merely closes it.
            tied->AddAttribute(MusicXMLAttr::Orientation, tie->IsOver() ? MusicXMLAttr::Over : MusicXMLAttr::Under);
        } else {
            tied->AddAttribute(MusicXMLAttr::Type, MusicXMLAttr::Stop);
        }
    }
    // This is also reached with m_marks null, when only a tie or a tuplet end called for the
    // element.
    WriteMarks(notations);
}
