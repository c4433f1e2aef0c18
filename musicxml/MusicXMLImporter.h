// Reads one part of a MusicXML file (score-partwise) into the score root.
//
// The constructor parses the file once and counts its parts; the caller
// picks a part (SetPart) and calls Import, which walks the parsed document
// and builds one staff under the score root, and fills the title block.
// Elements are dispatched on their vocabulary code (MusicXMLCommon); what
// the reader does not understand is passed over with everything inside it.
//
// A file that cannot be read, is not a partwise score, or holds a value no
// score can hold (an octave of 99999, divisions of 0, ...) imports nothing:
// GetError tells why, and the score root is left exactly as it was.
#pragma once

#include <memory>
#include <unordered_set>
#include <vector>

#include <wx/string.h>

#include "model/MusicInformation.h"
#include "musicxml/MusicXMLImportError.h"

class DocumentScoreElement;
class ImportDurations;
class MeasureScoreElement;
class MusicXMLCommon;
class NoteScoreElement;
class ScoreElement;
class StaffScoreElement;
class TimeSpanningScoreElement;
class wxXmlDocument;
class wxXmlNode;

class MusicXMLImporter {
public:
    explicit MusicXMLImporter(const wxString& fileName);
    ~MusicXMLImporter();
    MusicXMLImporter(const MusicXMLImporter&) = delete;
    MusicXMLImporter& operator=(const MusicXMLImporter&) = delete;

    // Number of `part` elements under the root; 0 when the file could not be
    // read or is not a partwise score.
    unsigned GetPartCount() const { return m_partCount; }
    // Chooses the part to read (1-based, 1 at construction); a number that is
    // 0 or larger than the part count changes nothing.
    void SetPart(unsigned part);
    // Chooses the staff of the part to read (1-based, 1 at construction).
    void SetStaff(unsigned staff) { m_chosenStaff = staff; }
    unsigned GetStaff() const { return m_chosenStaff; }
    // One label per part, in file order, for the part chooser: the part's
    // name from the part list, or its number when it has none.
    std::vector<wxString> GetPartLabels() const;
    // Reads the chosen part into the score root. False, with the score root
    // unchanged, when the file cannot be imported (GetError).
    bool Import();
    // Why the file cannot be imported (kind None while all is well).
    const MusicXMLImportError& GetError() const { return m_error; }
    const wxString& GetFileName() const { return m_fileName; }

private:
    // Header and structure (MusicXMLImporter.cpp).
    bool ReadRoot(const wxXmlNode* root);
    void ReadWork(const wxXmlNode* work);
    void ReadIdentification(const wxXmlNode* identification);
    bool ReadPart(const wxXmlNode* part);
    bool ReadMeasure(const wxXmlNode* measure);
    // Puts the waiting element in place and drops a triplet that got no
    // member.
    void FinishMeasure();
    // After a successful walk: the staff and the title block go to the
    // score root.
    void Finish();
    // After a failed walk: destroys what was built; the score root never
    // saw it.
    void Discard();

    // Attributes and values (MusicXMLImporterAttributes.cpp).
    bool ReadAttributes(const wxXmlNode* attributes);
    void ReadKey(const wxXmlNode* key);
    bool ReadTime(const wxXmlNode* time);
    bool ReadClef(const wxXmlNode* clef);
    // Reads the element's text as a number and checks it against the range;
    // outside it, records a BadValue error and answers false.
    bool ReadInRange(const wxXmlNode* element, long long low, long long high, long long& value);
    bool BadValue(const wxXmlNode* element, const wxString& value);
    // Adds a key, time or clef to the current measure.
    void AddToMeasure(ScoreElement* element);

    // Notes (MusicXMLImporterNotes.cpp).
    bool ReadNote(const wxXmlNode* note);
    void ReadTupletMarks();
    void JoinChord();
    void LeaveFinishedGroup();
    bool ReadPitch(const wxXmlNode* pitch, TimeSpanningScoreElement* element);
    bool ReadProperties(const wxXmlNode* note, TimeSpanningScoreElement* element);
    void ReadTies(const wxXmlNode* notations, TimeSpanningScoreElement* element);
    // The element most recently read waits outside the tree until the next
    // one comes, so that a following chord mark can take it into a chord
    // without searching for it among its container's children.
    void Hold(TimeSpanningScoreElement* element);
    void Flush();
    ScoreElement* ContainerOfLast() const;
    // A triplet waits outside the tree until its first member comes, so a
    // start that gets none leaves no empty triplet behind.
    void PlaceHeldTuplet();
    void DropHeldTuplet();

    int CodeOf(const wxXmlNode* node) const;

    // The children of the note element being read, with their codes.
    struct CodedNode {
        const wxXmlNode* node;
        int code;
    };
    std::vector<CodedNode> m_noteChildren;

    wxString m_fileName;
    std::unique_ptr<wxXmlDocument> m_document;
    DocumentScoreElement* m_score;
    const MusicXMLCommon* m_vocabulary;
    unsigned m_partCount;
    unsigned m_chosenPart;
    unsigned m_chosenStaff = 1;
    MusicXMLImportError m_error;

    // Walk state, used only during Import.
    MusicInformation m_information;
    std::unique_ptr<ImportDurations> m_durations;
    // Notes read without a `stem` element (ChooseMissingStems).
    std::unordered_set<const NoteScoreElement*> m_unstemmed;
    unsigned m_partCounter = 0;
    StaffScoreElement* m_staff = nullptr; // detached until the import succeeds
    MeasureScoreElement* m_measure = nullptr;
    ScoreElement* m_container = nullptr;
    TimeSpanningScoreElement* m_lastElement = nullptr;
    TimeSpanningScoreElement* m_held = nullptr;
    ScoreElement* m_heldContainer = nullptr;
    ScoreElement* m_heldTuplet = nullptr;
    bool m_chordFlag = false;
    bool m_inTuplet = false;
    bool m_tupletStopPending = false;
};
