// The title block of the score: six texts, empty at creation, and whether
// the file printed them as credits on its first page.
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
    // The line under the title (a file's subtitle credit).
    const wxString& GetSubtitle() const { return m_subtitle; }
    void SetSubtitle(const wxString& subtitle) { m_subtitle.Set(subtitle); }
    // The texts came from the credits of a file's first page, and are
    // written back as credits as well.
    bool IsCredited() const { return m_credited; }
    void SetCredited(bool credited) { m_credited.Set(credited); }
    const wxString& GetOtherInformation() const { return m_otherInformation; }
    void SetOtherInformation(const wxString& otherInformation) { m_otherInformation.Set(otherInformation); }

private:
    Recorded<wxString> m_title;
    Recorded<wxString> m_composer;
    Recorded<wxString> m_poet;
    Recorded<wxString> m_copyright;
    Recorded<wxString> m_otherInformation;
    Recorded<wxString> m_subtitle;
    Recorded<bool> m_credited = false;
};
