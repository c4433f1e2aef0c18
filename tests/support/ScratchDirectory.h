#pragma once
#include <string>

#include <wx/string.h>

// A fresh temporary directory for the life of the object, removed with
// everything in it afterwards. By default the process moves into it, so the
// settings files a test reads and writes are its own (and moves back).
class ScratchDirectory
{
public:
    enum Mode { Enter, Stay };
    explicit ScratchDirectory(Mode mode = Enter);
    ~ScratchDirectory();
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const wxString& GetPath() const { return m_path; }
    // The path of a file in the directory.
    std::string File(const std::string& name) const { return (m_path + "/").utf8_string() + name; }
    // Writes a file in the directory.
    void Write(const wxString& name, const std::string& bytes) const;
    std::string Read(const wxString& name) const;

private:
    wxString m_previous;
    wxString m_path;
};
