/*
 * Holds an element's box and selection, and makes its mark record only when first asked to write.
 */
#include "model/Appearance.h"

#include "model/MarkAppearance.h"

Appearance::Appearance() : m_rect(-1, -1, -1, -1), m_selected(false) {}

// Defined here because unique_ptr needs the complete MarkAppearance to delete it.
Appearance::~Appearance() = default;

MarkAppearance& Appearance::MarksToWrite()
{
    if (!m_marks)
        m_marks = std::make_unique<MarkAppearance>();
    return *m_marks;
}

void Appearance::DropMarks()
{
    m_marks.reset();
}
