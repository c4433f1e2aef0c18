/*
 * Creates a uniquely named temporary directory, makes it the working directory if asked, and
 * undoes both on destruction.
 */
#include "support/ScratchDirectory.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <wx/filefn.h>
#include <wx/filename.h>

ScratchDirectory::ScratchDirectory(Mode mode)
{
    std::string pattern = (wxFileName::GetTempDir() + "/orvane-test-XXXXXX").utf8_string();
    // mkdtemp writes the chosen name over the X's in place. If it fails, m_path stays empty and
    // the directory is neither entered nor removed.
    if (mkdtemp(pattern.data()))
        m_path = wxString::FromUTF8(pattern);
    if (mode == Enter && !m_path.empty()) {
        m_previous = wxGetCwd();
        wxSetWorkingDirectory(m_path);
    }
}

ScratchDirectory::~ScratchDirectory()
{
    // Moves out first, so the process is not left in a deleted directory.
    if (!m_previous.empty())
        wxSetWorkingDirectory(m_previous);
    if (!m_path.empty())
        wxFileName::Rmdir(m_path, wxPATH_RMDIR_RECURSIVE);
}

void ScratchDirectory::Write(const wxString& name, const std::string& bytes) const
{
    std::ofstream out((m_path + "/" + name).utf8_string(), std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string ScratchDirectory::Read(const wxString& name) const
{
    std::ifstream in((m_path + "/" + name).utf8_string(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
