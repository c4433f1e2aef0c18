#pragma once
#include <deque>
#include <initializer_list>
#include <vector>

#include <wx/defs.h>
#include <wx/string.h>

#include "app/MessageBox.h"

// Records every message box shown while it lives instead of showing it, and
// answers each with the next of the answers queued (Answer), or with
// `answer` (OK unless told otherwise) once none is left.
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
              if (m_answers.empty())
                  return answer;
              const int next = m_answers.front();
              m_answers.pop_front();
              return next;
          }))
    {
    }
    ~MessageBoxRecorder() { SetMessageBoxHook(m_previous); }
    MessageBoxRecorder(const MessageBoxRecorder&) = delete;
    MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

    // The answers to the next boxes, in order.
    void Answer(std::initializer_list<int> answers) { m_answers.assign(answers); }
    const std::vector<Shown>& GetShown() const { return m_shown; }
    // The messages shown so far, in UTF-8.
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> messages;
        for (const Shown& shown : m_shown)
            messages.push_back(shown.message.utf8_string());
        return messages;
    }
    void Clear() { m_shown.clear(); }

private:
    std::vector<Shown> m_shown;
    std::deque<int> m_answers;
    MessageBoxHook m_previous;
};
