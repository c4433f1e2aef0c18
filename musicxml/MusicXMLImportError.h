// Why a MusicXML file could not be imported, and the message that tells the
// user so.
#pragma once

#include <wx/string.h>

enum class ImportFailure {
    None,
    NotReadable, // the file cannot be opened or read
    NotRegular,  // a folder, FIFO, device or socket, not a file
    Empty,       // the file holds no bytes
    TooLarge,    // larger than the importer reads
    NotXml,      // not well-formed XML (or refused by the XML parser)
    TooDeep,     // elements nested deeper than any score
    Entities,    // declares its own entities
    TooManyAttributes, // an element with more attributes than any score gives
    MarkupTooLong, // one tag, comment or declaration longer than any score's
    TooManyNames,  // more element or attribute names than any score uses
    WrongRoot,   // XML, but not a MusicXML score
    Timewise,    // a score in timewise form
    NoPart,      // a partwise score without any part
    BadValue,    // a value no score can hold (octave 99999, divisions 0, ...)
    BadAttribute, // an attribute value no score can hold (an ending numbered 1 to 1000)
    PartMissing, // the part asked for does not exist
    StaffMissing, // the staff asked for does not exist in the part
    Unusable,    // the chosen part and staff hold nothing the score can show
    NotScore,    // neither XML nor compressed MusicXML (name: what it seems to be)
    NotMxl,      // a zip archive without a MusicXML container naming its score
    MxlMissingScore, // the container names a score the archive does not hold
    MxlDamaged,  // a zip archive that cannot be read
    MxlTooLarge, // the score inside unpacks to more than the importer reads
    MxlBadContainer, // META-INF/container.xml breaks a rule (name: which, in words)
    MxlEncrypted,    // the score's entry is encrypted (name: the entry)
    MxlCompression,  // the score's entry is packed in a way not unpacked here (name: entry, value: how)
    MxlEntryNotScore, // the score's entry is no XML (name: entry, value: what it seems to be)
    MxlEntryNotXml,  // the score's entry is not well-formed XML (name: entry, value: the parser's reason)
    // Durations and divisions (name: the element, value: its text).
    FractionalDuration, // a fraction of a division
    DurationTooLong,    // longer than MAX_IMPORT_QUARTERS quarter notes
    DivisionsTooFine,   // more than MAX_IMPORT_DIVISIONS divisions per quarter
    DivisionsCombined,  // with the divisions before, more than MAX_IMPORT_DIVISIONS
    MxlEntryLink        // the score's entry is a symbolic link (name: entry, value: where it points)
};

struct MusicXMLImportError {
    ImportFailure kind = ImportFailure::None;
    // What the message names besides the file: the system's reason
    // (NotReadable), what the file is (NotRegular), the parser's reason
    // (NotXml), the root element (WrongRoot), the element (BadValue), the
    // size in MB (TooLarge), the number of parts (PartMissing) or staves
    // (StaffMissing), the part and staff (Unusable).
    wxString name;
    // The offending text (BadValue), the limit (TooLarge, TooDeep,
    // TooManyAttributes, MarkupTooLong in KB, TooManyNames), the part
    // asked for (PartMissing).
    wxString value;
    // Line in the file, when known (0 otherwise).
    long line = 0;

    bool Failed() const { return kind != ImportFailure::None; }
};

// The message for the user, from the text catalogue (group
// "MusicXMLImporter", one key per kind), with %1 the file name, %2 the
// name, %3 the value and %4 the line. Empty for ImportFailure::None.
wxString DescribeImportError(const MusicXMLImportError& error, const wxString& fileName);
