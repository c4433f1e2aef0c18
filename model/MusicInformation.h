// The title block of the score: five texts, empty at creation.
#pragma once

#include <wx/string.h>

class MusicInformation {
public:
    MusicInformation() = default;
    virtual ~MusicInformation() = default;

    const wxString& GetTitle() const { return m_title; }
    void SetTitle(const wxString& title) { m_title = title; }
    const wxString& GetComposer() const { return m_composer; }
    void SetComposer(const wxString& composer) { m_composer = composer; }
    const wxString& GetPoet() const { return m_poet; }
    void SetPoet(const wxString& poet) { m_poet = poet; }
    const wxString& GetCopyright() const { return m_copyright; }
    void SetCopyright(const wxString& copyright) { m_copyright = copyright; }
    const wxString& GetOtherInformation() const { return m_otherInformation; }
    void SetOtherInformation(const wxString& otherInformation) { m_otherInformation = otherInformation; }

private:
    wxString m_title;
    wxString m_composer;
    wxString m_poet;
    wxString m_copyright;
    wxString m_otherInformation;
};
