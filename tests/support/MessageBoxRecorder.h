#pragma once
#include <vector>

#include <wx/defs.h>
#include <wx/string.h>

#include "app/MessageBox.h"

// Records every message box shown while it lives instead of showing it, and
// answers each with `answer` (OK unless told otherwise).
class MessageBoxRecorder
{
public:
    struct Shown {
        wxString message;
        wxString caption;
        long style;
    };

    explicit MessageBoxRecorder(int answer = wxOK)
        : m_previous(SetMessageBoxHook([this, answer](const wxString& message, const wxString& caption, long style) {
              m_shown.push_back(Shown{message, caption, style});
              return answer;
          }))
    {
    }
    ~MessageBoxRecorder() { SetMessageBoxHook(m_previous); }
    MessageBoxRecorder(const MessageBoxRecorder&) = delete;
    MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

    const std::vector<Shown>& GetShown() const { return m_shown; }

private:
    std::vector<Shown> m_shown;
    MessageBoxHook m_previous;
};
