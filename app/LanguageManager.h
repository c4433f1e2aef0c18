#pragma once
#include <wx/string.h>

#include "app/Language.h"

// The process-wide text catalogue. Every text the user reads is looked up
// here by (group, key).
class LanguageManager
{
public:
    static LanguageManager* GetInstance();
    virtual ~LanguageManager() = default;

    // Reads Language.idm from the working directory; the name is not used to
    // pick the file. On failure the current catalogue is kept.
    bool Load(const wxString& languageName);
    // Loads an explicit file (used by tests and tools).
    bool LoadFile(const wxString& path);
    // The text of the pair, or an empty string when the pair is missing.
    wxString GetText(const wxString& group, const wxString& key) const;

private:
    LanguageManager() = default;
    Language m_language;
};

// Shorthand for LanguageManager::GetInstance()->GetText(group, key).
inline wxString CatalogueText(const wxString& group, const wxString& key)
{
    return LanguageManager::GetInstance()->GetText(group, key);
}
