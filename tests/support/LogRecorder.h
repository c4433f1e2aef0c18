// Collects what is logged through the toolkit's log while it lives (in the
// order logged, one message a line), instead of showing it.
#pragma once

#include <string>

#include <wx/log.h>

class LogRecorder : public wxLog {
public:
    LogRecorder() : m_previous(wxLog::SetActiveTarget(this)) {}
    ~LogRecorder() override { wxLog::SetActiveTarget(m_previous); }
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    std::string All() const { return m_text; }

protected:
    void DoLogTextAtLevel(wxLogLevel, const wxString& message) override { m_text += message.utf8_string() + "\n"; }

private:
    wxLog* m_previous;
    std::string m_text;
};
