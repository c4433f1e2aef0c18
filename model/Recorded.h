// A field of a score element whose changes are recorded for undo: while an
// edit record is active (model/EditRecord.h), Set notes the value before and
// after, so that undo and redo can put either back. Every new value, and
// every value undo or redo puts back, is a change of its element's content
// (model/ScoreRevision.h): the element owning the field says so by naming
// itself; a field set without an owner counts as a change anywhere.
#pragma once

#include <memory>

#include "model/EditRecord.h"
#include "model/ScoreRevision.h"

class ScoreElement;

template <class T>
class Recorded {
public:
    Recorded() : m_value() {}
    Recorded(const T& value) : m_value(value) {}

    operator const T&() const { return m_value; }
    const T& Get() const { return m_value; }
    void Set(const T& value, const ScoreElement* owner = nullptr)
    {
        if (m_value == value)
            return;
        if (EditRecord* record = EditRecord::Active())
            record->Add(std::make_unique<FieldChange>(&m_value, m_value, value, owner));
        m_value = value;
        ScoreRevision::Touched(owner);
    }

    // The value itself, changed without a record: for building a score
    // (import), never for an edit.
    T& Unrecorded() { return m_value; }

private:
    class FieldChange : public EditRecord::Change {
    public:
        FieldChange(T* field, const T& before, const T& after, const ScoreElement* owner)
            : m_field(field), m_owner(owner), m_before(before), m_after(after)
        {
        }
        void Undo() override
        {
            *m_field = m_before;
            ScoreRevision::Touched(m_owner);
        }
        void Redo() override
        {
            *m_field = m_after;
            ScoreRevision::Touched(m_owner);
        }

    private:
        T* m_field;
        const ScoreElement* m_owner;
        T m_before;
        T m_after;
    };

    T m_value;
};
