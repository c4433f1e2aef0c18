// Writing dots, accidentals, key signatures, clefs and time signatures.
#include "edit/ScoreWrite.h"

#include <vector>

#include "edit/HitTest.h"
#include "edit/SignaturesAcrossStaves.h"
#include "model/ChordScoreElement.h"
#include "model/ClefScoreElement.h"
#include "model/DotScoreElement.h"
#include "model/MusicalTime.h"
#include "model/ElementRelease.h"
#include "model/KeyScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/MeterScoreElement.h"
#include "model/NoteAccidentScoreElement.h"
#include "model/NoteScoreElement.h"
#include "model/PitchRules.h"
#include "model/RestScoreElement.h"
#include "model/ScoreCodes.h"
#include "model/SignaturesInForce.h"
#include "model/Traversal.h"

namespace {

// A note or rest carries at most this many dots.
constexpr int MAX_DOTS = 2;

} // namespace

void ScoreWrite::VisitDot(DotScoreElement* e)
{
    if (!IsWritten(e) || !m_measure)
        return;
    ScoreElement* target = FindPointHit(m_measure, m_point);
    if (!dynamic_cast<NoteScoreElement*>(target) && !dynamic_cast<RestScoreElement*>(target))
        return;
    if (CountDots(target) >= MAX_DOTS)
        return;
    if (auto* chord = dynamic_cast<ChordScoreElement*>(target->GetParent())) {
        // Every note of a chord gets a dot of its own; the written dot is
        // not used.
        ForEachChildForward(chord, [](ScoreElement* member) {
            if (CountDots(member) < MAX_DOTS) {
                member->Add(new DotScoreElement());
                ForgetFileLength(member);
            }
        });
        return;
    }
    target->Add(e);
    ForgetFileLength(target);
}

void ScoreWrite::VisitNoteAccident(NoteAccidentScoreElement* e)
{
    if (!IsWritten(e) || !m_measure)
        return;
    auto* note = dynamic_cast<NoteScoreElement*>(FindPointHit(m_measure, m_point));
    if (!note)
        return;
    while (NoteAccidentScoreElement* old = note->GetAccident())
        DestroyDetached(old);
    note->Add(e);
    // The note's own accidental now decides its pitch; the notes after it
    // inherit from it.
    note->SetAlter(0);
    RecomputeAlters(m_measure, note);
}

void ScoreWrite::VisitKey(KeyScoreElement* e)
{
    if (!IsWritten(e) || !m_measure)
        return;
    DestroyDetached(FirstChildOfType<KeyScoreElement>(m_measure));
    m_measure->Add(e);
    // This and the following measures recompute their alterations under
    // the key really in force (a later key keeps ruling from its own
    // measure on).
    RecomputeAltersFrom(m_measure);
    WriteKeyOnOtherStaves(m_measure, *e);
}

void ScoreWrite::VisitClef(ClefScoreElement* e)
{
    if (!IsWritten(e) || !m_measure)
        return;
    ClefScoreElement* differing = nullptr;
    ForEachChildForward(m_measure, [&differing, e](ScoreElement* child) {
        auto* clef = dynamic_cast<ClefScoreElement*>(child);
        if (!differing && clef && !clef->ReadsLike(*e))
            differing = clef;
    });
    if (differing) {
        DestroyDetached(differing);
        m_measure->Add(e);
    } else {
        // Added at the measure's end, where it would change the clef in
        // force (none: the staff's default G clef).
        const ClefScoreElement standard;
        const ClefScoreElement* inForce = ClefInForceAt(m_measure, m_measure->GetChildCount());
        if (!(inForce ? inForce : &standard)->ReadsLike(*e))
            m_measure->Add(e);
    }
}

void ScoreWrite::VisitMeter(MeterScoreElement* e)
{
    if (!IsWritten(e) || !m_measure)
        return;
    DestroyDetached(FirstChildOfType<MeterScoreElement>(m_measure));
    m_measure->Add(e);
    WriteMeterOnOtherStaves(m_measure, *e);
}
