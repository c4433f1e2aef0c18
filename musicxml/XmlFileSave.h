// Writing an XML document to a file so that a failure never costs the file
// that was there: the text goes to a new temporary file in the same folder,
// which replaces the target (an atomic rename) only once it is complete.
#pragma once

#include <string>

#include <wx/stream.h>
#include <wx/string.h>

class wxXmlDocument;

// Collects what is written in one growing string. (The toolkit's memory
// stream reallocates to the exact size on every small write, which copies
// the whole text again each time.)
class StringOutputStream : public wxOutputStream {
public:
    const std::string& Text() const { return m_text; }

protected:
    size_t OnSysWrite(const void* buffer, size_t size) override
    {
        m_text.append(static_cast<const char*>(buffer), size);
        return size;
    }
    wxFileOffset OnSysTell() const override { return static_cast<wxFileOffset>(m_text.size()); }

private:
    std::string m_text;
};

// The text SaveXmlFile writes for `document`; false when the document
// cannot be written out.
bool XmlDocumentBytes(const wxXmlDocument& document, StringOutputStream& text);

// Writes `bytes` to `fileName` as SaveXmlFile does: through a temporary
// file that replaces the target only once it is complete.
bool SaveBytesAtomically(const std::string& bytes, const wxString& fileName, wxString& reason);

// Writes `document` (two spaces of indentation per level) to `fileName`.
// On failure returns false with the system's reason in `reason`; the
// target is untouched and no temporary file is left behind. A new file
// gets the usual permissions (0666 less the umask), a replaced file keeps
// its own.
bool SaveXmlFile(const wxXmlDocument& document, const wxString& fileName, wxString& reason);
