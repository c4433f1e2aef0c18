#include "app/LanguageManager.h"

#include <wx/filefn.h>

LanguageManager* LanguageManager::GetInstance()
{
    static LanguageManager* instance = new LanguageManager();
    return instance;
}

bool LanguageManager::Load(const wxString& /*languageName*/)
{
    return LoadFile(wxGetCwd() + "/Language.idm");
}

bool LanguageManager::LoadFile(const wxString& path)
{
    Language loaded;
    if (!loaded.Load(path))
        return false;
    m_language = loaded;
    return true;
}

wxString LanguageManager::GetText(const wxString& group, const wxString& key) const
{
    return m_language.Lookup(group, key);
}
