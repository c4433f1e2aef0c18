// The record of one editing step: every change the step made to the score
// tree, in order, so that the step can be undone and redone exactly.
//
// While a record is active (EditRecord::Recording), the tree reports to it:
// a composite that inserts or removes a child, and a Recorded<T> field that
// takes a new value. DestroyDetached does not destroy anything while a record
// is active: it takes the element out of the tree (a recorded removal) and
// hands it to the history, so that an undo can put back the very element.
//
// Ownership: elements that a record inserted, removed or was handed are kept
// by the history (a process-wide set) as long as they are out of the tree,
// until the score is emptied (ScoreDeleter::DeleteAll), which destroys them
// and makes every record made before inert. Records never destroy elements.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class CompositeScoreElement;
class ScoreElement;

class EditRecord {
public:
    EditRecord();
    ~EditRecord();
    EditRecord(const EditRecord&) = delete;
    EditRecord& operator=(const EditRecord&) = delete;

    // Whether the step changed anything in the score.
    bool IsEmpty() const { return m_changes.empty(); }
    // Number of primitive changes recorded.
    std::size_t GetChangeCount() const { return m_changes.size(); }
    // Replays the changes backwards (undo) or forwards (redo). Recording is
    // paused meanwhile. False, and nothing done, when the score was emptied
    // since the record was made.
    bool Undo();
    bool Redo();

    // Makes this record the active one for the scope's lifetime; the record
    // active before comes back afterwards. At the end of the scope, elements
    // the step destroyed without changing the score are really destroyed
    // when the record stayed empty.
    class Recording {
    public:
        explicit Recording(EditRecord& record);
        ~Recording();
        Recording(const Recording&) = delete;
        Recording& operator=(const Recording&) = delete;

    private:
        EditRecord* m_previous;
    };
    // No record is active for the scope's lifetime (drawing, replaying).
    class Paused {
    public:
        Paused();
        ~Paused();
        Paused(const Paused&) = delete;
        Paused& operator=(const Paused&) = delete;

    private:
        EditRecord* m_previous;
    };

    // The record the tree reports to, or nullptr.
    static EditRecord* Active() { return s_active; }

    // One recorded change: applies its before (undo) or after (redo) state.
    class Change {
    public:
        virtual ~Change() = default;
        virtual void Undo() = 0;
        virtual void Redo() = 0;
    };

    // Reports of the tree (called by CompositeScoreElement, Recorded<T> and
    // DestroyDetached while this record is active).
    void ChildInserted(CompositeScoreElement* parent, int index, ScoreElement* child);
    void ChildRemoved(CompositeScoreElement* parent, int index, ScoreElement* child);
    void Add(std::unique_ptr<Change> change) { m_changes.push_back(std::move(change)); }
    // `element` (out of the tree) would have been destroyed by the step.
    void Discarded(ScoreElement* element);

    // Destroys every element the history keeps that is out of the tree and
    // forgets them all; records made before become inert. Called when the
    // score is emptied.
    static void DestroyKept();
    // `element` is being destroyed: the history no longer keeps it.
    static void Forget(const ScoreElement* element);
    // Elements the history keeps now (in the tree or out of it).
    static std::size_t KeptCount();

private:
    static EditRecord* s_active;

    std::vector<std::unique_ptr<Change>> m_changes;
    std::vector<ScoreElement*> m_discarded;
    uint64_t m_generation;
};
