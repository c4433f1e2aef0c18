// Writes the whole score as one MusicXML file (score-partwise): the staves
// of the score root, one part for each run of staves of one part
// (model/PartInfo.h), each staff's voices joined by `backup`, a spacer
// written as a `forward`, the part list with names, abbreviations and
// groups.
//
// A visitor over the score tree: it builds the XML tree in memory while it
// visits (XmlOutTree: UTF-8 pieces, written into one buffer), then writes it
// in one go to a temporary file beside the target and
// renames that over the target, so a failed export never leaves a
// half-written file in place of a good one.
//
// Element order inside `note` and `attributes` is the order the MusicXML
// schema requires. Durations and divisions are written as ExportDivisions
// decides, so that readers play the rhythm the notation shows.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <wx/string.h>

#include "model/ScoreElementVisitor.h"
#include "musicxml/XmlTail.h"

struct MeasureSide;
struct PartInfo;
class MeasureScoreElement;
class MusicInformation;
class StaffScoreElement;
class DocumentScoreElement;
class ExportDivisions;
class MusicXMLCommon;
class NoteMarks;
struct MetronomeNote;
struct NoteDynamic;
enum class MarkPlacement;
class ScoreElement;
class TimeSpanningScoreElement;
class XmlOutElement;
class XmlOutTree;

class MusicXMLExporter : public ScoreElementVisitor {
public:
    explicit MusicXMLExporter(const wxString& fileName);
    ~MusicXMLExporter() override;
    MusicXMLExporter(const MusicXMLExporter&) = delete;
    MusicXMLExporter& operator=(const MusicXMLExporter&) = delete;

    // Builds the document from the score root and writes it to the file.
    // False when the file cannot be written (GetFailureReason); the target
    // is then left as it was.
    bool Export();
    // Builds the document from the score root without writing it.
    const XmlOutTree& BuildDocument();
    // The text Export writes: the document built from the score root. False
    // when some staff's lengths need more divisions than a file can hold,
    // or when a text cannot be encoded.
    bool BuildText(std::string& text);
    // Fields written into the identification's `miscellaneous` after the
    // other information's own, as (name, text) pairs.
    void SetMiscellaneousFields(std::vector<std::pair<wxString, wxString>> fields)
    {
        m_miscellaneous = std::move(fields);
    }
    // The staff's height written in the `<scaling>` of `<defaults>`, in
    // tenths of a millimetre (10 mm unless set).
    void SetStaffSize(int tenths) { m_staffSize = tenths; }
    // The system's reason for the last failed Export.
    const wxString& GetFailureReason() const { return m_failureReason; }

    void VisitStaff(StaffScoreElement* e) override;
    void VisitTuplet(TupletScoreElement* e) override;
    void VisitTie(TieScoreElement* e) override;
    void VisitRest(RestScoreElement* e) override;
    void VisitNote(NoteScoreElement* e) override;
    void VisitNoteAccident(NoteAccidentScoreElement* e) override;
    void VisitDot(DotScoreElement* e) override;
    void VisitChord(ChordScoreElement* e) override;
    void VisitMeter(MeterScoreElement* e) override;
    void VisitMeasure(MeasureScoreElement* e) override;
    void VisitKey(KeyScoreElement* e) override;
    void VisitClef(ClefScoreElement* e) override;
    void VisitDocument(DocumentScoreElement* e) override;

private:
    // Creates an element named by its code, with one text child when `text`
    // is not empty, appended to `parent`.
    XmlOutElement* AddElement(int code, const wxString& text, XmlTail& parent);
    XmlOutElement* AddNumber(int code, long long value, XmlTail& parent);

    // Header and structure (MusicXMLExporter.cpp).
    void WriteHeader(const DocumentScoreElement* root);
    void WriteDefaults();
    // One staff's measure, voice by voice, joined by `backup`
    // (VisitMeasure writes the staff's part of the current measure).
    void WriteVoice(MeasureScoreElement* measure, int voice);
    void WriteMeasureStart(const MeasureScoreElement* measure);
    // A `backup` or `forward` of `duration` divisions (a forward in the
    // voice and staff being written).
    void WriteMove(int code, long long duration);
    void WriteSignatures();
    void WriteBarline(const MeasureSide& side, const wxString& location);

    // Notes and rests (MusicXMLExporterNotes.cpp).
    // Collects the dots, ties and accidental of the element (VisitDot,
    // VisitTie, VisitNoteAccident fill them in).
    void CollectChildren(ScoreElement* element);
    // What notes and rests share, in the schema's order: duration, tie,
    // type, dot, accidental, time-modification.
    void WriteTimeAndAccidental(const TimeSpanningScoreElement* element, XmlTail& note);
    void WriteNotations(XmlTail& note, bool isRest);
    // A grace note's `grace` element, first in the note.
    void WriteGrace(const TimeSpanningScoreElement* element, XmlTail& note);
    // The note's `staff`, in a part of several staves.
    void WriteStaffNumber(XmlTail& note);
    // A whole-measure rest for a measure of the staff that holds no music
    // (WritesMeasureRest), in the voice of `voice` (ExportMeasureRests.cpp).
    void WriteMeasureRest(const MeasureScoreElement* measure, int voice);
    // Words (ExportWords.cpp): a note's lyrics; the measure's chord
    // symbols not written yet whose onset lies before `end` (divisions
    // from the measure's start), each at the current position with the
    // offset that brings it to its onset.
    void WriteLyrics(const NoteScoreElement* note, XmlTail& element);
    // The title block as the first page's credits, when it came from them
    // or has a subtitle (which has no other place).
    void WriteCredits(const MusicInformation* information);
    void WriteMiscellaneous(const MusicInformation* information, XmlTail& identification);
    void WriteChordSymbolsBefore(const MeasureScoreElement* measure, long long end);
    // The element's `beam` elements, level by level (ExportBeams.cpp).
    void WriteBeams(const TimeSpanningScoreElement* element, XmlTail& note);

    // Parts (MusicXMLExporterParts.cpp).
    // The staves of the score root gathered into parts, in order.
    static std::vector<std::vector<StaffScoreElement*>> GatherParts(DocumentScoreElement* root);
    // The part's entry in the part list, with the groups that start before
    // it and stop after the one before.
    void WritePartListEntry(const PartInfo& part, const wxString& id);
    void WritePart(const std::vector<StaffScoreElement*>& staves, const wxString& id);
    // Stops every group still open at the end of the part list.
    void CloseGroups();
    // What a part states in its first `attributes`: staves, part symbol,
    // transposition (WriteSignatures puts them in the schema's order).
    void WritePartAttributesBefore(XmlTail& attributes);
    void WritePartAttributesAfter(XmlTail& attributes);
    // The note's articulations and fermatas (musicxml/ExportMarks.cpp).
    void WriteMarks(XmlTail& notations);
    void WriteDynamicMarks(const NoteDynamic& dynamic, XmlTail& marks);
    void WriteDirections(bool atEnd);
    // A `direction` in the measure, placed as given, and its voice and
    // staff (the note's own, so that a reader of a part with several staves
    // and voices finds the element it belongs to).
    XmlOutElement* OpenDirection(MarkPlacement placement);
    void WriteDirectionVoiceAndStaff(XmlTail& direction);
    // The words, tempo and rehearsal marks, segno and coda of the note.
    void WriteTextDirections(bool atEnd);
    void WriteMetronomeNotes(const std::vector<MetronomeNote>& notes, XmlTail& metronome);

    wxString m_fileName;
    std::unique_ptr<XmlOutTree> m_document;
    std::vector<std::string> m_names; // the vocabulary's names in UTF-8, by code
    DocumentScoreElement* m_score;
    const MusicXMLCommon* m_vocabulary;
    wxString m_failureReason;
    int m_staffSize = 100;
    std::vector<std::pair<wxString, wxString>> m_miscellaneous;

    // Visit state, used only while building.
    XmlTail m_root;
    XmlTail m_partList;
    XmlTail m_part;
    XmlTail m_measure;
    XmlTail m_attributes;
    XmlTail* m_xmlParent = nullptr;
    std::unique_ptr<ExportDivisions> m_divisions;
    int m_partNumber = 1;
    int m_measureNumber = 0;
    // The part being written: its staves, the one written now (1-based),
    // the voice written now, and whether notes state their voice.
    const std::vector<StaffScoreElement*>* m_partStaves = nullptr;
    int m_staffIndex = 1;
    // The file's multi-measure rest of the measure being written, until the
    // measure's first attributes carry it.
    int m_multipleRest = 0;
    int m_voice = 1;
    bool m_writeVoices = false;
    // Time written in the current measure since its start or the last
    // `backup`, in divisions.
    long long m_position = 0;
    bool m_measureStarted = false;
    // Groups open in the part list: (group id, number written), outermost
    // first.
    std::vector<std::pair<int, int>> m_openGroups;
    // The last measure number that was a number.
    long m_lastNumber = 0;
    std::vector<ScoreElement*> m_signatures; // keys, times and clefs not written yet
    bool m_divisionsWritten = false;
    // Chord symbols of the measure written so far, and whether the voice
    // being written carries them (the measure's first).
    size_t m_symbolsWritten = 0;
    bool m_writeSymbols = false;
    // Some staff's lengths need more divisions than a file can hold.
    bool m_timeUnwritable = false;
    bool m_inChord = false;
    // Bits: member of a tuplet, its first element, its last element.
    int m_tupletPosition = 0;
    const TupletScoreElement* m_tuplet = nullptr; // the tuplet being written

    // The children of the note or rest being written.
    int m_dots = 0;
    const NoteAccidentScoreElement* m_accident = nullptr;
    std::vector<const TieScoreElement*> m_ties;
    const NoteMarks* m_marks = nullptr;
};
