/*
 * Reduces the whole score tree to an element count and a 64-bit hash, so that two states can be
 * compared without keeping a copy. The constructor walks from the document element down, parents
 * before children, and feeds the values into the running hash through Mix. The order of mixing is
 * part of the result, so Walk has to visit the tree the same way every time.
 */
#include "ui/ScoreFingerprint.h"

#include <typeinfo>

#include "model/ClefScoreElement.h"
#include "model/DocumentScoreElement.h"
#include "model/KeyScoreElement.h"
#include "model/MeterScoreElement.h"
#include "model/NoteAccidentScoreElement.h"
#include "model/NoteScoreElement.h"
#include "model/TieScoreElement.h"
#include "model/TimeSpanningScoreElement.h"

namespace {
const uint64_t kFnvOffset = 14695981039346656037ull;
const uint64_t kFnvPrime = 1099511628211ull;
} // namespace

ScoreFingerprint::ScoreFingerprint()
    : m_hash(kFnvOffset)
{
    Walk(DocumentScoreElement::GetInstance());
}

void ScoreFingerprint::Mix(int64_t value)
{
    // FNV-1a over the eight bytes, lowest first. As an unsigned number even a negative value, such
    // as -1, shifts in zeros.
    auto bits = static_cast<uint64_t>(value);
    for (int i = 0; i < 8; ++i) {
        m_hash ^= bits & 0xff;
        m_hash *= kFnvPrime;
        bits >>= 8;
    }
}

void ScoreFingerprint::Walk(const ScoreElement* element)
{
    ++m_count;
    // hash_code may differ from one run of the program to the next, so fingerprints are comparable
    // only within a run.
    Mix(static_cast<int64_t>(typeid(*element).hash_code()));
    if (const auto* timed = dynamic_cast<const TimeSpanningScoreElement*>(element)) {
        Mix(timed->GetType());
        Mix(timed->GetFileLength().GetNumerator());
        Mix(timed->GetFileLength().GetDenominator());
    }
    if (const auto* note = dynamic_cast<const NoteScoreElement*>(element)) {
        Mix(note->GetStep());
        Mix(note->GetOctave());
        Mix(note->GetAlter());
        Mix(note->GetStem());
    } else if (const auto* accident = dynamic_cast<const NoteAccidentScoreElement*>(element)) {
        Mix(accident->GetAccident());
    } else if (const auto* clef = dynamic_cast<const ClefScoreElement*>(element)) {
        Mix(clef->GetSign());
        Mix(clef->GetLine());
    } else if (const auto* key = dynamic_cast<const KeyScoreElement*>(element)) {
        Mix(key->GetFifths());
    } else if (const auto* meter = dynamic_cast<const MeterScoreElement*>(element)) {
        Mix(meter->GetBeats());
        Mix(meter->GetBeatType());
    } else if (const auto* tie = dynamic_cast<const TieScoreElement*>(element)) {
        Mix(tie->GetPartner() != nullptr);
    }
    const int children = element->GetChildCount();
    // Tells apart trees that visit the same elements in the same order: a parent with two children
    // gives the counts 2, 0, 0, a chain of three gives 1, 1, 0.
    Mix(children);
    for (int i = 0; i < children; ++i)
        Walk(element->GetChild(i));
}
