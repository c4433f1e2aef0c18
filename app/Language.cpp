/*
 * Reads a text catalogue made of [group] headers and key=value lines, and answers lookups by group
 * and key. Load reads the file and hands its bytes to Parse, which splits them into lines, numbers
 * the groups and stores the rows through AppendRow in two parallel lists with an index of first
 * rows. A lookup takes two steps: the group's name gives its number, then number and key together
 * give the value. Text stays raw bytes until ToDisplay converts it.
 */
#include "app/Language.h"

#include <cstdio>

#include <wx/filename.h>

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string Strip(const std::string& s)
{
    size_t b = 0, e = s.size();
    while (b < e && IsBlank(s[b]))
        ++b;
    while (e > b && IsBlank(s[e - 1]))
        --e;
    return s.substr(b, e - b);
}

// A "\r\n" pair counts as one break, and a last line without a break is kept. Blank lines stay in
// the list as empty strings.
std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::string line;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n' || c == '\r') {
            lines.push_back(line);
            line.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            line += c;
        }
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

// Tests the raw line, while group names come from stripped ones: an indented " [Menu]" is numbered
// as a group but does not end the body before it, and "[]" ends a body without being a group.
bool EndsBody(const std::string& raw)
{
    return raw.size() >= 2 && raw[0] == '[';
}

bool ReadFile(const wxString& path, std::string& bytes)
{
    FILE* f = fopen(path.fn_str(), "rb");
    if (!f)
        return false;
    char buf[65536];
    size_t n;
    bool ok = true;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) {
        bytes.append(buf, n);
        // The size is tested after each block, so no more than one block beyond the limit is held
        // before the bytes are dropped.
        if (bytes.size() > Language::kMaxFileBytes) {
            ok = false;
            break;
        }
    }
    if (ferror(f))
        ok = false;
    fclose(f);
    if (!ok)
        bytes.clear();
    return ok;
}

} // namespace

std::string Language::DecodeEscapes(const std::string& value)
{
    std::string out;
    out.reserve(value.size());
    for (size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        // A backslash at the very end has nothing to escape and stays.
        if (c != '\\' || i + 1 == value.size()) {
            out += c;
            continue;
        }
        char decoded = 0;
        bool known = true;
        switch (value[i + 1]) {
        case '"': decoded = '"'; break;
        case '\'': decoded = '\''; break;
        case '0': decoded = '\0'; break;
        case '?': decoded = '?'; break;
        case '\\': decoded = '\\'; break;
        case 'a': decoded = '\a'; break;
        case 'b': decoded = '\b'; break;
        case 'f': decoded = '\f'; break;
        case 'n': decoded = '\n'; break;
        case 'r': decoded = '\r'; break;
        case 't': decoded = '\t'; break;
        case 'v': decoded = '\v'; break;
        default: known = false; break;
        }
        if (known) {
            out += decoded;
            ++i;
        } else {
            out += c; // the next character is scanned normally
        }
    }
    return out;
}

wxString Language::ToDisplay(const std::string& bytes)
{
    // A shown text is cut at an embedded NUL.
    const std::string text = bytes.substr(0, bytes.find('\0'));
    if (text.empty())
        return wxString();
    // FromUTF8 gives an empty string for invalid bytes. The text is not empty here, so an empty
    // result means that decoding failed and the next encoding is tried.
    wxString utf8 = wxString::FromUTF8(text.data(), text.size());
    if (!utf8.empty())
        return utf8;
    static const wxCSConv cp1252(wxFONTENCODING_CP1252);
    wxString converted(text.data(), cp1252, text.size());
    if (!converted.empty())
        return converted;
    return wxString(text.data(), wxConvISO8859_1, text.size());
}

void Language::AppendRow(const std::string& key, const std::string& value)
{
    if (m_keys.size() >= kMaxRows)
        return;
    // emplace leaves an existing key alone, so a repeated key still leads to its first row.
    m_firstRow.emplace(key, m_keys.size());
    m_keys.push_back(key);
    m_values.push_back(value);
}

void Language::Parse(const std::string& bytes)
{
    const std::vector<std::string> lines = SplitLines(bytes);

    std::vector<std::string> groups;
    for (const std::string& raw : lines) {
        const std::string s = Strip(raw);
        if (s.size() > 2 && s[0] == '[')
            groups.push_back(s.substr(1, s.size() - 2));
    }

    // The first raw line that is exactly each header.
    std::unordered_map<std::string, size_t> headerLine;
    for (size_t i = 0; i < lines.size(); ++i)
        headerLine.emplace(lines[i], i);

    // Bodies are parsed once per name: a name used by several groups has the
    // same body each time.
    std::unordered_map<std::string, std::vector<std::pair<std::string, std::string>>> bodies;
    for (size_t ordinal = 0; ordinal < groups.size(); ++ordinal) {
        const std::string& name = groups[ordinal];
        // With Menu as the first group and the line Open=Open file in its body, the rows are
        // "Menu" -> "0" and "0Open" -> "Open file".
        const std::string number = std::to_string(ordinal);
        // A second group of the same name gets its own number and rows, but the index still leads
        // to the first.
        AppendRow(name, number);
        auto cached = bodies.find(name);
        if (cached == bodies.end()) {
            std::vector<std::pair<std::string, std::string>> entries;
            // The exact header is wanted here, so a group whose header appears only with blanks
            // around it gets a number but no entries.
            auto header = headerLine.find("[" + name + "]");
            if (header != headerLine.end()) {
                for (size_t i = header->second + 1; i < lines.size() && !EndsBody(lines[i]); ++i) {
                    const std::string& line = lines[i];
                    const size_t eq = line.find('=');
                    // Lines without "=" or with nothing before it are passed over. Only the first
                    // "=" splits, so a value may contain more of them.
                    if (eq == std::string::npos || eq == 0)
                        continue;
                    entries.emplace_back(line.substr(0, eq), DecodeEscapes(line.substr(eq + 1)));
                }
            }
            cached = bodies.emplace(name, std::move(entries)).first;
        }
        for (const auto& entry : cached->second) {
            // AppendRow drops rows silently at the limit; stopping here keeps m_pairs from listing
            // a pair that has no row.
            if (m_keys.size() >= kMaxRows)
                break;
            AppendRow(number + entry.first, entry.second);
            m_pairs.emplace_back(name, entry.first);
        }
    }
}

bool Language::Load(const wxString& path)
{
    m_name.clear();
    m_keys.clear();
    m_values.clear();
    m_firstRow.clear();
    m_pairs.clear();
    if (!wxFileName::FileExists(path))
        return false;
    std::string bytes;
    // A file that exists but cannot be read leaves an empty table, and Load still returns true.
    if (!ReadFile(path, bytes))
        fprintf(stderr, "Language.idm could not be read (or is larger than %zu bytes); texts stay empty\n",
                kMaxFileBytes);
    Parse(bytes);
    wxString name = path.AfterLast('/');
    if (name.Find('.', true) != wxNOT_FOUND)
        name = name.BeforeLast('.');
    m_name = name;
    return true;
}

std::string Language::LookupBytes(const std::string& group, const std::string& key) const
{
    const auto g = m_firstRow.find(group);
    if (g == m_firstRow.end())
        return std::string();
    const auto e = m_firstRow.find(m_values[g->second] + key);
    if (e == m_firstRow.end())
        return std::string();
    return m_values[e->second];
}

wxString Language::Lookup(const wxString& group, const wxString& key) const
{
    const wxScopedCharBuffer g = group.utf8_str();
    const wxScopedCharBuffer k = key.utf8_str();
    return ToDisplay(LookupBytes(std::string(g.data(), g.length()), std::string(k.data(), k.length())));
}
