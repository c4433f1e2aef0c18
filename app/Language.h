#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include <wx/string.h>

// One loaded text catalogue (Language.idm): a flat table of rows in file
// order. A group row maps the group's name to its ordinal in decimal; an entry
// row maps ordinal + key to the entry's decoded value. Lookups take the first
// matching row.
class Language
{
public:
    // Files larger than this are not read: a catalogue holds a few hundred rows.
    static constexpr size_t kMaxFileBytes = 1 << 20;
    // Degenerate files cannot make the table grow without bound.
    static constexpr size_t kMaxRows = 200000;

    Language() = default;
    virtual ~Language() = default;

    bool Load(const wxString& path);
    // Parses catalogue text given as raw bytes (one byte, one character).
    void Parse(const std::string& bytes);
    // The raw text of the pair, or an empty string when it is missing.
    std::string LookupBytes(const std::string& group, const std::string& key) const;
    // The text of the pair as displayed characters, or empty when missing.
    wxString Lookup(const wxString& group, const wxString& key) const;

    const wxString& GetName() const { return m_name; }
    // Every (group, key) pair the catalogue defines, in file order (a pair
    // defined twice is listed twice).
    const std::vector<std::pair<std::string, std::string>>& GetPairs() const { return m_pairs; }
    size_t GetRowCount() const { return m_keys.size(); }

    // Decodes the backslash escapes of a value.
    static std::string DecodeEscapes(const std::string& value);
    // UTF-8 when the bytes are valid UTF-8, Windows-1252 otherwise.
    static wxString ToDisplay(const std::string& bytes);

private:
    void AppendRow(const std::string& key, const std::string& value);

    wxString m_name;
    std::vector<std::string> m_keys;
    std::vector<std::string> m_values;
    std::unordered_map<std::string, size_t> m_firstRow; // key -> first row holding it
    std::vector<std::pair<std::string, std::string>> m_pairs;
};
