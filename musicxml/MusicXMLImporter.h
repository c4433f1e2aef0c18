// Reads a MusicXML file (score-partwise) into the score root: every staff
// of every part, with all its voices, unless the caller chooses one part or
// one staff.
//
// The constructor parses the file once and counts its parts; Import walks
// the parsed document once per staff and builds one staff under the score
// root for each staff of each part (model/PartInfo.h), and fills the title
// block.
// Elements are dispatched on their vocabulary code (MusicXMLCommon); what
// the reader does not understand is passed over with everything inside it.
//
// A file that cannot be read, is not a partwise score, or holds a value no
// score can hold (an octave of 99999, divisions of 0, ...) imports nothing:
// GetError tells why, and the score root is left exactly as it was.
#pragma once

#include <memory>
#include <unordered_set>
#include <utility>
#include <vector>

#include <wx/string.h>

#include "app/XmlNodeTree.h"
#include "model/Fraction.h"
#include "model/MeasureSide.h"
#include "model/MusicInformation.h"
#include "model/PartInfo.h"
#include "model/NoteMarks.h"
#include "musicxml/ImportReport.h"
#include "musicxml/MusicXMLImportError.h"

class DocumentScoreElement;
class ImportDurations;
class MeasureScoreElement;
class MusicXMLCommon;
class NoteScoreElement;
class RestScoreElement;
class ScoreElement;
class StaffScoreElement;
class TimeSpanningScoreElement;
class TupletScoreElement;
class XmlNode;

class MusicXMLImporter {
public:
    explicit MusicXMLImporter(const wxString& fileName);
    ~MusicXMLImporter();
    MusicXMLImporter(const MusicXMLImporter&) = delete;
    MusicXMLImporter& operator=(const MusicXMLImporter&) = delete;

    // Number of `part` elements under the root; 0 when the file could not be
    // read or is not a partwise score.
    unsigned GetPartCount() const { return m_partCount; }
    // Chooses the one part to read (1-based); a number that is 0 or larger
    // than the part count changes nothing. At construction every part is
    // read.
    void SetPart(unsigned part);
    // Chooses the one staff of the chosen part (of part 1 when none is
    // chosen) to read, 1-based; 0, as at construction, reads every staff.
    // Import refuses a staff the part does not have.
    void SetStaff(unsigned staff) { m_chosenStaff = staff; }
    unsigned GetStaff() const { return m_chosenStaff; }
    // Back to reading every part and staff.
    void SetWholeScore() { m_chosenPart = m_chosenStaff = 0; }
    // Staves of part `part` (1-based): the largest `staves` the part gives,
    // 1 when it gives none; 0 for a part that does not exist.
    unsigned GetStaffCount(unsigned part) const;
    // What the part chooser offers: every staff of every part, in file
    // order: "2: Flute" for a part on one staff, "Piano – staff 1 of 2" for
    // each staff of a part with several ("Part 3" when unnamed). A file
    // with one part on one staff offers one choice and asks nothing.
    std::vector<wxString> GetChoiceLabels() const;
    // Chooses part and staff by the 1-based index of a choice; an index
    // outside the choices changes nothing.
    void SetChoice(unsigned choice);
    // The identification's miscellaneous fields, (name, text) in file
    // order, as the last Read found them.
    const std::vector<std::pair<wxString, wxString>>& GetMiscellaneousFields() const { return m_miscellaneous; }
    // What the last Import left out of the file.
    const ImportReport& GetReport() const { return m_walk.report; }
    // Reads the score (or the chosen part) into the score root: Read, then Place. False,
    // with the score root unchanged, when the file cannot be imported
    // (GetError).
    bool Import();
    // Reads the chosen part into a staff and a title block of its own,
    // leaving the score root alone, so that a file can be read completely
    // before the open score gives way to it. False when the file cannot be
    // imported (GetError).
    bool Read();
    // Whether Read succeeded and its result has not been placed yet.
    bool IsRead() const { return m_read; }
    // Puts what Read built into the score root: the title block replaces
    // the root's, the staves are added after the root's children in score
    // order (callers empty the root first). Nothing without a successful
    // Read.
    void Place();
    // Why the file cannot be imported (kind None while all is well).
    const MusicXMLImportError& GetError() const { return m_error; }
    const wxString& GetFileName() const { return m_fileName; }
    // The staff's height the file's `<scaling>` gives, in millimetres as
    // text; the file's own two numbers ("0 mm / 40") when they make no
    // size; empty when it gives none (ImportScaling.cpp).
    const wxString& GetStaffMillimetres() const { return m_staffMillimetres; }

private:
    // Each voice of a measure: where its music ends so far, in the file's
    // divisions, and how many notes and rests it holds (chord members not
    // counted).
    struct VoiceTime {
        int voice;
        long long end;
        int elements;
    };

    // Header and structure (MusicXMLImporter.cpp).
    // Fills m_parts from the root's `part` elements and the part list.
    void ListParts(const XmlNode* root);
    bool ReadRoot(const XmlNode* root);
    void ReadDefaults(const XmlNode* defaults);
    // Whether a staff read holds anything the score can show (a note,
    // rest, clef, key or time signature).
    static bool HoldsMusic(const StaffScoreElement* staff);
    // The chooser's label of the chosen part and staff.
    wxString ChoiceLabel() const;
    // Reads the part's staves (the chosen one, or all).
    bool ReadPart(const XmlNode* part);
    // Reads staff `staff` of the part, every voice of it, into a staff of
    // its own.
    bool ReadStaffOfPart(const XmlNode* part, const PartInfo& info);
    bool ReadMeasure(const XmlNode* measure);
    // The staff's divisions, stems, opening clef and ties once it is read.
    void FinishStaff();
    // The part's first `divisions` element, null when it has none.
    const XmlNode* FirstDivisionsOf(const XmlNode* part) const;
    // Follows the note in time; false (nothing read) for a note of another
    // staff, or a duration the importer does not read (with the error
    // set). A grace note takes no time.
    bool TakeInTime(const XmlNode* note);
    // The voice number of a `voice` text on the staff being read: its
    // number when it is one in 1..MAX_VOICE_NUMBER; any other text (0,
    // 10000, a name) gets a number of its own above that range, in the
    // order the staff meets them.
    int VoiceNumberOf(const wxString& text);
    // Notes of another voice follow: what is open (a chord, a tuplet) ends.
    void SwitchVoice(int voice);
    // Moves the time by a `backup` or `forward`; false for a duration the
    // importer does not read (the error says why).
    bool MoveTime(const XmlNode* element, bool forward);
    // Spacers filling the time a voice leaves before its next note: one,
    // or as many as a gap longer than any one element takes.
    void FillGap(long long length);
    // Counts what the note carries that the score does not hold.
    void CountLeftOut(const XmlNode* note);
    // Whether an `attributes` child (clef, key, time) is for the staff
    // being read: it has no `number`, or that number is the staff's.
    bool ForChosenStaff(const XmlNode* element) const;
    // Whether a `direction`, `harmony` or `figured-bass` is counted on the
    // staff being read: it names that staff, or none and the staff is the
    // part's first.
    bool OnChosenStaff(const XmlNode* element) const;
    // Counts the notes and rests of a part that is not read.
    void CountOtherPart(const XmlNode* part);
    const XmlNode* ChildWithCode(const XmlNode* element, int code) const;

    // Title block and part names (MusicXMLImporterHeader.cpp).
    void ReadWork(const XmlNode* work);
    void ReadIdentification(const XmlNode* identification);
    void ReadCredit(const XmlNode* credit);
    // The part list's parts, with their names, abbreviations and groups
    // (MusicXMLImporterParts.cpp).
    void ReadPartList(const XmlNode* partList);
    void ReadPartGroup(const XmlNode* group);
    // What the staves of the part share: its entry in the part list (by id,
    // or the entry in its place), its staves, symbol and transposition.
    PartInfo PartInfoOf(const XmlNode* part) const;
    void ReadTransposition(const XmlNode* transpose, Transposition& transposition) const;
    // Staves with fewer measures than the longest get empty measures at
    // their end (a part the file gives fewer measures), so that all staves
    // share every measure.
    void PadShortStaves();
    // Puts a measure's children in the order the export writes them: each
    // voice's together, the voices in the order they first come, and
    // signatures standing together as key, time, clef. Onsets do not
    // change (each voice keeps its own order).
    static void OrderMeasure(MeasureScoreElement* measure);
    // Chooses the title and the poet among what the file offers.
    void FinishTitles();

    // Measure numbers and barlines (MusicXMLImporterBarlines.cpp).
    void ReadMeasureNumber(const XmlNode* measure);
    bool ReadBarline(const XmlNode* barline);
    bool ReadEnding(const XmlNode* ending, MeasureSide& side);
    // Puts the waiting element in place and drops a triplet that got no
    // member.
    void FinishMeasure();
    // After a successful walk: the staves are padded and the titles chosen
    // (Place puts them into the score root).
    void Finish();
    // After a failed walk: destroys what was built; the score root never
    // saw it.
    void Discard();

    // Attributes and values (MusicXMLImporterAttributes.cpp).
    bool ReadAttributes(const XmlNode* attributes);
    void ReadKey(const XmlNode* key);
    // A `measure-style`: its multi-measure rest is kept on the measure.
    void ReadMeasureStyle(const XmlNode* style);
    bool ReadTime(const XmlNode* time);
    bool ReadClef(const XmlNode* clef);
    // Reads the element's text as a number and checks it against the range;
    // outside it, records a BadValue error and answers false.
    bool ReadInRange(const XmlNode* element, long long low, long long high, long long& value);
    bool BadValue(const XmlNode* element, const wxString& value);
    // A `duration` or `divisions` (DurationText.h) of [low, high]; false
    // with the error that says what is wrong with it.
    bool ReadDuration(const XmlNode* element, long long low, long long high, long long& value);
    bool DurationError(ImportFailure kind, const XmlNode* element);
    // Adds a key, time or clef to the current measure.
    void AddToMeasure(ScoreElement* element);

    // Notes (MusicXMLImporterNotes.cpp).
    bool ReadNote(const XmlNode* note);
    // The note's `time-modification` ratio (1:1 without one); false, with a
    // BadValue error, for a number outside 1..99.
    bool ReadTupletRatio(long long& actual, long long& normal);
    // Opens and closes tuplets: at a `tuplet` start or stop mark, and, as a
    // reader groups them, at a note whose ratio differs from the open one.
    bool ReadTupletMarks(bool chordMember);
    // Ends a group given only by ratios once its members fill it.
    void CountTupletMember(const TimeSpanningScoreElement* element);
    // The time and counts of the voice being read.
    VoiceTime& CurrentVoiceTime();
    void JoinChord();
    void LeaveFinishedGroup();
    bool ReadPitch(const XmlNode* pitch, TimeSpanningScoreElement* element);
    // A percussion note: placed at its display step and octave.
    bool ReadUnpitched(const XmlNode* unpitched, TimeSpanningScoreElement* element);
    // Step, octave and alteration of a pitch or a display position, the
    // step and octave under the given element codes.
    bool ReadStepAndOctave(const XmlNode* position, int stepCode, int octaveCode, NoteScoreElement* note);
    bool ReadProperties(const XmlNode* note, TimeSpanningScoreElement* element);
    void AddImpliedQuarterTone(NoteScoreElement* note);
    void ReadTies(const XmlNode* notations, TimeSpanningScoreElement* element);
    // Articulations and fermatas (musicxml/ImportMarks.cpp).
    void ReadMarks(const XmlNode* notations, TimeSpanningScoreElement* element);
    bool ReadOrnaments(const XmlNode* ornaments, NoteMarks& marks);
    // Whether the element inside `articulations` or `ornaments` is kept.
    bool KeepsMark(const XmlNode* mark) const;
    // The marks of a `dynamics` element; false when it holds none.
    bool ReadDynamicMarks(const XmlNode* dynamics, NoteDynamic& dynamic) const;
    // A words, metronome, rehearsal, segno or coda item of a direction;
    // false for any other or one that cannot be kept (a metronome with no
    // beat unit). Texts are cut as the report tells.
    bool ReadTextPart(const XmlNode* child, DirectionPart& part);
    bool ReadMetronome(const XmlNode* metronome, DirectionPart& part);
    MetronomeNote ReadMetronomeNote(const XmlNode* note) const;
    // Dynamics and hairpins (musicxml/ImportDirections.cpp): a direction
    // of the staff read waits, with its onset, for the element of the staff
    // that starts there; `element` was just read at `onset`.
    void ReadDirection(const XmlNode* direction);
    void KeepDirectionsAt(TimeSpanningScoreElement* element, long long onset);
    // At the measure's end: what still waits goes to the element that
    // starts at its onset, or sounds there, or ends the measure.
    void KeepPendingDirections();
    // Words (ImportWords.cpp): a note's lyric, a measure's chord symbol.
    void ReadLyric(const XmlNode* lyric, TimeSpanningScoreElement* element);
    void ReadHarmony(const XmlNode* harmony);
    // The element most recently read waits outside the tree until the next
    // one comes, so that a following chord mark can take it into a chord
    // without searching for it among its container's children.
    void Hold(TimeSpanningScoreElement* element);
    void Flush();
    ScoreElement* ContainerOfLast() const;
    // The tuplet the last element read goes into (directly or in a chord).
    const TupletScoreElement* TupletOfLast() const;
    // A triplet waits outside the tree until its first member comes, so a
    // start that gets none leaves no empty triplet behind.
    void PlaceHeldTuplet();
    void DropHeldTuplet();

    int CodeOf(const XmlNode* node) const;

    // The children of the note element being read, with their codes.
    struct CodedNode {
        const XmlNode* node;
        int code;
    };
    std::vector<CodedNode> m_noteChildren;

    wxString m_fileName;
    wxString m_staffMillimetres;
    XmlNodeTree m_document;
    // The vocabulary code of every element name of the document, by its
    // number (XmlNode::GetNameId).
    std::vector<int> m_codes;
    DocumentScoreElement* m_score;
    const MusicXMLCommon* m_vocabulary;
    unsigned m_partCount;
    unsigned m_chosenPart = 0;  // 0: every part
    unsigned m_chosenStaff = 0; // 0: every staff
    MusicXMLImportError m_error;
    bool m_read = false; // Read succeeded and Place has not run since
    std::vector<std::pair<wxString, wxString>> m_miscellaneous;

    // One part of the file as the chooser offers it.
    struct PartEntry {
        wxString name;       // its part-name in the part list (may be empty)
        // The largest `staves` value the part gives, or staff number its
        // notes use (up to MAX_STAVES).
        unsigned staves = 1;
    };
    std::vector<PartEntry> m_parts;

    // Where a title and a poet can come from, best first.
    struct TitleSources {
        wxString work;
        wxString movement;
        wxString creditTitle;
        wxString largestCredit;
        double largestSize = 0;
        wxString poet;
        wxString lyricist;
        // What the first page's credits say by their type.
        wxString creditSubtitle;
        wxString creditComposer;
        wxString creditLyricist;
        wxString creditRights;
        bool credited = false;
    };
    // The tuplet being read.
    struct TupletGroup {
        bool marked = false;     // opened by a `tuplet` start mark
        bool ratioGiven = false; // its ratio came from a `time-modification`
        long long actual = 3;
        long long normal = 2;
        // Written lengths of its members so far, and the longest type.
        Fraction filled;
        Fraction longest;
        bool complete = false;
    };
    // Walk state, used only during Import; Import starts it afresh.
    struct WalkState {
        MusicInformation information;
        std::unique_ptr<ImportDurations> durations;
        // Notes read without a `stem` element (ChooseMissingStems).
        std::unordered_set<const NoteScoreElement*> unstemmed;
        unsigned partCounter = 0;
        // The staves read so far, in score order, detached until the import
        // succeeds; the one being read, and its number in its part.
        std::vector<StaffScoreElement*> staves;
        StaffScoreElement* staff = nullptr;
        unsigned staffNumber = 1;
        MeasureScoreElement* measure = nullptr;
        ScoreElement* container = nullptr;
        TimeSpanningScoreElement* lastElement = nullptr;
        TimeSpanningScoreElement* held = nullptr;
        ScoreElement* heldContainer = nullptr;
        TupletScoreElement* heldTuplet = nullptr;
        TupletGroup tuplet;
        // Every `note` of the parts read, on any staff, in any voice, and
        // whether any staff read holds music.
        int notesInPart = 0;
        bool holdsMusic = false;
        // Rests of the measure read without a type: alone in its voice, such
        // a rest is a measure rest.
        std::vector<RestScoreElement*> typelessRests;
        // The verses of the staff's lyrics (Lyric::VerseKey), in the order met.
        std::vector<wxString> verseNumbers;
        bool chordFlag = false;
        bool inTuplet = false;
        bool tupletStopPending = false;
        // A `beam` element was read in the chosen part (FinishBeams).
        bool beamsRead = false;
        // The voice of the notes being read (0 before the measure's first).
        int voice = 0;
        // The voice of the last note that opened a chord, when it was read
        // on this staff (0 otherwise); whether the note being read has a
        // chord mark that joins nothing here.
        int chordHeadVoice = 0;
        bool chordMarkPassed = false;
        // Whether the last note that opened a chord is a grace note: a
        // chord mark joins only notes of its own kind.
        bool chordHeadGrace = false;
        std::vector<VoiceTime> voiceTimes;
        // The voice numbers given to texts outside 1..MAX_VOICE_NUMBER on
        // the staff being read.
        std::vector<std::pair<wxString, int>> otherVoiceTexts;
        // Time within the measure, in the file's divisions: where the next
        // note starts, and where the last note not in a chord started.
        long long time = 0;
        long long lastStart = 0;
        ImportReport report;
        // Dynamics and hairpins of the staff read, waiting for the element
        // at their onset (in the measure's time, as `time`), and the
        // voice the file gave them (0 for none).
        struct PendingDirection {
            long long onset;
            int voice;
            NoteMarks marks;
        };
        std::vector<PendingDirection> pendingDirections;
        // The elements of the staff read in the measure, with their onsets.
        std::vector<std::pair<long long, TimeSpanningScoreElement*>> measureOnsets;
        // The onset of the note TakeInTime last took in.
        long long noteOnset = 0;
        TitleSources titles;
        // The part list's parts, in order, with the groups open at each.
        struct ListedPart {
            wxString id;
            wxString name;
            wxString abbreviation;
            std::vector<PartGroup> groups;
        };
        std::vector<ListedPart> listedParts;
        // Groups of the part list open so far, by their `number`.
        std::vector<std::pair<wxString, PartGroup>> openGroups;
        int groupCount = 0;
    };
    WalkState m_walk;
};
