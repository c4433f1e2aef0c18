/*
 * Builds the in-memory list of families, instruments and score templates from one XML file, in a
 * single pass over the root's children. Load clears the old contents, then hands each element to
 * its reader, which checks it and appends it. Instruments look up their family and templates look
 * up their instruments among what has already been read, so the file must list families before the
 * instruments that use them, and instruments before the templates. Loading is all or nothing: a
 * fault goes through Refuse, which empties the three lists and keeps the reason.
 */
#include "edit/InstrumentList.h"

#include <algorithm>

#include <wx/filename.h>
#include <wx/xml/xml.h>

#include "app/LanguageManager.h"
#include "app/XmlFile.h"
#include "model/ScoreCodes.h"

namespace {

const char* const kRoot = "instruments";
const char* const kTextGroup = "Instruments";

// Reads an optional whole number. A missing attribute succeeds and leaves `value` as the caller
// initialised it; a malformed or out-of-range one fails, also without touching `value`.
bool ReadInt(const wxXmlNode* node, const char* name, int low, int high, int& value)
{
    wxString text;
    if (!node->GetAttribute(name, &text))
        return true; // keeps the default
    long number = 0;
    // ToLong fails unless the whole text is a number, so "12x" is refused. The range is tested on
    // the long, before the cast to int could cut it.
    if (!text.ToLong(&number) || number < low || number > high)
        return false;
    value = static_cast<int>(number);
    return true;
}

bool ReadSymbol(const wxString& text, GroupSymbol& symbol)
{
    static const std::pair<const char*, GroupSymbol> kSymbols[] = {
        {"none", GroupSymbol::None}, {"brace", GroupSymbol::Brace}, {"bracket", GroupSymbol::Bracket},
        {"line", GroupSymbol::Line}, {"square", GroupSymbol::Square}};
    for (const auto& entry : kSymbols)
        if (text == entry.first) {
            symbol = entry.second;
            return true;
        }
    return false;
}

bool ReadClef(const wxString& text, int& sign)
{
    static const std::pair<const char*, int> kSigns[] = {
        {"G", CLEF_G}, {"F", CLEF_F}, {"C", CLEF_C}, {"percussion", CLEF_PERCUSSION}};
    for (const auto& entry : kSigns)
        if (text == entry.first) {
            sign = entry.second;
            return true;
        }
    return false;
}

// The catalogue's text, or the id when it has none.
wxString TextOr(const std::string& key, const std::string& id)
{
    // Ids and keys are held as UTF-8 std::string and converted here for the lookup. The fallback
    // means that a non-empty id always yields a non-empty text.
    const wxString text = CatalogueText(kTextGroup, wxString::FromUTF8(key));
    return text.empty() ? wxString::FromUTF8(id) : text;
}

// Accepts 1 to 64 characters from a-z, 0-9 and the hyphen. Without a dot among them, no id can
// equal the ".abbr" key derived from another id. Being plain ASCII, an accepted id also survives
// the conversion to std::string unchanged.
bool ValidId(const wxString& id)
{
    if (id.empty() || id.length() > 64)
        return false;
    return std::all_of(id.begin(), id.end(), [](wxUniChar c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
    });
}

} // namespace

InstrumentList* InstrumentList::GetInstance()
{
    // Constructed at the first call and kept until the program ends; callers share this one object
    // and do not own it.
    static InstrumentList list;
    return &list;
}

// A linear search by exact id, also used while loading to detect duplicates and resolve template
// parts. The pointer refers into m_instruments, so it must not be kept across a Load.
const Instrument* InstrumentList::Find(const std::string& id) const
{
    for (const Instrument& instrument : m_instruments)
        if (instrument.id == id)
            return &instrument;
    return nullptr;
}

std::vector<Instrument> InstrumentList::PartsOf(const ScoreTemplate& score) const
{
    std::vector<Instrument> parts;
    for (const TemplatePart& part : score.parts)
        if (const Instrument* instrument = Find(part.instrument)) {
            // The instrument is copied, so that renaming the part below leaves the shared list as
            // it is. A part whose instrument is not found is left out of the result.
            parts.push_back(*instrument);
            // Name and abbreviation are replaced as a pair. ReadTemplate fills both when the part
            // has its own key and leaves both unset otherwise, so testing the name is enough.
            if (!part.name.empty()) {
                parts.back().name = part.name;
                parts.back().abbreviation = part.abbreviation;
            }
        }
    return parts;
}

// Returns false so that a reader can clear the lists, record the reason and report failure in one
// return statement.
bool InstrumentList::Refuse(const wxString& problem)
{
    m_families.clear();
    m_instruments.clear();
    m_templates.clear();
    m_problem = problem;
    return false;
}

bool InstrumentList::Load(const wxString& fileName)
{
    // Used here as a reset: it empties the lists and the problem text, so a repeated Load does not
    // add to earlier contents and a successful one leaves no old problem behind.
    Refuse(wxString());
    const wxString shown = wxFileName(fileName).GetFullName();
    wxXmlDocument document;
    XmlFileError error;
    if (!ReadXmlFile(fileName, XmlLimits{kMaxFileBytes, 8}, document, error))
        return Refuse(DescribeXmlFileError(error, shown));
    const wxXmlNode* root = document.GetRoot();
    if (!root || root->GetName() != kRoot)
        return Refuse(WrongRootMessage(shown, root ? root->GetName() : wxString(), kRoot));
    for (const wxXmlNode* node = root->GetChildren(); node; node = node->GetNext()) {
        // Comments and the white space between elements are nodes too, and are skipped rather than
        // refused as unknown.
        if (node->GetType() != wxXML_ELEMENT_NODE)
            continue;
        const wxString name = node->GetName();
        bool ok = true;
        if (name == "family")
            ok = ReadFamily(node, shown);
        else if (name == "instrument")
            ok = ReadInstrument(node, shown);
        else if (name == "template")
            ok = ReadTemplate(node, shown);
        else
            return Refuse(wxString::Format("%s holds an element <%s> that is not part of an instrument list.", shown,
                                           name));
        // The reader has already called Refuse, so the lists are empty and its specific message
        // must not be overwritten here.
        if (!ok)
            return false;
    }
    if (m_instruments.empty())
        return Refuse(wxString::Format("%s lists no instrument.", shown));
    return true;
}

bool InstrumentList::ReadFamily(const wxXmlNode* node, const wxString& fileName)
{
    InstrumentFamily family;
    const wxString id = node->GetAttribute("id");
    if (!ValidId(id))
        return Refuse(wxString::Format("%s has a family without a proper id (line %d).", fileName, node->GetLineNumber()));
    family.id = id.ToStdString();
    // A missing symbol attribute reads as "none", but an unknown word is a fault. `group` and
    // `part` are read separately into the two symbols of the family.
    if (!ReadSymbol(node->GetAttribute("group", "none"), family.symbol)
        || !ReadSymbol(node->GetAttribute("part", "none"), family.partSymbol))
        return Refuse(wxString::Format("%s gives the family %s a symbol it does not know (line %d).", fileName, id,
                                       node->GetLineNumber()));
    // Only the exact text "no" turns the barline off; a missing attribute or another value gives
    // Yes.
    family.barline = node->GetAttribute("barline", "yes") == "no" ? GroupBarline::No : GroupBarline::Yes;
    m_families.push_back(family);
    return true;
}

bool InstrumentList::ReadInstrument(const wxXmlNode* node, const wxString& fileName)
{
    const int line = node->GetLineNumber();
    // Checked before the new entry is added, so the 500th instrument is accepted and the 501st
    // refuses the whole file.
    if (m_instruments.size() >= kMaxInstruments)
        return Refuse(wxString::Format("%s lists more than %zu instruments.", fileName, kMaxInstruments));
    Instrument instrument;
    const wxString id = node->GetAttribute("id");
    if (!ValidId(id))
        return Refuse(wxString::Format("%s has an instrument without a proper id (line %d).", fileName, line));
    instrument.id = id.ToStdString();
    if (Find(instrument.id))
        return Refuse(wxString::Format("%s lists the instrument %s twice (line %d).", fileName, id, line));
    const std::string family = node->GetAttribute("family").ToStdString();
    // Searches the families read so far; one that stands further down the file is not found, and
    // the instrument is refused.
    auto found = std::find_if(m_families.begin(), m_families.end(),
                              [&family](const InstrumentFamily& f) { return f.id == family; });
    if (found == m_families.end())
        return Refuse(wxString::Format("%s puts the instrument %s in a family it does not list (line %d).", fileName,
                                       id, line));
    instrument.family = *found;
    if (!ReadInt(node, "program", 1, 128, instrument.program))
        return Refuse(wxString::Format("%s gives the instrument %s a MIDI program outside 1 to 128 (line %d).",
                                       fileName, id, line));
    for (const wxXmlNode* child = node->GetChildren(); child; child = child->GetNext()) {
        if (child->GetType() != wxXML_ELEMENT_NODE)
            continue;
        if (child->GetName() == "staff") {
            InstrumentStaff staff;
            // The clef is required, since a missing attribute matches no known sign, while `line`
            // and `octave-change` may be left out and keep their defaults. The count is tested
            // first, so a fifth staff is refused whatever it holds.
            if (instrument.staves.size() >= kMaxStaves || !ReadClef(child->GetAttribute("clef"), staff.sign)
                || !ReadInt(child, "line", 1, 5, staff.line) || !ReadInt(child, "octave-change", -2, 2, staff.octaveChange))
                return Refuse(wxString::Format("%s gives the instrument %s a staff it cannot have (line %d).",
                                               fileName, id, child->GetLineNumber()));
            instrument.staves.push_back(staff);
        } else if (child->GetName() == "transpose") {
            // A reference into the instrument being built, so the three reads fill it directly. If
            // one of them fails, the half-filled instrument is dropped, because it joins the list
            // only at the end.
            Transposition& t = instrument.transposition;
            if (!ReadInt(child, "diatonic", -7, 7, t.diatonic) || !ReadInt(child, "chromatic", -12, 12, t.chromatic)
                || !ReadInt(child, "octave-change", -2, 2, t.octaveChange))
                return Refuse(wxString::Format("%s gives the instrument %s a transposition it cannot have (line %d).",
                                               fileName, id, child->GetLineNumber()));
        } else {
            return Refuse(wxString::Format("%s gives the instrument %s an element <%s> it does not know (line %d).",
                                           fileName, id, child->GetName(), child->GetLineNumber()));
        }
    }
    if (instrument.staves.empty())
        return Refuse(wxString::Format("%s gives the instrument %s no staff (line %d).", fileName, id, line));
    // For the id "flute" the texts come from the keys "flute" and "flute.abbr"; where either is
    // missing, "flute" itself is used.
    instrument.name = TextOr(instrument.id, instrument.id);
    instrument.abbreviation = TextOr(instrument.id + ".abbr", instrument.id);
    m_instruments.push_back(instrument);
    return true;
}

bool InstrumentList::ReadTemplate(const wxXmlNode* node, const wxString& fileName)
{
    const int line = node->GetLineNumber();
    if (m_templates.size() >= kMaxTemplates)
        return Refuse(wxString::Format("%s lists more than %zu templates.", fileName, kMaxTemplates));
    ScoreTemplate score;
    const wxString id = node->GetAttribute("id");
    if (!ValidId(id))
        return Refuse(wxString::Format("%s has a template without a proper id (line %d).", fileName, line));
    score.id = id.ToStdString();
    for (const wxXmlNode* child = node->GetChildren(); child; child = child->GetNext()) {
        if (child->GetType() != wxXML_ELEMENT_NODE)
            continue;
        TemplatePart part;
        part.instrument = child->GetAttribute("instrument").ToStdString();
        // One message covers three faults: an element other than <part>, an instrument not listed
        // before this template, and a part beyond the 40th.
        if (child->GetName() != "part" || !Find(part.instrument) || score.parts.size() >= kMaxTemplateParts)
            return Refuse(wxString::Format("%s gives the template %s a part of no instrument it lists (line %d).",
                                           fileName, id, child->GetLineNumber()));
        // A part of its own name takes its texts from the catalogue too.
        const wxString key = child->GetAttribute("name");
        if (!key.empty()) {
            if (!ValidId(key))
                return Refuse(wxString::Format("%s gives a part of the template %s a name that is no key (line %d).",
                                               fileName, id, child->GetLineNumber()));
            // The key stands in for a missing text, so the name is never empty here and PartsOf
            // recognises that the part has its own.
            part.name = TextOr(key.ToStdString(), key.ToStdString());
            part.abbreviation = TextOr(key.ToStdString() + ".abbr", key.ToStdString());
        }
        score.parts.push_back(part);
    }
    if (score.parts.empty())
        return Refuse(wxString::Format("%s gives the template %s no part (line %d).", fileName, id, line));
    // The "template." prefix keeps a template's name apart from that of an instrument with the
    // same id.
    score.name = TextOr("template." + score.id, score.id);
    m_templates.push_back(score);
    return true;
}
