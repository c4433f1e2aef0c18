// The MusicXML vocabulary shared by the reader and the writer: every element
// name the program knows gets a fixed small code (its place in the list of
// MusicXMLCode.h), and back. A name outside the list has no code: the reader
// never recognises it and the writer never produces it.
//
// One instance, created on first use and kept until the program ends; the
// reader and the writer only borrow it. Both tables are filled once and only
// read afterwards.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <wx/string.h>

#include "musicxml/MusicXMLCode.h"

class MusicXMLCommon {
public:
    static MusicXMLCommon* GetInstance();

    // The code of an element name (whole name, case-sensitive), or
    // MXL_NO_CODE for a name outside the vocabulary.
    int CodeOf(const wxString& name) const;
    // The same for a UTF-8 name.
    int CodeOfUtf8(std::string_view name) const;
    // The name of a code 0..MXL_CODE_COUNT-1; an empty string for any other.
    const wxString& NameOf(int code) const;

private:
    MusicXMLCommon();

    struct NameHash {
        std::size_t operator()(const wxString& name) const;
    };

    std::vector<wxString> m_names;
    std::unordered_map<wxString, int, NameHash> m_codes;
    std::vector<std::string> m_utf8Names;
    std::unordered_map<std::string_view, int> m_utf8Codes; // keys point into m_utf8Names
};
