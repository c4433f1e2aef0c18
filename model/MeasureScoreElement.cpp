#include "model/MeasureScoreElement.h"

#include "model/ClefScoreElement.h"
#include "model/KeyScoreElement.h"
#include "model/MeterScoreElement.h"
#include "model/ScoreElementVisitor.h"

MeasureScoreElement::MeasureScoreElement() : m_barline(0), m_clef(nullptr), m_key(nullptr), m_meter(nullptr) {}

MeasureScoreElement::~MeasureScoreElement()
{
    SetClef(nullptr);
    SetKey(nullptr);
    SetMeter(nullptr);
}

void MeasureScoreElement::Accept(ScoreElementVisitor& visitor)
{
    visitor.VisitMeasure(this);
}

template <class T>
void MeasureScoreElement::Relink(T*& slot, T* target)
{
    if (slot == target)
        return;
    if (slot)
        slot->GetInForceLinks().Unlink(this);
    slot = target;
    if (slot)
        slot->GetInForceLinks().Link(this);
}

void MeasureScoreElement::SetClef(ClefScoreElement* clef)
{
    Relink(m_clef, clef);
}

void MeasureScoreElement::SetKey(KeyScoreElement* key)
{
    Relink(m_key, key);
}

void MeasureScoreElement::SetMeter(MeterScoreElement* meter)
{
    Relink(m_meter, meter);
}

void MeasureScoreElement::ForgetInForce(const ScoreElement* element)
{
    if (m_clef == element)
        m_clef = nullptr;
    if (m_key == element)
        m_key = nullptr;
    if (m_meter == element)
        m_meter = nullptr;
}
