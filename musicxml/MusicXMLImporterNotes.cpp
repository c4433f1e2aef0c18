// Reading `note` elements: tuplet marks, chord marks, the note or rest, and
// its properties.
#include <algorithm>

#include <wx/xml/xml.h>

#include "model/ChordScoreElement.h"
#include "model/DotScoreElement.h"
#include "model/ElementRelease.h"
#include "model/MeasureScoreElement.h"
#include "model/NoteAccidentScoreElement.h"
#include "model/NoteScoreElement.h"
#include "model/PitchRules.h"
#include "model/RestScoreElement.h"
#include "model/ScoreCodes.h"
#include "model/TieScoreElement.h"
#include "model/TupletScoreElement.h"
#include "musicxml/ImportDurations.h"
#include "musicxml/MusicXMLCommon.h"
#include "musicxml/MusicXMLImporter.h"
#include "musicxml/MusicXMLValues.h"
#include "musicxml/WrittenDurations.h"
#include "app/XmlText.h"

namespace {

// Octaves beyond these are taken for a broken file (the schema allows 0..9;
// some writers use -1).
constexpr long long MIN_OCTAVE = -1;
constexpr long long MAX_OCTAVE = 10;

bool IsStepLetter(const wxString& text)
{
    return text.length() >= 1 && text[0] >= 'A' && text[0] <= 'G';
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

bool MusicXMLImporter::ReadNote(const wxXmlNode* note)
{
    // The passes below look at the children several times: name each one
    // by its code once.
    m_noteChildren.clear();
    bool pitched = false;
    bool chordMark = false;
    for (const wxXmlNode* child = note->GetChildren(); child; child = child->GetNext()) {
        const int code = CodeOf(child);
        if (code == MXL_GRACE)
            return true;
        pitched = pitched || code == MXL_PITCH || code == MXL_UNPITCHED;
        chordMark = chordMark || code == MXL_CHORD;
        if (code != MXL_NO_CODE)
            m_noteChildren.push_back({child, code});
    }

    ReadTupletMarks();

    // A chord holds notes: the chord mark of a rest, or of a note that
    // follows a rest or opens a measure, is passed over.
    m_walk.chordFlag = chordMark && pitched && dynamic_cast<NoteScoreElement*>(m_walk.lastElement);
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
        Hold(element);
        m_walk.lastElement = element;
        if (child.code == MXL_PITCH && !ReadPitch(child.node, element))
            return false;
        if (child.code == MXL_UNPITCHED && !ReadUnpitched(child.node, element))
            return false;
        if (m_walk.tupletStopPending)
            m_walk.inTuplet = m_walk.tupletStopPending = false;
    }
    return !element || ReadProperties(note, element);
}

void MusicXMLImporter::ReadTupletMarks()
{
    for (const CodedNode& child : m_noteChildren) {
        if (child.code != MXL_NOTATIONS)
            continue;
        for (const wxXmlNode* mark = child.node->GetChildren(); mark; mark = mark->GetNext()) {
            if (CodeOf(mark) != MXL_TUPLET)
                continue;
            if (mark->GetAttribute(MusicXMLAttr::Type, MusicXMLAttr::Start) == MusicXMLAttr::Start) {
                // The triplet joins the measure with its first member, so a
                // start that gets none leaves nothing behind.
                Flush();
                DropHeldTuplet();
                m_walk.heldTuplet = new TupletScoreElement();
                m_walk.container = m_walk.heldTuplet;
                m_walk.inTuplet = true;
            } else {
                m_walk.tupletStopPending = true;
            }
        }
    }
}

void MusicXMLImporter::JoinChord()
{
    ScoreElement* holder = ContainerOfLast();
    if (dynamic_cast<ChordScoreElement*>(holder)) {
        m_walk.container = holder;
        return;
    }
    auto* chord = new ChordScoreElement();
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
    if (!m_walk.chordFlag && dynamic_cast<ChordScoreElement*>(m_walk.container))
        m_walk.container = m_walk.container->GetParent();
    if (!m_walk.inTuplet && dynamic_cast<TupletScoreElement*>(m_walk.container))
        m_walk.container = m_walk.measure;
}

bool MusicXMLImporter::ReadPitch(const wxXmlNode* pitch, TimeSpanningScoreElement* element)
{
    auto* note = static_cast<NoteScoreElement*>(element);
    long long octave = 0;
    for (const wxXmlNode* child = pitch->GetChildren(); child; child = child->GetNext()) {
        switch (CodeOf(child)) {
        case MXL_STEP:
            if (!IsStepLetter(ElementText(child)))
                return BadValue(child, ElementText(child));
            note->SetStep(static_cast<char>(ElementText(child)[0].GetValue()));
            break;
        case MXL_ALTER:
            note->SetAlter(static_cast<int>(std::clamp(ReadNumber(ElementText(child)), -2LL, 2LL)));
            break;
        case MXL_OCTAVE:
            if (!ReadInRange(child, MIN_OCTAVE, MAX_OCTAVE, octave))
                return false;
            note->SetOctave(static_cast<int>(octave));
            break;
        default: break;
        }
    }
    return true;
}

bool MusicXMLImporter::ReadUnpitched(const wxXmlNode* unpitched, TimeSpanningScoreElement* element)
{
    auto* note = static_cast<NoteScoreElement*>(element);
    note->SetUnpitched(true);
    // Without a display position the note sits on the middle line.
    note->SetStep('B');
    note->SetOctave(4);
    long long octave = 0;
    for (const wxXmlNode* child = unpitched->GetChildren(); child; child = child->GetNext()) {
        switch (CodeOf(child)) {
        case MXL_DISPLAY_STEP:
            if (!IsStepLetter(ElementText(child)))
                return BadValue(child, ElementText(child));
            note->SetStep(static_cast<char>(ElementText(child)[0].GetValue()));
            break;
        case MXL_DISPLAY_OCTAVE:
            if (!ReadInRange(child, MIN_OCTAVE, MAX_OCTAVE, octave))
                return false;
            note->SetOctave(static_cast<int>(octave));
            break;
        default: break;
        }
    }
    return true;
}

bool MusicXMLImporter::ReadProperties(const wxXmlNode* note, TimeSpanningScoreElement* element)
{
    auto* pitched = dynamic_cast<NoteScoreElement*>(element);
    long long duration = 0;
    bool typed = false;
    bool stemmed = false;
    int dots = 0;
    for (const CodedNode& coded : m_noteChildren) {
        const wxXmlNode* child = coded.node;
        switch (coded.code) {
        case MXL_DURATION:
            if (!ReadInRange(child, 0, MAX_IMPORT_QUARTERS * MAX_IMPORT_DIVISIONS, duration))
                return false;
            break;
        case MXL_TYPE:
            element->SetType(DurationCodeFromText(ElementText(child)));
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
                auto* accident = new NoteAccidentScoreElement();
                const wxString& text = ElementText(child);
                int code = AccidentalCodeFromText(text);
                // A text outside the table (an empty one, "flat-down",
                // quarter tones...) never changes the pitch: the sign shown
                // is the one the file's alteration implies.
                const wxString* known = AccidentalText(code);
                if (code == ACCIDENTAL_NATURAL && !(known && *known == text))
                    code = AccidentalOfAlteration(pitched->GetAlter());
                accident->SetAccident(code);
                element->Add(accident);
            }
            break;
        case MXL_NOTATIONS: ReadTies(child, element); break;
        default: break;
        }
    }
    // Notes the file gives no stem get one when the part is complete.
    if (pitched && stemmed)
        m_walk.unstemmed.erase(pitched);
    else if (pitched)
        m_walk.unstemmed.insert(pitched);
    // A note's own accidental decides its alteration, as in the editor.
    if (pitched && pitched->GetAccident())
        pitched->SetAlter(AlterationOfAccidental(pitched->GetAccident()->GetAccident()));

    const bool inTuplet = dynamic_cast<TupletScoreElement*>(m_walk.heldContainer)
        || (dynamic_cast<ChordScoreElement*>(m_walk.heldContainer)
            && dynamic_cast<TupletScoreElement*>(m_walk.heldContainer->GetParent()));
    bool stored = true;
    if (duration > 0) {
        stored = m_walk.durations->Store(element, duration);
        if (stored && !typed)
            m_walk.durations->InferType(element, inTuplet);
    } else {
        stored = m_walk.durations->StoreWrittenLength(element, inTuplet);
    }
    if (!stored) {
        for (const CodedNode& coded : m_noteChildren)
            if (coded.code == MXL_DURATION)
                return BadValue(coded.node, ElementText(coded.node));
        return BadValue(note, wxString());
    }
    return true;
}

void MusicXMLImporter::ReadTies(const wxXmlNode* notations, TimeSpanningScoreElement* element)
{
    for (const wxXmlNode* child = notations->GetChildren(); child; child = child->GetNext()) {
        if (CodeOf(child) != MXL_TIED)
            continue;
        auto* tie = new TieScoreElement();
        tie->SetStart(child->GetAttribute(MusicXMLAttr::Type, MusicXMLAttr::Start) == MusicXMLAttr::Start);
        tie->SetOver(child->GetAttribute(MusicXMLAttr::Orientation, MusicXMLAttr::Over) == MusicXMLAttr::Over);
        element->Add(tie);
    }
}
