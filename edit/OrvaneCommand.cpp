/*
 * Runs one of three visitors, chosen by the type given at construction. A write or an erase goes
 * through ScoreStep, which records it, while a selection calls Apply directly and leaves no
 * record. CanUndo draws that line for both Do and Undo. The element to write is owned here until
 * Apply passes it on.
 */
#include "edit/OrvaneCommand.h"

#include "app/LanguageManager.h"
#include "edit/ScoreErase.h"
#include "edit/ScoreSelect.h"
#include "edit/ScoreWrite.h"
#include "model/ElementRelease.h"
#include "model/ClefScoreElement.h"
#include "model/DotScoreElement.h"
#include "model/KeyScoreElement.h"
#include "model/MeterScoreElement.h"
#include "model/NoteAccidentScoreElement.h"
#include "model/NoteScoreElement.h"
#include "model/RestScoreElement.h"
#include "model/ScoreElement.h"
#include "model/TieScoreElement.h"
#include "model/TupletScoreElement.h"

// Only an erase can be named at once; a write gets its name in SetElement, when its element is
// known. The default position marks the point as not set.
OrvaneCommand::OrvaneCommand(int type)
    : ScoreStep(type == Erase ? CatalogueText("Steps", "Erase") : wxString()), m_type(type), m_select(std::make_unique<ScoreSelect>()),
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
    // Setting the held element again must do nothing, or the release below would destroy the very
    // element that is to be kept.
    if (element == m_element)
        return;
    ReleaseElement();
    m_element = element;
    // An erase keeps the name it was given at construction.
    if (m_type == Write)
        SetStepName(StepNameFor(element));
}

wxString OrvaneCommand::StepNameFor(const ScoreElement* element)
{
    // Stays in use for a null element and for types not listed below.
    const char* key = "Write";
    if (dynamic_cast<const NoteScoreElement*>(element))
        key = "WriteNote";
    else if (dynamic_cast<const RestScoreElement*>(element))
        key = "WriteRest";
    else if (dynamic_cast<const DotScoreElement*>(element))
        key = "WriteDot";
    else if (dynamic_cast<const NoteAccidentScoreElement*>(element))
        key = "WriteAccidental";
    else if (dynamic_cast<const TupletScoreElement*>(element))
        key = "WriteTriplet";
    else if (dynamic_cast<const TieScoreElement*>(element))
        key = "WriteTie";
    else if (dynamic_cast<const ClefScoreElement*>(element))
        key = "WriteClef";
    else if (dynamic_cast<const KeyScoreElement*>(element))
        key = "WriteKey";
    else if (dynamic_cast<const MeterScoreElement*>(element))
        key = "WriteMeter";
    return CatalogueText("Steps", key);
}

bool OrvaneCommand::Do()
{
    // CanUndo depends on the type alone, so it can be asked before the command has run.
    if (CanUndo())
        return ScoreStep::Do();
    Apply();
    return true;
}

void OrvaneCommand::Apply()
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
        // Cleared before the writer runs, because the writer may destroy the element; a pointer
        // kept here would then be released a second time by the destructor.
        m_element = nullptr;
        if (pointSet)
            m_write->Write(m_point.x, m_point.y, element);
        else
            m_write->WriteRect(m_rect, element);
        break;
    }
    case Erase:
        // An erase works from the point alone and does not look at the rectangle.
        m_erase->Erase(m_point.x, m_point.y, m_selectedOnly);
        break;
    default:
        // An unknown type does nothing, and Do still returns true for it, as for a selection.
        break;
    }
}

bool OrvaneCommand::Undo()
{
    // For a selection this is false without reaching the history.
    return CanUndo() && ScoreStep::Undo();
}

bool OrvaneCommand::CanUndo() const
{
    return m_type == Write || m_type == Erase;
}
