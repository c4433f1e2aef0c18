// The one editing command: select, write or erase at a point or in a
// rectangle. It is submitted to the document's command processor, which runs
// it at once and keeps it; it can never be undone.
//
// Ownership of the element to write: the command holds it from SetElement
// until Do hands it to the writer, which places it in the score or destroys
// it (ScoreWrite). From then on the command has no pointer to it. A command
// destroyed before it ran releases an element it still holds.
#pragma once

#include <memory>

#include <wx/cmdproc.h>
#include <wx/gdicmn.h>

class ScoreElement;
class ScoreErase;
class ScoreSelect;
class ScoreWrite;

class OrvaneCommand : public wxCommand {
public:
    enum Type { Select = 0, Write = 1, Erase = 2 };

    explicit OrvaneCommand(int type);
    ~OrvaneCommand() override;

    void SetPoint(int x, int y) { m_point = wxPoint(x, y); }
    void SetRect(int x, int y, int width, int height) { m_rect = wxRect(x, y, width, height); }
    // Takes the element to write (see the class comment); a held element it
    // replaces is released.
    void SetElement(ScoreElement* element);
    void SetAdditive(bool additive) { m_additive = additive; }
    void SetSelectedOnly(bool selectedOnly) { m_selectedOnly = selectedOnly; }

    int GetType() const { return m_type; }
    const wxPoint& GetPoint() const { return m_point; }
    const wxRect& GetRect() const { return m_rect; }
    // The element still held (none once a write ran).
    ScoreElement* GetElement() const { return m_element; }
    bool IsAdditive() const { return m_additive; }
    bool IsSelectedOnly() const { return m_selectedOnly; }

    // Runs the command's visitor from the score root. A point of (-1, -1)
    // counts as unset: select and write then use the rectangle. Always
    // succeeds, so the processor keeps every command.
    bool Do() override;
    bool Undo() override;
    bool CanUndo() const override;

private:
    void ReleaseElement();

    int m_type;
    std::unique_ptr<ScoreSelect> m_select;
    std::unique_ptr<ScoreErase> m_erase;
    std::unique_ptr<ScoreWrite> m_write;
    wxPoint m_point;
    wxRect m_rect;
    ScoreElement* m_element;
    bool m_additive;
    bool m_selectedOnly;
};
