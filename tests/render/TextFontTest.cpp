#include <gtest/gtest.h>

#include "support/CaseName.h"

#include "render/ImageDC.h"
#include "render/TextFont.h"

namespace {

TEST(TextFont, TahomaFromWineIsUsed)
{
    // fonts-wine is part of the build's packages.
    EXPECT_TRUE(TextFont::Register());
    EXPECT_EQ(TextFont::GetFaceName(), "Tahoma");
    const wxFont& font = TextFont::Get(30);
    EXPECT_TRUE(font.IsOk());
    EXPECT_EQ(font.GetPointSize(), 30);
    EXPECT_EQ(font.GetFaceName(), "Tahoma");
    EXPECT_EQ(&TextFont::Get(30), &font); // made once

    // Really drawn in Tahoma, not in the sans face the toolkit falls back
    // to for an unknown face (other tests have used fonts before this one
    // was registered).
    ImageDC image(100, 100);
    image.DC().SetFont(font);
    const wxSize tahoma = image.DC().GetTextExtent("Sonata in C, Joseph Haydn");
    image.DC().SetFont(wxFont(30, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, "No Such Face"));
    EXPECT_NE(image.DC().GetTextExtent("Sonata in C, Joseph Haydn"), tahoma);
}

TEST(TextFont, ExtentsAreThoseOfTheFont)
{
    ImageDC image(100, 100);
    for (int points : {25, 40, 75}) {
        image.DC().SetFont(TextFont::Get(points));
        const wxSize measured = image.DC().GetMultiLineTextExtent("Orvane\nScore");
        EXPECT_EQ(TextFont::GetTextExtent(image.DC(), points, "Orvane\nScore"), measured) << points;
    }
}

struct LabelCase {
    const char* name;
    const char* text;
    int alignment;
};

class TextFontLabel : public ::testing::TestWithParam<LabelCase> {};

// The cached label drawing puts the ink where the toolkit's DrawLabel does.
TEST_P(TextFontLabel, MatchesTheToolkit)
{
    const wxRect box(150, 2819, 1900, 300);
    ImageDC ours(700, 1000), toolkit(700, 1000);
    TextFont::DrawLabel(ours.DC(), 30, GetParam().text, box, GetParam().alignment);
    toolkit.DC().SetFont(TextFont::Get(30));
    toolkit.DC().DrawLabel(GetParam().text, box, GetParam().alignment);
    const wxRect inked = ours.InkBox(wxRect(0, 0, 2300, 3200));
    EXPECT_FALSE(inked.IsEmpty());
    EXPECT_EQ(inked, toolkit.InkBox(wxRect(0, 0, 2300, 3200)));
}

INSTANTIATE_TEST_SUITE_P(
    Table, TextFontLabel,
    ::testing::Values(LabelCase{"TopLeft", "Composer", 0}, LabelCase{"TopRight", "Poet", wxALIGN_RIGHT},
                      LabelCase{"TopCentre", "Title & more", wxALIGN_CENTRE_HORIZONTAL},
                      LabelCase{"BottomCentre", "Other", wxALIGN_CENTRE_HORIZONTAL | wxALIGN_BOTTOM},
                      LabelCase{"TwoLinesCentre", "First line\nsecond", wxALIGN_CENTRE_HORIZONTAL},
                      LabelCase{"TwoLinesRight", "First line\nsecond", wxALIGN_RIGHT | wxALIGN_CENTRE_VERTICAL}),
    CaseName());

} // namespace
