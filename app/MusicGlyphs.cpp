/*
 * Turns score values into character codes of the music font, and codes into the characters that
 * draw them. The lookups for heads, flags, rests, accidentals and digits choose a code; ToChar and
 * Text then move it into the font's private range. RendererCodes gathers the drawn codes into one
 * sorted array, built on first use, and GlyphSetKey hashes that array, so that saved measurements
 * can be told from those of another glyph set.
 */
#include "app/MusicGlyphs.h"

#include <algorithm>
#include <cstdint>


const wxString MusicGlyphs::FamilyName = "Orvane Music";
const wxString MusicGlyphs::FontFileName = "OrvaneMusic.ttf";
const wxString MusicGlyphs::FontVersion = "1.3";

namespace {

// An index outside the table gives 0, the code that stands for nothing, so the lookups below can
// pass on types they have not checked.
template <std::size_t N>
int Pick(const std::array<int, N>& codes, int index)
{
    return index >= 0 && index < static_cast<int>(N) ? codes[index] : 0;
}

std::array<int, MusicGlyphs::RendererCodeCount> CollectRendererCodes()
{
    std::array<int, MusicGlyphs::RendererCodeCount> codes{
        MusicGlyphs::GClef, MusicGlyphs::FClef, MusicGlyphs::CClef, MusicGlyphs::TabClef,
        MusicGlyphs::WholeNotehead, MusicGlyphs::HalfNotehead, MusicGlyphs::BlackNotehead,
        MusicGlyphs::Stem, MusicGlyphs::AugmentationDot, MusicGlyphs::TupletThree,
        MusicGlyphs::CommonTime, MusicGlyphs::CutTime, MusicGlyphs::RepeatDot, MusicGlyphs::BreveNotehead,
        MusicGlyphs::PercussionClef};
    // The codes above fill places 0 to 14. Each block below moves next on by its length, and the
    // lengths must add up to RendererCodeCount: more would write past the array, fewer would leave
    // zeros, which sort to the front.
    auto next = codes.begin() + 15;
    for (int digit = 0; digit < 10; ++digit) {
        *next++ = MusicGlyphs::DigitZero + digit;
        *next++ = MusicGlyphs::SmallDigitZero + digit;
    }
    next = std::copy(MusicGlyphs::FlagsDown.begin(), MusicGlyphs::FlagsDown.end(), next);
    next = std::copy(MusicGlyphs::FlagsUp.begin(), MusicGlyphs::FlagsUp.end(), next);
    next = std::copy(MusicGlyphs::Rests.begin(), MusicGlyphs::Rests.end(), next);
    next = std::copy(MusicGlyphs::Marks.begin(), MusicGlyphs::Marks.end(), next);
    next = std::copy(MusicGlyphs::Ornaments.begin(), MusicGlyphs::Ornaments.end(), next);
    // The key signature's sharp and flat are the accidentals' sharp and flat.
    next = std::copy(MusicGlyphs::Accidentals.begin(), MusicGlyphs::Accidentals.end(), next);
    for (int code : {MusicGlyphs::TimePlus, MusicGlyphs::LongNotehead, MusicGlyphs::MaximaNotehead, MusicGlyphs::CircleXNotehead,
                     MusicGlyphs::ParenLeft, MusicGlyphs::ParenRight, MusicGlyphs::BracketLeft,
                     MusicGlyphs::BracketRight})
        *next++ = code;
    next = std::copy(MusicGlyphs::ShortFlagsDown.begin(), MusicGlyphs::ShortFlagsDown.end(), next);
    next = std::copy(MusicGlyphs::ShortFlagsUp.begin(), MusicGlyphs::ShortFlagsUp.end(), next);
    next = std::copy(MusicGlyphs::ShortRests.begin(), MusicGlyphs::ShortRests.end(), next);
    next = std::copy(MusicGlyphs::WrittenAccidentals.begin(), MusicGlyphs::WrittenAccidentals.end(), next);
    for (const auto& heads : MusicGlyphs::ShapedHeads)
        next = std::copy(heads.begin(), heads.end(), next);
    for (int digit = 0; digit < 10; ++digit)
        *next++ = MusicGlyphs::TupletDigitZero + digit;
    for (int code : {MusicGlyphs::ChangeGClef, MusicGlyphs::ChangeFClef, MusicGlyphs::ChangeCClef})
        *next++ = code;
    // Sorting makes GlyphSetKey depend on which codes there are, not on the order they are
    // gathered in.
    std::sort(codes.begin(), codes.end());
    return codes;
}

} // namespace

const std::array<int, MusicGlyphs::RendererCodeCount>& MusicGlyphs::RendererCodes()
{
    static const std::array<int, RendererCodeCount> codes = CollectRendererCodes();
    return codes;
}

wxString MusicGlyphs::GlyphSetKey()
{
    // FNV-1a over the range and the codes.
    std::uint32_t hash = 2166136261u;
    // Mixes four bytes a value, the lowest first, so codes above 255 count in full: 285 goes in as
    // 29, 1, 0, 0.
    const auto mix = [&hash](int value) {
        for (int shift = 0; shift < 32; shift += 8) {
            hash ^= static_cast<std::uint32_t>(value >> shift) & 0xFFu;
            hash *= 16777619u;
        }
    };
    mix(FirstCode);
    mix(LastCode);
    for (int code : RendererCodes())
        mix(code);
    // A glyph redrawn under its old code leaves the hash as it was; only a new FontVersion changes
    // the key then.
    return wxString::Format("%s-%08x", FontVersion, static_cast<unsigned>(hash));
}

wxUniChar MusicGlyphs::ToChar(int code)
{
    // CodeOf folds a signed char's value back first: -49 becomes 207, drawn as U+F0CF. A code past
    // 285 becomes 0, drawn as U+F000.
    return wxUniChar(static_cast<unsigned>(CodePointBase + CodeOf(code)));
}

wxString MusicGlyphs::Text(int code)
{
    return wxString(ToChar(code));
}

int MusicGlyphs::Notehead(int writtenType)
{
    if (writtenType >= 9)
        return MaximaNotehead;
    if (writtenType == 8)
        return LongNotehead;
    if (writtenType == 7)
        return BreveNotehead;
    if (writtenType == 6)
        return WholeNotehead;
    return writtenType == 5 ? HalfNotehead : BlackNotehead;
}

int MusicGlyphs::Flag(int writtenType, bool stemUp)
{
    // Negative types count away from zero: -1 is index 0 and -4 is index 3, so -4 with the stem up
    // gives 162, while -5 falls outside and gives 0.
    if (writtenType < 0)
        return Pick(stemUp ? ShortFlagsUp : ShortFlagsDown, -1 - writtenType);
    return Pick(stemUp ? FlagsUp : FlagsDown, writtenType);
}

int MusicGlyphs::Rest(int writtenType)
{
    if (writtenType < 0)
        return Pick(ShortRests, -1 - writtenType);
    return Pick(Rests, writtenType);
}

int MusicGlyphs::Accidental(int accidentalCode)
{
    // The second table starts at code 5: 7 is index 2 and gives 222, while 11 gives 0.
    if (accidentalCode >= 5)
        return Pick(WrittenAccidentals, accidentalCode - 5);
    return Pick(Accidentals, accidentalCode);
}

int MusicGlyphs::Digit(int digit)
{
    return digit >= 0 && digit <= 9 ? DigitZero + digit : 0;
}

int MusicGlyphs::SmallDigit(int digit)
{
    return digit >= 0 && digit <= 9 ? SmallDigitZero + digit : 0;
}
