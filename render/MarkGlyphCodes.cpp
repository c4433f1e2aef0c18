/*
 * Maps marks and the letters of dynamics to glyph codes of the music font. Each function depends
 * on its arguments alone, and 0 means that there is no glyph to draw, so callers of MarkGlyph and
 * LetterGlyph have to test for it, as DynamicGlyphs does.
 */
#include "render/MarkGlyphCodes.h"

#include "app/MusicGlyphs.h"

int MarkGlyph(const NoteMark& mark, bool above)
{
    // The `above` flag matters just for the signs that have two forms; the others return the same
    // glyph on both sides.
    switch (mark.kind) {
    case MarkKind::Staccato: return MusicGlyphs::Staccato;
    case MarkKind::Staccatissimo:
    case MarkKind::Spiccato: return above ? MusicGlyphs::StaccatissimoAbove : MusicGlyphs::StaccatissimoBelow;
    case MarkKind::Tenuto: return MusicGlyphs::Tenuto;
    case MarkKind::DetachedLegato: return above ? MusicGlyphs::PortatoAbove : MusicGlyphs::PortatoBelow;
    case MarkKind::Accent: return MusicGlyphs::Accent;
    case MarkKind::StrongAccent: return above ? MusicGlyphs::MarcatoAbove : MusicGlyphs::MarcatoBelow;
    case MarkKind::Stress: return MusicGlyphs::Stress;
    case MarkKind::Unstress: return above ? MusicGlyphs::UnstressAbove : MusicGlyphs::UnstressBelow;
    case MarkKind::BreathMark: return MusicGlyphs::BreathMark;
    case MarkKind::Caesura: return MusicGlyphs::Caesura;
    case MarkKind::TrillMark: return MusicGlyphs::TrillMark;
    case MarkKind::Mordent: return MusicGlyphs::Mordent;
    case MarkKind::InvertedMordent: return MusicGlyphs::InvertedMordent;
    // Both turns share a glyph; what sets the delayed one apart is its place, not its shape.
    case MarkKind::Turn:
    case MarkKind::DelayedTurn: return MusicGlyphs::Turn;
    case MarkKind::InvertedTurn: return MusicGlyphs::InvertedTurn;
    case MarkKind::Shake: return MusicGlyphs::Shake;
    case MarkKind::WavyLine: return MusicGlyphs::WavyLineSegment;
    case MarkKind::Tremolo:
    case MarkKind::Arpeggiate: return 0;
    case MarkKind::Fermata:
        switch (mark.shape) {
        case FermataShape::Angled: return above ? MusicGlyphs::AngledFermataAbove : MusicGlyphs::AngledFermataBelow;
        case FermataShape::Square: return above ? MusicGlyphs::SquareFermataAbove : MusicGlyphs::SquareFermataBelow;
        // A fermata of any other shape gets the ordinary form, still chosen by side.
        default: return above ? MusicGlyphs::FermataAbove : MusicGlyphs::FermataBelow;
        }
    }
    // Reached only by a kind that has no case above.
    return MusicGlyphs::Staccato;
}


int LetterGlyph(char letter)
{
    switch (letter) {
    case 'p': return MusicGlyphs::DynamicP;
    case 'm': return MusicGlyphs::DynamicM;
    case 'f': return MusicGlyphs::DynamicF;
    case 's': return MusicGlyphs::DynamicS;
    case 'z': return MusicGlyphs::DynamicZ;
    case 'r': return MusicGlyphs::DynamicR;
    case 'n': return MusicGlyphs::DynamicN;
    default: return 0;
    }
}


std::vector<int> DynamicGlyphs(const NoteDynamic& dynamic)
{
    // The marks are joined without a separator and in order: "sfz" gives the codes of s, f and z.
    // A character without a glyph is left out, so the result may be shorter than the text, or
    // empty.
    std::vector<int> codes;
    for (const std::string& mark : dynamic.marks)
        for (char letter : mark)
            if (const int code = LetterGlyph(letter))
                codes.push_back(code);
    return codes;
}
