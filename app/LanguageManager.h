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

    // Reads Language.idm from the working directory (LoadOrFallBack); the
    // name is not used to pick the file.
    bool Load(const wxString& languageName);
    // Start-up's reading of the catalogue at `path`: when the file is
    // missing, no regular file, unreadable, over the size limit, or lacks
    // texts of the built-in catalogue (the shipped Language.idm compiled in),
    // the built-in texts stand in for every text it lacks, so that menus and
    // dialogs keep their labels, and GetProblem says what is wrong. False
    // when the file itself could not be used.
    bool LoadOrFallBack(const wxString& path);
    // Loads an explicit file (used by tests and tools); on failure the
    // current catalogue is kept. No built-in texts stand in.
    bool LoadFile(const wxString& path);
    // The text of the pair, or an empty string when the pair is missing.
    wxString GetText(const wxString& group, const wxString& key) const;
    // What was wrong with the catalogue LoadOrFallBack read, in one
    // sentence naming the file; empty when nothing was.
    const wxString& GetProblem() const { return m_problem; }

private:
    LanguageManager() = default;
    // What the file read lacks of the built-in catalogue, in words; empty
    // when it lacks nothing.
    wxString Lacking() const;

    Language m_language;
    Language m_builtIn;
    bool m_fallBack = false;
    wxString m_problem;
};

// Shorthand for LanguageManager::GetInstance()->GetText(group, key).
inline wxString CatalogueText(const wxString& group, const wxString& key)
{
    return LanguageManager::GetInstance()->GetText(group, key);
}
