// The instrument list of new scores and parts, read once at start from
// Instruments.xml in the working directory (resources/Instruments.xml),
// like the text catalogue. The file gives each instrument its staves and
// clefs, transposition, family and General MIDI program, each family how it
// joins its parts, and the score templates; names and abbreviations are
// catalogue texts (group "Instruments": key <id> the name, <id>.abbr the
// abbreviation, template.<id> a template's name), the id standing in for a
// missing one.
//
// A file that is missing, damaged or too large leaves the list empty, with
// the reason kept (GetProblem): a new score can then only be the single
// treble staff, which needs no list.
#pragma once

#include <string>
#include <vector>

#include <wx/string.h>

#include "model/Instruments.h"

class wxXmlNode;

class InstrumentList {
public:
    static constexpr const char* kFileName = "Instruments.xml";
    // The file holds a few dozen instruments in a few KB.
    static constexpr long long kMaxFileBytes = 256 * 1024;
    static constexpr size_t kMaxInstruments = 500;
    static constexpr size_t kMaxTemplates = 100;
    static constexpr size_t kMaxStaves = 4;      // of one instrument
    static constexpr size_t kMaxTemplateParts = 40;

    // The list of this run; empty until Load.
    static InstrumentList* GetInstance();

    // Reads `fileName`. On any fault the list is empty and GetProblem says
    // what is wrong, in one sentence naming the file. True when read.
    bool Load(const wxString& fileName);

    const std::vector<Instrument>& GetInstruments() const { return m_instruments; }
    const std::vector<ScoreTemplate>& GetTemplates() const { return m_templates; }
    const Instrument* Find(const std::string& id) const;
    // The template's parts as instruments, each with the part's own name
    // and abbreviation where the template gives one.
    std::vector<Instrument> PartsOf(const ScoreTemplate& score) const;
    bool IsEmpty() const { return m_instruments.empty(); }
    const wxString& GetProblem() const { return m_problem; }

private:
    bool Refuse(const wxString& problem);
    bool ReadFamily(const wxXmlNode* node, const wxString& fileName);
    bool ReadInstrument(const wxXmlNode* node, const wxString& fileName);
    bool ReadTemplate(const wxXmlNode* node, const wxString& fileName);

    std::vector<InstrumentFamily> m_families;
    std::vector<Instrument> m_instruments;
    std::vector<ScoreTemplate> m_templates;
    wxString m_problem;
};
