/*
 * Loads the language catalogue and the instrument list before a test, and turns the staves of the
 * score root into strings that a test can compare whole. The lookups by id go to the list loaded
 * last and throw when the id is unknown, so a mistyped id ends the test with its name. The list is
 * a singleton shared by every test in the process, which is why it is loaded again after each one.
 */
#include "support/InstrumentsFixture.h"

#include "app/LanguageManager.h"
#include "model/ClefScoreElement.h"
#include "model/DocumentScoreElement.h"
#include "model/SignaturesInForce.h"
#include "model/StaffScoreElement.h"

namespace {

const char* SymbolName(GroupSymbol symbol)
{
    // There is no default case, so a compiler that checks switches can warn when an enumerator is
    // added; the "?" below is reached only by a value outside those listed.
    switch (symbol) {
    case GroupSymbol::None: return "-";
    case GroupSymbol::Brace: return "brace";
    case GroupSymbol::Bracket: return "bracket";
    case GroupSymbol::Line: return "line";
    case GroupSymbol::Square: return "square";
    }
    return "?";
}

} // namespace

void InstrumentsFixture::SetUp()
{
    LanguageManager::GetInstance()->LoadFile(ORVANE_SOURCE_DIR "/resources/Language.idm");
    // A fatal failure here makes GoogleTest skip the test body, and the list's own account of the
    // problem is printed.
    ASSERT_TRUE(InstrumentList::GetInstance()->Load(ORVANE_SOURCE_DIR "/resources/Instruments.xml"))
        << InstrumentList::GetInstance()->GetProblem();
}

void InstrumentsFixture::TearDown()
{
    InstrumentList::GetInstance()->Load(ORVANE_SOURCE_DIR "/resources/Instruments.xml");
}

const Instrument& InstrumentsFixture::Get(const std::string& id)
{
    const Instrument* instrument = InstrumentList::GetInstance()->Find(id);
    if (!instrument)
        throw std::runtime_error("no instrument " + id);
    return *instrument;
}

const ScoreTemplate& InstrumentsFixture::Template(const std::string& id)
{
    for (const ScoreTemplate& score : InstrumentList::GetInstance()->GetTemplates())
        if (score.id == id)
            return score;
    throw std::runtime_error("no template " + id);
}

std::vector<std::string> InstrumentsFixture::Staves()
{
    std::vector<std::string> staves;
    DocumentScoreElement* root = DocumentScoreElement::GetInstance();
    for (int i = 0; i < root->GetChildCount(); ++i) {
        auto* staff = dynamic_cast<StaffScoreElement*>(root->GetChild(i));
        // Children of the root that are not staves give no line, so an index in the result counts
        // staves, not children.
        if (!staff)
            continue;
        const PartInfo& part = staff->GetPartInfo();
        std::string line = part.name.utf8_string() + "|" + std::to_string(part.staffNumber) + "/"
                           + std::to_string(part.staffCount) + "|";
        if (const ClefScoreElement* clef = OpeningClefOf(staff)) {
            // The sign code is used directly as an index: 0 gives G, 1 gives F, 5 gives N. The
            // string must keep the order of the codes.
            static const char* const kSigns = "GFCPTN";
            line += kSigns[clef->GetSign()];
            line += std::to_string(clef->GetLine());
            if (clef->GetOctaveChange() != 0)
                line += std::to_string(clef->GetOctaveChange());
        } else {
            line += "none";
        }
        line += std::string("|") + SymbolName(part.partSymbol) + "|";
        const Transposition& t = part.transposition;
        line += t.IsNone() ? "-"
                           : std::to_string(t.diatonic) + "," + std::to_string(t.chromatic) + ","
                                 + std::to_string(t.octaveChange);
        line += "|";
        if (part.groups.empty())
            line += "-";
        // Groups follow one another without a separator: a bracket 1 and then a brace 2 without a
        // common barline read "bracket#1brace#2nobar".
        for (const PartGroup& group : part.groups)
            line += std::string(SymbolName(group.symbol)) + "#" + std::to_string(group.id)
                    + (group.barline == GroupBarline::No ? "nobar" : "");
        staves.push_back(line);
    }
    return staves;
}
