// Reading `note` elements: tuplet marks, chord marks, the note or rest, and
// its properties.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "model/ChordScoreElement.h"
#include "musicxml/GraceTexts.h"
#include "model/DotScoreElement.h"
#include "model/ElementKind.h"
#include "model/ElementRelease.h"
#include "model/MeasureScoreElement.h"
#include "model/MusicalTime.h"
#include "model/NoteAccidentScoreElement.h"
#include "musicxml/NoteSymbols.h"
#include "model/NoteScoreElement.h"
#include "model/PitchRules.h"
#include "model/RestScoreElement.h"
#include "model/ScoreCodes.h"
#include "model/TieScoreElement.h"
#include "model/TupletScoreElement.h"
#include "musicxml/TupletDisplay.h"
#include "musicxml/ImportBeams.h"
#include "musicxml/ImportDurations.h"
#include "musicxml/MusicXMLCommon.h"
#include "musicxml/MusicXMLImporter.h"
#include "musicxml/MusicXMLValues.h"
#include "app/XmlText.h"

namespace {

// Octaves beyond these are taken for a broken file (the schema allows 0..9;
// some writers use -1).
constexpr long long MIN_OCTAVE = -1;
constexpr long long MAX_OCTAVE = 10;
// Alterations beyond three semitones are taken for a broken file.
constexpr long long MAX_ALTER = 3;
// More notes than this in a tuplet's ratio are taken for a broken file.
constexpr long long MAX_TUPLET_NOTES = 99;

// One letter from A to G, white space around it aside ("Cflat" is none).
bool IsStepLetter(const wxString& text)
{
    return text.length() == 1 && text[0] >= 'A' && text[0] <= 'G';
}

} // namespace

void MusicXMLImporter::Hold(TimeSpanningScoreElement* element)
{
    Flush();
    m_walk.held = element;
    m_walk.heldContainer = m_walk.container;
}

void MusicXMLImporter::Flush()
{
    if (!m_walk.held)
        return;
    if (m_walk.heldContainer == m_walk.heldTuplet)
        PlaceHeldTuplet();
    m_walk.heldContainer->Add(m_walk.held);
    m_walk.held = nullptr;
}

void MusicXMLImporter::PlaceHeldTuplet()
{
    if (!m_walk.heldTuplet)
        return;
    m_walk.measure->Add(m_walk.heldTuplet);
    m_walk.heldTuplet = nullptr;
}

void MusicXMLImporter::DropHeldTuplet()
{
    if (m_walk.heldTuplet && !m_walk.heldTuplet->GetParent())
        DestroyDetached(m_walk.heldTuplet);
    m_walk.heldTuplet = nullptr;
}

ScoreElement* MusicXMLImporter::ContainerOfLast() const
{
    return m_walk.lastElement == m_walk.held ? m_walk.heldContainer : m_walk.lastElement->GetParent();
}

const TupletScoreElement* MusicXMLImporter::TupletOfLast() const
{
    // Kinds rather than casts: asked for every note read.
    const ScoreElement* container = ContainerOfLast();
    if (container && KindOf(container) == ElementKind::Chord)
        container = container->GetParent();
    return container && KindOf(container) == ElementKind::Tuplet ? static_cast<const TupletScoreElement*>(container)
                                                                   : nullptr;
}

bool MusicXMLImporter::ReadNote(const XmlNode* note)
{
    // The passes below look at the children several times: name each one
    // by its code once.
    m_noteChildren.clear();
    bool pitched = false;
    bool chordMark = false;
    const XmlNode* grace = nullptr;
    for (const XmlNode* child = note->GetChildren(); child; child = child->GetNext()) {
        const int code = CodeOf(child);
        if (code == MXL_GRACE && !grace)
            grace = child;
        pitched = pitched || code == MXL_PITCH || code == MXL_UNPITCHED;
        chordMark = chordMark || code == MXL_CHORD;
        if (code != MXL_NO_CODE)
            m_noteChildren.push_back({child, code});
    }

    // A chord holds notes: the chord mark of a rest, or of a note that
    // follows a rest or opens a measure, is passed over.
    const bool chordMember = chordMark && pitched && !m_walk.chordMarkPassed
                             && m_walk.lastElement && KindOf(m_walk.lastElement) == ElementKind::Note;
    // Grace notes stand outside the tuplet counting: they take no time.
    if (!grace && !ReadTupletMarks(chordMember))
        return false;
    m_walk.chordFlag = chordMember;
    if (m_walk.chordFlag)
        JoinChord();

    TimeSpanningScoreElement* element = nullptr;
    for (const CodedNode& child : m_noteChildren) {
        if (child.code != MXL_PITCH && child.code != MXL_UNPITCHED && child.code != MXL_REST)
            continue;
        LeaveFinishedGroup();
        if (child.code != MXL_REST)
            element = new NoteScoreElement();
        else
            element = new RestScoreElement();
        element->SetVoice(m_walk.voice);
        if (AttributeText(note, MusicXMLAttr::PrintObject, wxString()) == MusicXMLAttr::No)
            element->SetPrinted(false);
        if (grace)
            element->SetGrace(ReadGraceMark(grace));
        Hold(element);
        m_walk.lastElement = element;
        if (child.code == MXL_PITCH && !ReadPitch(child.node, element))
            return false;
        if (child.code == MXL_UNPITCHED && !ReadUnpitched(child.node, element))
            return false;
        if (child.code == MXL_REST)
            static_cast<RestScoreElement*>(element)->SetMeasureRest(
                AttributeText(child.node, MusicXMLAttr::Measure, wxString()) == MusicXMLAttr::Yes);
        if (m_walk.tupletStopPending)
            m_walk.inTuplet = m_walk.tupletStopPending = false;
    }
    if (!element)
        return true;
    if (!ReadProperties(note, element))
        return false;
    if (chordMember)
        return true;
    ++CurrentVoiceTime().elements;
    if (KindOf(element) == ElementKind::Rest) {
        auto* rest = static_cast<RestScoreElement*>(element);
        if (!ChildWithCode(note, MXL_TYPE) && !rest->IsMeasureRest())
            m_walk.typelessRests.push_back(rest);
        if (rest->IsMeasureRest())
            rest->SetType(DURATION_WHOLE);
    }
    if (!grace)
        CountTupletMember(element);
    return true;
}

bool MusicXMLImporter::ReadTupletRatio(long long& actual, long long& normal)
{
    actual = normal = 1;
    for (const CodedNode& child : m_noteChildren) {
        if (child.code != MXL_TIME_MODIFICATION)
            continue;
        for (const XmlNode* number = child.node->GetChildren(); number; number = number->GetNext()) {
            const int code = CodeOf(number);
            if (code == MXL_ACTUAL_NOTES && !ReadInRange(number, 1, MAX_TUPLET_NOTES, actual))
                return false;
            if (code == MXL_NORMAL_NOTES && !ReadInRange(number, 1, MAX_TUPLET_NOTES, normal))
                return false;
        }
    }
    return true;
}

bool MusicXMLImporter::ReadTupletMarks(bool chordMember)
{
    long long actual = 1;
    long long normal = 1;
    if (!ReadTupletRatio(actual, normal))
        return false;
    bool start = false;
    bool stop = false;
    const XmlNode* startMark = nullptr;
    for (const CodedNode& child : m_noteChildren) {
        if (child.code != MXL_NOTATIONS)
            continue;
        for (const XmlNode* mark = child.node->GetChildren(); mark; mark = mark->GetNext()) {
            if (CodeOf(mark) != MXL_TUPLET)
                continue;
            if (AttributeText(mark, MusicXMLAttr::Type, MusicXMLAttr::Start) == MusicXMLAttr::Start) {
                start = true;
                startMark = startMark ? startMark : mark;
            } else
                stop = true;
        }
    }
    // A chord's later notes follow its first one.
    if (chordMember) {
        m_walk.tupletStopPending = m_walk.tupletStopPending || stop;
        return true;
    }
    const bool ratioGiven = actual != normal;
    // A note of another ratio ends the open tuplet; so does a note without
    // a ratio, once the group is complete or when ratios alone make it (a
    // group opened by a mark without any ratio waits for its stop).
    const TupletGroup& open = m_walk.tuplet;
    if (m_walk.inTuplet && open.ratioGiven) {
        if (ratioGiven && (actual != open.actual || normal != open.normal))
            m_walk.inTuplet = false;
        if (!ratioGiven && (!open.marked || open.complete))
            m_walk.inTuplet = false;
    }
    if (start || (ratioGiven && !m_walk.inTuplet)) {
        // The tuplet joins the measure with its first member, so a start
        // that gets none leaves nothing behind.
        Flush();
        DropHeldTuplet();
        m_walk.heldTuplet = new TupletScoreElement();
        m_walk.heldTuplet->SetVoice(m_walk.voice);
        if (ratioGiven)
            m_walk.heldTuplet->SetRatio(static_cast<int>(actual), static_cast<int>(normal));
        if (startMark)
            ReadTupletDisplay(startMark, m_walk.heldTuplet);
        m_walk.container = m_walk.heldTuplet;
        m_walk.inTuplet = true;
        m_walk.tuplet = TupletGroup();
        m_walk.tuplet.marked = start;
        m_walk.tuplet.ratioGiven = ratioGiven;
        m_walk.tuplet.actual = actual;
        m_walk.tuplet.normal = normal;
    }
    if (stop)
        m_walk.tupletStopPending = true;
    return true;
}

void MusicXMLImporter::CountTupletMember(const TimeSpanningScoreElement* element)
{
    // A tuplet mark with no ratio whose first member lasts its plain
    // written length marks no tuplet: the notes are read as they last.
    const bool first = m_walk.tuplet.filled.IsZero();
    if (first && m_walk.inTuplet && !m_walk.tuplet.ratioGiven && m_walk.held == element
        && m_walk.heldContainer == m_walk.heldTuplet && m_walk.durations->IsPlainLength(element)) {
        m_walk.heldContainer = m_walk.container = m_walk.measure;
        DropHeldTuplet();
        m_walk.inTuplet = m_walk.tupletStopPending = false;
        return;
    }
    // A group is complete, as a reader counts it, when its members fill
    // `actual` times its longest type; one given only by time modifications
    // ends there.
    if (!m_walk.inTuplet || !TupletOfLast())
        return;
    m_walk.tuplet.filled += WrittenLength(element->GetWrittenType(), CountDots(element));
    const Fraction type = WrittenLength(element->GetWrittenType(), 0);
    if (type > m_walk.tuplet.longest)
        m_walk.tuplet.longest = type;
    m_walk.tuplet.complete =
        m_walk.tuplet.filled >= m_walk.tuplet.longest * Fraction::Whole(m_walk.tuplet.actual);
    if (m_walk.tuplet.complete && !m_walk.tuplet.marked)
        m_walk.inTuplet = false;
}

void MusicXMLImporter::JoinChord()
{
    ScoreElement* holder = ContainerOfLast();
    if (dynamic_cast<ChordScoreElement*>(holder)) {
        m_walk.container = holder;
        return;
    }
    auto* chord = new ChordScoreElement();
    chord->SetVoice(m_walk.voice);
    if (m_walk.container == m_walk.heldTuplet)
        PlaceHeldTuplet();
    if (m_walk.lastElement == m_walk.held) {
        // The usual case: the element waits outside the tree and goes
        // straight into the chord.
        m_walk.container->Add(chord);
        chord->Add(m_walk.held);
        m_walk.held = nullptr;
    } else {
        m_walk.container->Add(chord);
        chord->Add(m_walk.lastElement); // takes it out of its container first
    }
    m_walk.container = chord;
}

void MusicXMLImporter::LeaveFinishedGroup()
{
    // A chord that ends a triplet ends both.
    if (!m_walk.chordFlag && m_walk.container && KindOf(m_walk.container) == ElementKind::Chord)
        m_walk.container = m_walk.container->GetParent();
    if (!m_walk.inTuplet && m_walk.container && KindOf(m_walk.container) == ElementKind::Tuplet)
        m_walk.container = m_walk.measure;
}

bool MusicXMLImporter::ReadStepAndOctave(const XmlNode* position, int stepCode, int octaveCode,
                                         NoteScoreElement* note)
{
    long long octave = 0;
    for (const XmlNode* child = position->GetChildren(); child; child = child->GetNext()) {
        const int code = CodeOf(child);
        if (code == stepCode) {
            const std::string_view letter = ElementBytes(child);
            if (letter.size() == 1 && letter[0] >= 'A' && letter[0] <= 'G') {
                note->SetStep(letter[0]);
                continue;
            }
            const wxString step = ElementText(child).Strip(wxString::both);
            if (!IsStepLetter(step))
                return BadValue(child, ElementText(child));
            note->SetStep(static_cast<char>(step[0].GetValue()));
        } else if (code == octaveCode) {
            if (!ReadInRange(child, MIN_OCTAVE, MAX_OCTAVE, octave))
                return false;
            note->SetOctave(static_cast<int>(octave));
        } else if (code == MXL_ALTER) {
            // Kept as the file says it, up to the triple sharp or flat; a
            // microtone (a fraction of a semitone) is rounded to the nearest
            // semitone and counted in the report. A half semitone keeps its
            // whole ones (0.5 is 0, -1.5 is -1), as a quarter-tone sign
            // beside it stands for them and brings the half back.
            double alter = 0;
            const wxString text = ElementText(child).Strip(wxString::both);
            if (!text.ToCDouble(&alter) || !(std::fabs(alter) <= MAX_ALTER))
                return BadValue(child, ElementText(child));
            const double whole = std::trunc(alter);
            const double semitones = std::fabs(alter - whole) == 0.5 ? whole : std::round(alter);
            if (semitones != alter)
                ++m_walk.report.roundedAlters;
            note->SetAlter(static_cast<int>(semitones));
        }
    }
    return true;
}

bool MusicXMLImporter::ReadPitch(const XmlNode* pitch, TimeSpanningScoreElement* element)
{
    return ReadStepAndOctave(pitch, MXL_STEP, MXL_OCTAVE, static_cast<NoteScoreElement*>(element));
}

bool MusicXMLImporter::ReadUnpitched(const XmlNode* unpitched, TimeSpanningScoreElement* element)
{
    auto* note = static_cast<NoteScoreElement*>(element);
    note->SetUnpitched(true);
    // Without a display position the note sits on the middle line.
    note->SetStep('B');
    note->SetOctave(4);
    return ReadStepAndOctave(unpitched, MXL_DISPLAY_STEP, MXL_DISPLAY_OCTAVE, note);
}

void MusicXMLImporter::AddImpliedQuarterTone(NoteScoreElement* note)
{
    for (const CodedNode& coded : m_noteChildren) {
        if (coded.code != MXL_PITCH)
            continue;
        const XmlNode* alter = ChildWithCode(coded.node, MXL_ALTER);
        const int code = alter ? QuarterToneOfAlterText(ElementText(alter)) : -1;
        if (code < 0)
            return;
        auto* accident = new NoteAccidentScoreElement();
        accident->SetAccident(code);
        accident->SetMarks(ACCIDENTAL_MARK_IMPLIED);
        note->Add(accident);
        // The half semitone is kept after all.
        --m_walk.report.roundedAlters;
        return;
    }
}

bool MusicXMLImporter::ReadProperties(const XmlNode* note, TimeSpanningScoreElement* element)
{
    auto* pitched = KindOf(element) == ElementKind::Note ? static_cast<NoteScoreElement*>(element) : nullptr;
    long long duration = 0;
    bool typed = false;
    bool stemmed = false;
    int dots = 0;
    for (const CodedNode& coded : m_noteChildren) {
        const XmlNode* child = coded.node;
        switch (coded.code) {
        case MXL_DURATION:
            if (!ReadDuration(child, 0, MAX_IMPORT_QUARTERS * MAX_IMPORT_DIVISIONS, duration))
                return false;
            break;
        case MXL_TYPE:
            // A type outside the table ("crotchet") would be read as some
            // other one: the file is refused instead, naming it.
            if (const wxString type = ElementText(child); !IsDurationText(type))
                return BadValue(child, type);
            else
                element->SetWrittenType(DurationCodeFromText(type));
            typed = true;
            break;
        case MXL_STEM:
            if (pitched)
                pitched->SetStem(StemFromText(ElementText(child)));
            stemmed = true;
            break;
        case MXL_DOT:
            if (++dots > MAX_WRITTEN_DOTS)
                return BadValue(child, wxString::Format("%d", dots));
            element->Add(new DotScoreElement());
            break;
        case MXL_ACCIDENTAL:
            // A note carries one accidental; a second one in a file is passed over.
            if (pitched && !pitched->GetAccident()) {
                const wxString& text = ElementText(child);
                int code = AccidentalCodeFromText(text);
                // A text outside the table (an empty one, "flat-down",
                // quarter tones, "triple-sharp"...) never changes the pitch:
                // the sign shown is the one the file's alteration implies,
                // none when the table has no sign for it.
                const wxString* known = AccidentalText(code);
                if (code == ACCIDENTAL_NATURAL && !(known && *known == text)) {
                    if (std::abs(pitched->GetAlter()) > 2)
                        break;
                    code = AccidentalOfAlteration(pitched->GetAlter());
                }
                auto* accident = new NoteAccidentScoreElement();
                accident->SetAccident(code);
                accident->SetMarks(AccidentalMarksOf(child));
                element->Add(accident);
            }
            break;
        case MXL_NOTATIONS:
            ReadTies(child, element);
            ReadMarks(child, element);
            break;
        case MXL_LYRIC: ReadLyric(child, element); break;
        case MXL_BEAM: {
            BeamMarks beams = element->GetBeams();
            if (ReadBeam(child, beams))
                element->SetBeams(beams);
            else
                ++m_walk.report.beams;
            m_walk.beamsRead = true;
            break;
        }
        case MXL_NOTEHEAD:
            if (pitched) {
                pitched->SetNotehead(NoteheadShapeFromText(ElementText(child)));
                pitched->SetHeadFill(NoteheadFillOf(child));
            }
            break;
        default: break;
        }
    }
    // A grace note the file gives no stem has it up.
    if (pitched && !stemmed && element->GetGrace().grace) {
        pitched->SetStem(STEM_UP);
        stemmed = true;
    }
    // Notes the file gives no stem get one when the part is complete.
    if (pitched && stemmed)
        m_walk.unstemmed.erase(pitched);
    else if (pitched)
        m_walk.unstemmed.insert(pitched);
    // A quarter tone written only as an alteration still needs its sign.
    if (pitched && !pitched->GetAccident())
        AddImpliedQuarterTone(pitched);
    // A note's own accidental decides its alteration, as in the editor; a
    // quarter-tone sign leaves the file's whole semitones.
    if (pitched && pitched->GetAccident() && !QuarterToneAlterText(pitched->GetAccident()->GetAccident()))
        pitched->SetAlter(AlterationOfAccidental(pitched->GetAccident()->GetAccident()));

    // A grace note has no duration to count in divisions.
    if (element->GetGrace().grace)
        return true;
    const TupletScoreElement* tuplet = TupletOfLast();
    bool stored = true;
    if (duration > 0) {
        stored = m_walk.durations->Store(element, duration);
        if (stored && !typed)
            m_walk.durations->InferType(element, tuplet);
    } else {
        stored = m_walk.durations->StoreWrittenLength(element, tuplet);
    }
    if (!stored) {
        for (const CodedNode& coded : m_noteChildren)
            if (coded.code == MXL_DURATION)
                return duration > 0 ? DurationError(ImportFailure::DurationTooLong, coded.node)
                                    : BadValue(coded.node, ElementText(coded.node));
        // Its written length, in its tuplet, and those before it cannot be
        // counted in divisions the score keeps.
        BadValue(note, wxString());
        const wxString* type = DurationText(element->GetWrittenType());
        m_error.name = type ? *type : wxString();
        m_error.kind = tuplet ? ImportFailure::TupletsCombined : ImportFailure::WrittenLengthCombined;
        if (tuplet)
            m_error.value = wxString::Format("%d:%d", tuplet->GetActual(), tuplet->GetNormal());
        return false;
    }
    return true;
}

void MusicXMLImporter::ReadTies(const XmlNode* notations, TimeSpanningScoreElement* element)
{
    for (const XmlNode* child = notations->GetChildren(); child; child = child->GetNext()) {
        if (CodeOf(child) != MXL_TIED)
            continue;
        auto* tie = new TieScoreElement();
        tie->SetStart(AttributeText(child, MusicXMLAttr::Type, MusicXMLAttr::Start) == MusicXMLAttr::Start);
        tie->SetOver(AttributeText(child, MusicXMLAttr::Orientation, MusicXMLAttr::Over) == MusicXMLAttr::Over);
        element->Add(tie);
    }
}
