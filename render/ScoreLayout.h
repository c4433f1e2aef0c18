// The settings that shape the systems of the score, the line space, how
// lines break (automatically, or after a fixed number of measures) and
// that number, persisted in Layout.xml in the working directory.
#pragma once

#include <cstddef>

#include <wx/string.h>
#include <wx/xml/xml.h>

#include "app/XmlTree.h"
#include "render/SettingsXml.h"

class ScoreLayout {
public:
    // The single instance, created on first use with the defaults (the file
    // is read by the first Load); never destroyed.
    static ScoreLayout* GetInstance();
    virtual ~ScoreLayout();

    // Reads Layout.xml, writing it from the current values first when it is
    // missing. False only when the file cannot be parsed; the values then
    // stay as they were. A file unchanged on disk since the last call (same
    // size and modification time) is not read again.
    // A root element other than "layout" leaves the values as they were;
    // only with reportWrongRoot is it shown in a message box. Drawing passes
    // load without it, so a repaint never opens a box.
    bool Load(bool reportWrongRoot = false);
    // Writes Layout.xml from the current values.
    bool Save();

    // The gap between the staves of consecutive lines, in millimetres (tens
    // of drawing units): 20..100 as read from the file, default 30.
    int GetLineSpace() const { return m_lineSpace; }
    // 1..6 as read from the file, default 4.
    int GetMeasuresPerLine() const { return m_measuresPerLine; }
    void SetLineSpace(int lineSpace) { m_lineSpace = lineSpace; }
    void SetMeasuresPerLine(int measures) { m_measuresPerLine = measures; }
    // Lines break where the measures at their natural width fill the page
    // (the default, written to a new file), or after GetMeasuresPerLine
    // measures (as a file written without the setting reads).
    bool GetAutomaticBreaks() const { return m_automaticBreaks; }
    void SetAutomaticBreaks(bool automatic) { m_automaticBreaks = automatic; }
    // The staff's height in tenths of a millimetre (StaffSize.h); a file's
    // size outside the range or not a number is refused: the value stays
    // as it was and GetRefusal says why (shown by Load(true), never by a
    // drawing pass).
    int GetStaffSize() const { return m_staffSize; }
    void SetStaffSize(int tenths) { m_staffSize = tenths; }
    double GetStaffScale() const;
    const wxString& GetRefusal() const { return m_refusal; }
    // Takes the staff size a score file (`fileName`) gives in millimetres
    // (empty: none, nothing changes), and with `save` writes Layout.xml;
    // a size out of range or not a number is refused: false, the size
    // stays and `refusal` says why, naming the file.
    bool TakeFileStaffSize(const wxString& fileName, const wxString& millimetres, bool save, wxString& refusal);
    // Measure numbers stand at every system's start and, when this is not
    // 0, above every measure whose number is a multiple of it: 0..100 as
    // read from the file, default 0.
    int GetBarNumberInterval() const { return m_barNumberInterval; }
    void SetBarNumberInterval(int interval) { m_barNumberInterval = interval; }
    // Where runs of rest measures are drawn as one multi-measure rest: in
    // scores of one staff (a part; the default), in every score, or never.
    enum class MultiRests { Parts, Always, Never };
    MultiRests GetMultiRests() const { return m_multiRests; }
    void SetMultiRests(MultiRests multiRests) { m_multiRests = multiRests; }
    // Whether a score of that many staves draws them.
    bool DrawsMultiRests(std::size_t staffCount) const;

    // A fresh object with the defaults (tests use this; the program uses
    // GetInstance).
    ScoreLayout();
    // Back to the defaults; the next Load reads the file again.
    void SetDefaults();

private:
    enum Name { kLayout, kLineSpace, kMeasuresLine, kLineBreaks, kStaffSize, kBarNumbers, kMultiRests };

    void ReadRoot(const wxXmlNode* root);

    XmlDocument m_readDocument;
    wxXmlDocument m_writeDocument;
    wxXmlNode* m_currentNode = nullptr; // not owned: lives in m_writeDocument
    int m_lineSpace = 0;
    int m_measuresPerLine = 0;
    bool m_automaticBreaks = true;
    int m_staffSize = 0;
    wxString m_refusal;
    int m_barNumberInterval = 0;
    MultiRests m_multiRests = MultiRests::Parts;
    SettingsXml m_names;

    // What the last read found, kept while the file does not change.
    bool m_haveRead = false;
    SettingsXml::Stamp m_readStamp;
    bool m_readResult = false;
    wxString m_wrongRoot;
};
