// The title block of the score: five texts, empty at creation.
#pragma once

#include <wx/string.h>

#include "model/Recorded.h"

class MusicInformation {
public:
    MusicInformation() = default;
    virtual ~MusicInformation() = default;

    const wxString& GetTitle() const { return m_title; }
    void SetTitle(const wxString& title) { m_title.Set(title); }
    const wxString& GetComposer() const { return m_composer; }
    void SetComposer(const wxString& composer) { m_composer.Set(composer); }
    const wxString& GetPoet() const { return m_poet; }
    void SetPoet(const wxString& poet) { m_poet.Set(poet); }
    const wxString& GetCopyright() const { return m_copyright; }
    void SetCopyright(const wxString& copyright) { m_copyright.Set(copyright); }
    const wxString& GetOtherInformation() const { return m_otherInformation; }
    void SetOtherInformation(const wxString& otherInformation) { m_otherInformation.Set(otherInformation); }

private:
    Recorded<wxString> m_title;
    Recorded<wxString> m_composer;
    Recorded<wxString> m_poet;
    Recorded<wxString> m_copyright;
    Recorded<wxString> m_otherInformation;
};
