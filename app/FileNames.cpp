/*
 * Keeps file names that are not valid UTF-8 usable and readable, and tells whether two names mean
 * one file. Conversions go through wxConvFileName, so KeepFileNameBytes has to run before names
 * are made from bytes. ShownFileName turns a name back into its bytes, then escapes those that are
 * not UTF-8.
 */
#include "app/FileNames.h"

#include <cstdio>

#include <wx/filename.h>
#include <wx/strconv.h>

#include <sys/stat.h>

namespace {

// The length of the valid UTF-8 sequence at `text`, 0 when there is none.
std::size_t Utf8Length(const unsigned char* text)
{
    const unsigned char lead = text[0];
    const std::size_t length = lead < 0x80             ? 1
                               : (lead >> 5) == 0x6   ? 2
                               : (lead >> 4) == 0xE   ? 3
                               : (lead >> 3) == 0x1E  ? 4
                                                      : 0;
    // A terminator in mid-sequence fails this test (0 >> 6 is 0), so the scan does not pass the
    // end of the text.
    for (std::size_t i = 1; i < length; ++i)
        if ((text[i] >> 6) != 0x2)
            return 0;
    return length;
}

} // namespace

void KeepFileNameBytes()
{
    // Static because wxConvFileName keeps only the address.
    static wxMBConvUTF8 keepingBytes(wxMBConvUTF8::MAP_INVALID_UTF8_TO_PUA);
    wxConvFileName = &keepingBytes;
}

wxString FileNameFromBytes(const char* bytes)
{
    return wxString(bytes, *wxConvFileName);
}

std::string ShownBytes(const char* bytes)
{
    std::string shown;
    const auto* text = reinterpret_cast<const unsigned char*>(bytes);
    while (*text) {
        const std::size_t length = Utf8Length(text);
        if (length > 0) {
            shown.append(reinterpret_cast<const char*>(text), length);
            text += length;
        } else {
            // Four characters and the terminator. Only one byte is consumed, so a valid sequence
            // right after a bad byte is still found.
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", *text++);
            shown += escaped;
        }
    }
    return shown;
}

wxString ShownFileName(const wxString& name)
{
    const wxCharBuffer bytes = name.fn_str();
    return bytes.data() ? wxString::FromUTF8(ShownBytes(bytes.data())) : name;
}

bool IsSameFile(const wxString& first, const wxString& second)
{
    if (first.empty() || second.empty())
        return false;
    struct stat a {}, b {};
    // Inode numbers are unique only within one file system, hence the device too.
    if (stat(first.fn_str(), &a) == 0 && stat(second.fn_str(), &b) == 0)
        return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
    // At least one name could not be examined, so the spelling decides: "a/../b" equals "b".
    wxFileName one(first), other(second);
    one.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE | wxPATH_NORM_TILDE);
    other.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE | wxPATH_NORM_TILDE);
    return one.GetFullPath() == other.GetFullPath();
}
