// One measure of a staff; its children are the musical content in reading
// order. It records the clef, key and time signature in force (written by
// every layout pass and by the key operations). These pointers do not own;
// they are cleared automatically when the element they name is destroyed.
#pragma once

#include "model/CompositeScoreElement.h"

class ClefScoreElement;
class KeyScoreElement;
class MeterScoreElement;

class MeasureScoreElement : public CompositeScoreElement {
public:
    MeasureScoreElement();
    ~MeasureScoreElement() override;

    void Accept(ScoreElementVisitor& visitor) override;

    // 1: the export writes a left barline.
    int GetBarline() const { return m_barline; }
    void SetBarline(int barline) { m_barline = barline; }

    ClefScoreElement* GetClef() const { return m_clef; }
    void SetClef(ClefScoreElement* clef);
    KeyScoreElement* GetKey() const { return m_key; }
    void SetKey(KeyScoreElement* key);
    MeterScoreElement* GetMeter() const { return m_meter; }
    void SetMeter(MeterScoreElement* meter);

private:
    friend class InForceLinks;
    // Clears whichever in-force pointer names `element` (it is being
    // destroyed).
    void ForgetInForce(const ScoreElement* element);
    template <class T>
    void Relink(T*& slot, T* target);

    int m_barline;
    ClefScoreElement* m_clef;
    KeyScoreElement* m_key;
    MeterScoreElement* m_meter;
};
