/*
 * Holds the texts in use and decides what stands in for a missing one. LoadOrFallBack reads a
 * catalogue, compares it with the one compiled into the program and leaves a sentence in m_problem
 * when something is wrong; GetText then fills gaps from the built-in texts. LoadFile turns that
 * filling off, so a gap then reads as empty.
 */
#include "app/LanguageManager.h"

#include <string>

#include <sys/stat.h>

#include <wx/filefn.h>

#include "app/FileBytes.h"
#include "app/FileNames.h"

// The shipped Language.idm, compiled in (cmake/EmbedFile.cmake).
extern const unsigned char kBuiltInCatalogue[];
extern const std::size_t kBuiltInCatalogueSize;

LanguageManager* LanguageManager::GetInstance()
{
    // Never deleted here, so it stays usable while other static objects are destroyed at exit.
    static LanguageManager* instance = new LanguageManager();
    return instance;
}

bool LanguageManager::Load(const wxString& /*languageName*/)
{
    return LoadOrFallBack(wxGetCwd() + "/Language.idm");
}

bool LanguageManager::LoadFile(const wxString& path)
{
    // Loaded aside first, so a missing file leaves the present texts and the fallback setting
    // untouched.
    Language loaded;
    if (!loaded.Load(path))
        return false;
    m_language = loaded;
    m_fallBack = false;
    m_problem.clear();
    return true;
}

bool LanguageManager::LoadOrFallBack(const wxString& path)
{
    // Parse adds to the tables without clearing them, so a second run on this object would list
    // every pair twice.
    if (m_builtIn.GetPairs().empty())
        m_builtIn.Parse(std::string(reinterpret_cast<const char*>(kBuiltInCatalogue), kBuiltInCatalogueSize));
    m_fallBack = true;
    m_problem.clear();
    const wxString shown = ShownFileName(path);
    const wxString standIn = "; the built-in texts are used instead.";
    struct stat status {};
    if (stat(path.fn_str(), &status) != 0) {
        m_language = Language();
        m_problem = shown + " cannot be found (" + SystemReason(errno) + ")" + standIn;
        return false;
    }
    FileBytes bytes;
    switch (bytes.Open(path, Language::kMaxFileBytes)) {
    case FileBytes::Status::Ok: break;
    case FileBytes::Status::NotRegular:
        m_problem = shown + " is " + bytes.GetReason() + ", not a file";
        break;
    case FileBytes::Status::TooLarge:
        m_problem = wxString::Format("%s holds %lld bytes, more than a catalogue may (%zu)", shown,
                                     bytes.FileSize(), Language::kMaxFileBytes);
        break;
    case FileBytes::Status::NotReadable: m_problem = shown + " cannot be read: " + bytes.GetReason(); break;
    }
    if (!m_problem.empty()) {
        m_language = Language();
        m_problem += standIn;
        return false;
    }
    Language loaded;
    loaded.Parse(std::string(bytes.Data(), bytes.Size()));
    m_language = loaded;
    const wxString lacking = Lacking();
    // An empty file also lacks the built-in texts, so it is tested first to get the plainer
    // message.
    if (bytes.Size() == 0)
        m_problem = shown + " is empty" + standIn;
    else if (!lacking.empty())
        m_problem = shown + " " + lacking + "; the built-in texts stand in for them.";
    // True means that the file was read; m_problem may still tell of gaps.
    return true;
}

wxString LanguageManager::Lacking() const
{
    std::size_t missing = 0;
    std::size_t needed = 0;
    wxString first;
    for (const auto& [group, key] : m_builtIn.GetPairs()) {
        ++needed;
        // A text that is present but empty counts as missing, just as GetText treats it.
        if (!m_language.Lookup(group, key).empty())
            continue;
        if (missing++ == 0)
            first = wxString::FromUTF8(group + "/" + key);
    }
    if (missing == 0)
        return wxString();
    if (missing == needed)
        return wxString::Format("holds none of the %zu texts the program shows", needed);
    return wxString::Format("lacks %zu of the %zu texts the program shows (%s first)", missing, needed, first);
}

wxString LanguageManager::GetText(const wxString& group, const wxString& key) const
{
    const wxString text = m_language.Lookup(group, key);
    if (text.empty() && m_fallBack)
        return m_builtIn.Lookup(group, key);
    return text;
}
