#include "edit/OrvaneCommand.h"

#include "edit/ScoreErase.h"
#include "edit/ScoreSelect.h"
#include "edit/ScoreWrite.h"
#include "model/ElementRelease.h"
#include "model/ScoreElement.h"

OrvaneCommand::OrvaneCommand(int type)
    : wxCommand(false, wxString()), m_type(type), m_select(std::make_unique<ScoreSelect>()),
      m_erase(std::make_unique<ScoreErase>()), m_write(std::make_unique<ScoreWrite>()),
      m_point(wxDefaultPosition), m_rect(wxDefaultPosition, wxDefaultSize), m_element(nullptr), m_additive(false),
      m_selectedOnly(false)
{
}

OrvaneCommand::~OrvaneCommand()
{
    ReleaseElement();
}

void OrvaneCommand::ReleaseElement()
{
    // An element that went into a tree meanwhile belongs to that tree.
    if (m_element && !m_element->GetParent())
        DestroyDetached(m_element);
    m_element = nullptr;
}

void OrvaneCommand::SetElement(ScoreElement* element)
{
    if (element == m_element)
        return;
    ReleaseElement();
    m_element = element;
}

bool OrvaneCommand::Do()
{
    const bool pointSet = m_point != wxDefaultPosition;
    switch (m_type) {
    case Select:
        if (pointSet)
            m_select->SelectPoint(m_point.x, m_point.y, m_additive);
        else
            m_select->SelectRect(m_rect, m_additive);
        break;
    case Write: {
        ScoreElement* element = m_element;
        m_element = nullptr;
        if (pointSet)
            m_write->Write(m_point.x, m_point.y, element);
        else
            m_write->WriteRect(m_rect, element);
        break;
    }
    case Erase:
        m_erase->Erase(m_point.x, m_point.y, m_selectedOnly);
        break;
    default:
        break;
    }
    return true;
}

bool OrvaneCommand::Undo()
{
    return false;
}

bool OrvaneCommand::CanUndo() const
{
    return false;
}
