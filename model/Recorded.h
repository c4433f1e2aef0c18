// A field of a score element whose changes are recorded for undo: while an
// edit record is active (model/EditRecord.h), Set notes the value before and
// after, so that undo and redo can put either back.
#pragma once

#include <memory>

#include "model/EditRecord.h"

template <class T>
class Recorded {
public:
    Recorded() : m_value() {}
    Recorded(const T& value) : m_value(value) {}

    operator const T&() const { return m_value; }
    const T& Get() const { return m_value; }
    void Set(const T& value)
    {
        if (m_value == value)
            return;
        if (EditRecord* record = EditRecord::Active())
            record->Add(std::make_unique<FieldChange>(&m_value, m_value, value));
        m_value = value;
    }

    // The value itself, changed without a record: for building a score
    // (import), never for an edit.
    T& Unrecorded() { return m_value; }

private:
    class FieldChange : public EditRecord::Change {
    public:
        FieldChange(T* field, const T& before, const T& after) : m_field(field), m_before(before), m_after(after) {}
        void Undo() override { *m_field = m_before; }
        void Redo() override { *m_field = m_after; }

    private:
        T* m_field;
        T m_before;
        T m_after;
    };

    T m_value;
};
