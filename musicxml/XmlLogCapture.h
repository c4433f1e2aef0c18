// Catches what the XML library logs while it parses (its parse errors come
// as log messages), so the importer can put the reason into its own message
// instead of letting the toolkit show a second, bare one. Installed for the
// lifetime of the object; the previous log target comes back afterwards.
#pragma once

#include <wx/log.h>

class XmlLogCapture : public wxLog {
public:
    XmlLogCapture();
    ~XmlLogCapture() override;

    // The first error or warning logged while installed; empty if none.
    const wxString& GetFirstMessage() const { return m_first; }

protected:
    void DoLogTextAtLevel(wxLogLevel level, const wxString& message) override;

private:
    wxLog* m_previous;
    bool m_wasEnabled;
    wxString m_first;
};
