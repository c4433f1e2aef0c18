// The one editing command: select, write or erase at a point or in a
// rectangle. A write or an erase is a step of the document's history
// (edit/ScoreStep.h): it runs once, recorded, and undo and redo replay the
// record. A selection is not a step: it is run and never kept.
//
// Ownership of the element to write: the command holds it from SetElement
// until Do hands it to the writer, which places it in the score or destroys
// it (ScoreWrite). From then on the command has no pointer to it. A command
// destroyed before it ran releases an element it still holds.
#pragma once

#include <memory>

#include <wx/gdicmn.h>

#include "edit/ScoreStep.h"

class ScoreElement;
class ScoreErase;
class ScoreSelect;
class ScoreWrite;

class OrvaneCommand : public ScoreStep {
public:
    enum Type { Select = 0, Write = 1, Erase = 2 };

    explicit OrvaneCommand(int type);
    ~OrvaneCommand() override;

    void SetPoint(int x, int y) { m_point = wxPoint(x, y); }
    void SetRect(int x, int y, int width, int height) { m_rect = wxRect(x, y, width, height); }
    // Takes the element to write (see the class comment); a held element it
    // replaces is released. The step is named after what it writes.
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

    // A selection runs its visitor and succeeds; a write or an erase runs
    // as a step (false when it changed nothing, so no step is kept).
    bool Do() override;
    bool Undo() override;
    bool CanUndo() const override;

    // The name of the step that writes `element` ("Write note").
    static wxString StepNameFor(const ScoreElement* element);

protected:
    // Runs the command's visitor from the score root. A point of (-1, -1)
    // counts as unset: select and write then use the rectangle.
    void Apply() override;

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
