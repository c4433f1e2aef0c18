// What the two settings files (PageSetup.xml and Layout.xml) share: the
// table of element names, how elements are written, and a
// stamp that tells whether a file changed on disk.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <vector>

#include <wx/string.h>

class wxXmlNode;

class SettingsXml {
public:
    // Element names by index and back; a name not in the table counts as
    // index 0 (the root's).
    explicit SettingsXml(std::initializer_list<const char*> names);

    int IndexOf(const wxString& name) const;
    const wxString& NameOf(int index) const { return m_names.at(index); }

    // A new root element carrying the XML Schema-instance namespace.
    wxXmlNode* NewRoot(int index) const;
    // Appends an element (with one text child when the content is not empty)
    // to the parent and returns it.
    wxXmlNode* Append(wxXmlNode* parent, int index, const wxString& content) const;

    // Whether the file exists, its size and modification time.
    struct Stamp {
        bool exists = false;
        std::uintmax_t size = 0;
        std::int64_t modified = 0;
        bool operator==(const Stamp& other) const
        {
            return exists == other.exists && size == other.size && modified == other.modified;
        }
    };
    static Stamp StampOf(const wxString& fileName);

private:
    std::vector<wxString> m_names;
    std::map<wxString, int> m_indices;
};
