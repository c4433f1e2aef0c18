// Texts bounded before they are shaped: a table of texts and what is kept.
#include <gtest/gtest.h>

#include "app/ShownText.h"
#include "support/CaseName.h"

namespace {

struct BoundCase {
    const char* name;
    wxString text;
    // Counted in characters of the kept text, the ellipsis included, so a text cut at the limit is
    // one character longer than the limit.
    size_t keptLength;
    bool cut;
    bool ellipsis = false; // the kept text ends in one
};

wxString Repeated(const wxString& piece, int count)
{
    wxString text;
    for (int i = 0; i < count; ++i)
        text += piece;
    return text;
}

std::vector<BoundCase> Cases()
{
    const wxString acute = wxString(wxUniChar(0x0301));
    // Worked lengths: AccentsKept is four letters, a caron, an a, an acute and a k, 8 characters
    // in all. RunOfMarksCapped keeps the a, its permitted marks and the b, so cut is true although
    // no ellipsis is added.
    return {
        {"ShortTextKept", "Sonata in A", 11, false},
        {"AccentsKept", "Dvor" + wxString(wxUniChar(0x030C)) + "a" + acute + "k", 8, false},
        {"AtTheLimitKept", wxString(SHOWN_TEXT_MAX_CHARACTERS, 'a'), SHOWN_TEXT_MAX_CHARACTERS, false},
        {"LongTextCutWithAnEllipsis", wxString(100000, 'a'), SHOWN_TEXT_MAX_CHARACTERS + 1, true, true},
        {"RunOfMarksCapped", "a" + Repeated(acute, 100000) + "b", 1 + SHOWN_TEXT_MAX_MARKS + 1, true},
        {"EveryBaseKeepsItsMarks", Repeated("a" + Repeated(acute, SHOWN_TEXT_MAX_MARKS), 3),
         3 * (1 + SHOWN_TEXT_MAX_MARKS), false},
    };
}

class Bounded : public ::testing::TestWithParam<BoundCase> {};

TEST_P(Bounded, KeepsWhatCanBeShown)
{
    // Starts as the opposite of the expected value, so BoundedText must write the flag in both
    // outcomes to pass.
    bool cut = !GetParam().cut;
    const wxString kept = BoundedText(GetParam().text, &cut);
    EXPECT_EQ(kept.length(), GetParam().keptLength);
    EXPECT_EQ(cut, GetParam().cut);
    if (!GetParam().cut) {
        EXPECT_EQ(kept, GetParam().text);
    }
    EXPECT_EQ(kept.Last() == wxUniChar(0x2026), GetParam().ellipsis);
}

INSTANTIATE_TEST_SUITE_P(Table, Bounded, ::testing::ValuesIn(Cases()), CaseName());

} // namespace
