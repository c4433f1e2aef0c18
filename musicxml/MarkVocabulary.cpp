/*
 * Translates marks, dynamics, wedges and slurs between the score's own values and their MusicXML
 * codes and texts, in both directions. Most translations are table lookups in which a value's
 * number is its index, so a table and its enumeration must keep the same order. Tables with an
 * empty first slot reserve 0 for an unset value; the wedge and slur type tables have none, so
 * their readers report an unknown text through the bool result.
 */
#include "musicxml/MarkVocabulary.h"

#include <algorithm>
#include <array>

#include "musicxml/MusicXMLCode.h"

namespace {

// Entry i is the element code of the MarkKind whose value is i. Moving an entry also affects the
// two reverse lookups, which split the table at Fermata.
constexpr std::array<int, MARK_KIND_COUNT> kCodes{
    MXL_STACCATO, MXL_STACCATISSIMO, MXL_SPICCATO,      MXL_TENUTO, MXL_DETACHED_LEGATO,
    MXL_ACCENT,   MXL_STRONG_ACCENT, MXL_STRESS,        MXL_UNSTRESS, MXL_BREATH_MARK, MXL_CAESURA, MXL_FERMATA,
    MXL_TRILL_MARK, MXL_MORDENT, MXL_INVERTED_MORDENT, MXL_TURN, MXL_INVERTED_TURN, MXL_DELAYED_TURN, MXL_SHAKE,
    MXL_WAVY_LINE, MXL_TREMOLO, MXL_ARPEGGIATE,
};

const wxString kPlacements[] = {L"", L"above", L"below"};
const wxString kDirections[] = {L"",       L"upright", L"inverted", L"up",       L"down",
                                L"single", L"start",   L"stop",     L"continue", L"unmeasured"};
const wxString kWedges[] = {L"crescendo", L"diminuendo", L"stop", L"continue"};
const wxString kSlurTypes[] = {L"start", L"stop", L"continue"};
const wxString kOrientations[] = {L"", L"over", L"under"};
const wxString kShapes[] = {L"", L"normal", L"angled", L"square"};

template <class E, std::size_t N>
E FromText(const wxString (&texts)[N], const wxString& text)
{
    // Slot 0 is both the unset value and the answer for no match, so it needs no comparison:
    // "below" in kPlacements gives 2, "Below" gives 0.
    for (std::size_t i = 1; i < N; ++i)
        if (texts[i] == text)
            return static_cast<E>(i);
    return static_cast<E>(0);
}

template <class E, std::size_t N>
const wxString* ToText(const wxString (&texts)[N], E value)
{
    const auto i = static_cast<std::size_t>(value);
    // A negative orientation becomes a huge unsigned index, so the upper bound rejects it too.
    return i > 0 && i < N ? &texts[i] : nullptr;
}

} // namespace

int MarkElementCode(MarkKind kind)
{
    return kCodes[static_cast<std::size_t>(kind)];
}

bool ArticulationOfCode(int code, MarkKind* kind)
{
    // Stops short of Fermata; on failure *kind keeps its old value.
    for (int i = 0; i < static_cast<int>(MarkKind::Fermata); ++i)
        if (kCodes[i] == code) {
            *kind = static_cast<MarkKind>(i);
            return true;
        }
    return false;
}

bool OrnamentOfCode(int code, MarkKind* kind)
{
    for (int i = static_cast<int>(MarkKind::Fermata) + 1; i <= static_cast<int>(MarkKind::Tremolo); ++i)
        if (kCodes[i] == code) {
            *kind = static_cast<MarkKind>(i);
            return true;
        }
    return false;
}

MarkPlacement MarkPlacementFromText(const wxString& text) { return FromText<MarkPlacement>(kPlacements, text); }
const wxString* MarkPlacementText(MarkPlacement placement) { return ToText(kPlacements, placement); }
MarkDirection MarkDirectionFromText(const wxString& text) { return FromText<MarkDirection>(kDirections, text); }
const wxString* MarkDirectionText(MarkDirection direction) { return ToText(kDirections, direction); }
FermataShape FermataShapeFromText(const wxString& text) { return FromText<FermataShape>(kShapes, text); }
const wxString* FermataShapeText(FermataShape shape) { return ToText(kShapes, shape); }

bool IsDynamicCode(int code)
{
    // The dynamics lie in two separate runs of the code list. MXL_PF closes the second, directly
    // before other-dynamics.
    return (code >= MXL_P && code <= MXL_SFZ) || (code >= MXL_PPPPP && code <= MXL_PF);
}

bool WedgeTypeFromText(const wxString& text, WedgeType* type)
{
    for (std::size_t i = 0; i < 4; ++i)
        if (kWedges[i] == text) {
            *type = static_cast<WedgeType>(i);
            return true;
        }
    return false;
}

const wxString& WedgeTypeText(WedgeType type)
{
    // The mask keeps the index inside the four entries.
    return kWedges[static_cast<std::size_t>(type) & 3];
}

namespace MarkAttr {
const wxString Niente = L"niente";
const wxString Dynamics = L"dynamics";
const wxString Direction = L"direction";
} // namespace MarkAttr

bool SlurTypeFromText(const wxString& text, SlurType* type)
{
    for (std::size_t i = 0; i < 3; ++i)
        if (kSlurTypes[i] == text) {
            *type = static_cast<SlurType>(i);
            return true;
        }
    return false;
}

const wxString& SlurTypeText(SlurType type)
{
    // Values above 2 are clamped to the last entry, "continue".
    return kSlurTypes[std::min<std::size_t>(static_cast<std::size_t>(type), 2)];
}

int SlurOrientationFromText(const wxString& text) { return FromText<int>(kOrientations, text); }
const wxString* SlurOrientationText(int orientation) { return ToText(kOrientations, orientation); }
