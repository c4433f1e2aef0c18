// Keeping unsaved changes through a crash or a kill. While the open score
// has changes that are not saved, it is written to a recovery file in the
// settings folder (the working directory): at once after every step while
// the score is small, else once every two minutes of unsaved changes. The
// file goes when the changes are saved or deliberately left (the document
// closes) and when the program ends cleanly; the next start after a crash
// finds it and offers to restore the score.
//
// The recovery file is a MusicXML file with fields of its own (its format
// version, the document's file and title, what its import left out). One
// that is damaged, truncated or of another version is refused with a
// message and kept aside, never loaded in part. A lock beside it keeps two
// editors in one folder from taking each other's file; where the folder
// cannot be written, the editor runs with recovery off and says so.
#pragma once

#include <string>

#include <wx/event.h>
#include <wx/timer.h>

class OrvaneDocument;
class wxDocManager;
class wxWindow;

class Recovery : public wxEvtHandler
{
public:
    static const char* const kFileName;
    static const char* const kLockName;
    // Where a refused recovery file is kept aside, and a declined one.
    static const char* const kRefusedName;
    static const char* const kDeclinedName;
    static const char* const kVersion;
    // Scores of at most this many elements are written after every step.
    static constexpr int kSmallScore = 4000;
    static constexpr int kIntervalMs = 2 * 60 * 1000;

    // Takes the lock in the working directory; without it recovery is off.
    explicit Recovery(wxDocManager* manager);
    ~Recovery() override;
    Recovery(const Recovery&) = delete;
    Recovery& operator=(const Recovery&) = delete;

    bool IsOn() const { return m_lock >= 0; }
    // Why recovery is off (empty while it is on).
    const wxString& GetOffReason() const { return m_offReason; }

    // At start: says when recovery is off; offers to restore a recovery file
    // an earlier run left. True when a score was restored.
    bool Start(wxWindow* parent);
    // A step may have changed the score or its saved state: the work is
    // done once the event that made it is over.
    void NoteStep();
    // Writes the recovery file now when the open score has unsaved changes
    // (and the file does not hold them already); removes it otherwise.
    void Check();
    // Removes the recovery file (the changes were saved or left).
    void Remove();
    // A large score's changes wait for the next write (at most two minutes).
    bool IsWaiting() const { return m_timer.IsRunning(); }

    // The instance the program runs with (none in tools and most tests).
    static Recovery* GetCurrent();
    static void SetCurrent(Recovery* recovery);

private:
    OrvaneDocument* CurrentDocument() const;
    void Write(OrvaneDocument& document);
    // Restores the score from the recovery file after asking; refuses a
    // file that cannot be used, keeping it aside.
    bool Offer(wxWindow* parent);
    void KeepAside(const char* name);
    void OnTimer(wxTimerEvent& event);

    wxDocManager* m_manager; // not owned
    int m_lock = -1;
    wxString m_offReason;
    wxTimer m_timer;
    bool m_stepPending = false;
    std::string m_written; // the text last written, empty when there is no file
    bool m_failed = false; // the last write failed (said once)
};

// Tells the program's recovery, if any, that a step was made.
void NoteRecoveryStep();
