/*
 * Picks the glyph for a clef change and finds the clef that stands ahead of a measure's music.
 */
#include "render/ClefChange.h"

#include "app/MusicGlyphs.h"
#include "model/ClefScoreElement.h"
#include "model/ElementKind.h"
#include "model/MeasureScoreElement.h"

namespace ClefChange {

int GlyphOf(int clefCode)
{
    switch (clefCode) {
    case MusicGlyphs::GClef: return MusicGlyphs::ChangeGClef;
    case MusicGlyphs::FClef: return MusicGlyphs::ChangeFClef;
    case MusicGlyphs::CClef: return MusicGlyphs::ChangeCClef;
    default: return clefCode;
    }
}

const ClefScoreElement* OpeningClefOf(const MeasureScoreElement* measure)
{
    // Keys and meters may come before the clef. Any other child ends the search, so a clef after
    // the first note is not reported.
    for (int i = 0; const ScoreElement* child = measure->GetChild(i); ++i) {
        switch (KindOf(child)) {
        case ElementKind::Clef: return static_cast<const ClefScoreElement*>(child);
        case ElementKind::Key:
        case ElementKind::Meter: break;
        default: return nullptr;
        }
    }
    return nullptr;
}

} // namespace ClefChange
