// What the staves of a part share (its place in the part list, its staves,
// symbol and transposition), and the measures all staves share.
#include <algorithm>

#include "model/ClefScoreElement.h"
#include "model/ElementKind.h"
#include "model/KeyScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/MeterScoreElement.h"
#include "model/VoiceMember.h"
#include "model/StaffScoreElement.h"
#include "musicxml/MusicXMLCommon.h"
#include "musicxml/MusicXMLImporter.h"
#include "musicxml/MusicXMLValues.h"
#include "musicxml/PartValues.h"
#include "app/XmlText.h"

namespace {

// Transpositions beyond these are taken for a broken file's numbers and
// read as none.
constexpr long long MAX_TRANSPOSE_STEPS = 48;

// Where a signature stands among those that stand together (key, time,
// clef); 0 for anything else.
int SignatureOrder(const ScoreElement* element)
{
    switch (KindOf(element)) {
    case ElementKind::Key: return 1;
    case ElementKind::Meter: return 2;
    case ElementKind::Clef: return 3;
    default: return 0;
    }
}

} // namespace

PartInfo MusicXMLImporter::PartInfoOf(const XmlNode* part) const
{
    PartInfo info;
    info.id = AttributeText(part, MusicXMLAttr::Id, wxString());
    // The part list names parts by id; a part without a listed id takes the
    // entry listed in its place.
    const WalkState::ListedPart* listed = nullptr;
    for (const auto& entry : m_walk.listedParts)
        if (entry.id == info.id) {
            listed = &entry;
            break;
        }
    const std::size_t index = m_walk.partCounter - 1;
    if (!listed && index < m_walk.listedParts.size())
        listed = &m_walk.listedParts[index];
    if (listed) {
        info.name = listed->name;
        info.abbreviation = listed->abbreviation;
        info.groups = listed->groups;
    }
    info.staffCount = static_cast<int>(GetStaffCount(m_walk.partCounter));
    if (info.staffCount > 1)
        info.partSymbol = GroupSymbol::Brace;
    // The part's symbol and transposition: the first the part gives.
    bool symbolRead = false;
    bool transposeRead = false;
    for (const XmlNode* measure = part->GetChildren(); measure; measure = measure->GetNext()) {
        if (CodeOf(measure) != MXL_MEASURE)
            continue;
        for (const XmlNode* attributes = measure->GetChildren(); attributes; attributes = attributes->GetNext()) {
            if (CodeOf(attributes) != MXL_ATTRIBUTES)
                continue;
            for (const XmlNode* child = attributes->GetChildren(); child; child = child->GetNext()) {
                if (CodeOf(child) == MXL_PART_SYMBOL && !symbolRead && info.staffCount > 1) {
                    info.partSymbol = GroupSymbolFromText(ElementText(child).Strip(wxString::both));
                    symbolRead = true;
                } else if (CodeOf(child) == MXL_TRANSPOSE && !transposeRead) {
                    ReadTransposition(child, info.transposition);
                    transposeRead = true;
                }
            }
        }
        // Both are stated at the start; a part's later measures are not
        // searched once the first measure gave them.
        if (symbolRead && transposeRead)
            break;
    }
    return info;
}

void MusicXMLImporter::ReadTransposition(const XmlNode* transpose, Transposition& transposition) const
{
    Transposition read;
    for (const XmlNode* child = transpose->GetChildren(); child; child = child->GetNext()) {
        const long long value = ReadNumber(ElementText(child));
        const long long kept = std::clamp(value, -MAX_TRANSPOSE_STEPS, MAX_TRANSPOSE_STEPS);
        switch (CodeOf(child)) {
        case MXL_DIATONIC: read.diatonic = static_cast<int>(kept); break;
        case MXL_CHROMATIC: read.chromatic = static_cast<int>(kept); break;
        case MXL_OCTAVE_CHANGE: read.octaveChange = static_cast<int>(kept); break;
        case MXL_DOUBLE: read.doubled = true; break;
        default: break;
        }
    }
    transposition = read;
}

void MusicXMLImporter::OrderMeasure(MeasureScoreElement* measure)
{
    std::vector<ScoreElement*> children;
    for (int i = 0; ScoreElement* child = measure->GetChild(i); ++i)
        children.push_back(child);
    // Each child with the place of its voice (voices in the order they
    // first come), as it stands before the reordering.
    std::vector<int> voices;
    std::vector<std::pair<std::ptrdiff_t, ScoreElement*>> placed;
    for (ScoreElement* child : children) {
        const int voice = AttachedVoiceOf(child);
        auto it = std::find(voices.begin(), voices.end(), voice);
        if (it == voices.end())
            it = voices.insert(voices.end(), voice);
        placed.emplace_back(it - voices.begin(), child);
    }
    std::stable_sort(placed.begin(), placed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<ScoreElement*> ordered;
    for (const auto& p : placed)
        ordered.push_back(p.second);
    // Signatures that stand together (nothing between them) in the
    // order a file's attributes give them.
    for (size_t i = 0; i < ordered.size();) {
        size_t end = i;
        while (end < ordered.size() && SignatureOrder(ordered[end]) > 0)
            ++end;
        std::stable_sort(ordered.begin() + static_cast<std::ptrdiff_t>(i), ordered.begin() + static_cast<std::ptrdiff_t>(end),
                         [](const ScoreElement* a, const ScoreElement* b) { return SignatureOrder(a) < SignatureOrder(b); });
        i = end == i ? i + 1 : end;
    }
    if (ordered == children)
        return;
    for (ScoreElement* child : children)
        measure->Remove(child);
    for (ScoreElement* child : ordered)
        measure->Add(child);
}

void MusicXMLImporter::PadShortStaves()
{
    const StaffScoreElement* longest = nullptr;
    for (const StaffScoreElement* staff : m_walk.staves)
        if (!longest || staff->GetChildCount() > longest->GetChildCount())
            longest = staff;
    if (!longest)
        return;
    for (StaffScoreElement* staff : m_walk.staves)
        for (int i = staff->GetChildCount(); i < longest->GetChildCount(); ++i) {
            const auto* model = dynamic_cast<const MeasureScoreElement*>(longest->GetChild(i));
            auto* measure = new MeasureScoreElement();
            if (model) {
                measure->SetNumber(model->GetNumber());
                measure->SetImplicit(model->IsImplicit());
            }
            staff->Add(measure);
        }
}
