// The marks before a system, checked on the recorded draw calls of a pass:
// part names before the first system and abbreviations before the others,
// centred on their part's staves, the system moved right to make room; the
// symbols of part groups and their names; barlines through a group as it
// asks.
#include <gtest/gtest.h>

#include <map>

#include "model/DocumentScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/PartInfo.h"
#include "model/StaffGeometry.h"
#include "model/StaffScoreElement.h"
#include "render/ScoreLayout.h"
#include "support/RenderFixture.h"
#include "support/ScoreBuilder.h"

namespace {

using Stroke = ScorePainter::Stroke;

struct PartShape {
    const char* id;
    const char* name;
    const char* abbreviation;
    int staves;
    std::vector<PartGroup> groups;
};

class SystemHeaderDrawTest : public RenderFixture {
protected:
    void SetUp() override
    {
        RenderFixture::SetUp();
        ScoreLayout::GetInstance()->SetAutomaticBreaks(false);
        ScoreLayout::GetInstance()->SetMeasuresPerLine(2);
        ASSERT_TRUE(ScoreLayout::GetInstance()->Save());
    }

    // The score root holds the parts' staves, each of four empty measures
    // (two systems of two).
    std::vector<StaffScoreElement*> Build(const std::vector<PartShape>& parts)
    {
        ScoreBuilder::Clear();
        std::vector<StaffScoreElement*> staves;
        for (const PartShape& shape : parts)
            for (int n = 1; n <= shape.staves; ++n) {
                auto* staff = new StaffScoreElement();
                for (int i = 0; i < 4; ++i)
                    staff->Add(new MeasureScoreElement());
                PartInfo info;
                info.id = shape.id;
                info.name = shape.name;
                info.abbreviation = shape.abbreviation;
                info.staffNumber = n;
                info.staffCount = shape.staves;
                info.partSymbol = shape.staves > 1 ? GroupSymbol::Brace : GroupSymbol::None;
                info.groups = shape.groups;
                staff->SetPartInfo(info);
                DocumentScoreElement::GetInstance()->Add(staff);
                staves.push_back(staff);
            }
        return staves;
    }

    std::vector<Stroke> Texts() const
    {
        std::vector<Stroke> found;
        for (const Stroke& s : strokes)
            if (s.kind == Stroke::Text)
                found.push_back(s);
        return found;
    }
    static wxRect MeasureBox(StaffScoreElement* staff, int index) { return BoxOf(staff->GetChild(index)); }
    // The top line of the staff in the system of measure `index`.
    int StaffTop(StaffScoreElement* staff, int index) const
    {
        // A measure's box is centred on its staff.
        const wxRect box = MeasureBox(staff, index);
        return box.y + (box.height - StaffGeometry::kHeight) / 2;
    }
};

TEST_F(SystemHeaderDrawTest, NamesBeforeTheFirstSystemAbbreviationsBeforeTheOthers)
{
    const auto staves = Build({{"P1", "Soprano", "S.", 1, {}}, {"P2", "Piano", "Pno.", 2, {}}});
    Pass();
    std::map<wxString, Stroke> texts;
    for (const Stroke& s : Texts())
        texts[s.text] = s;
    ASSERT_EQ(texts.size(), 4u);
    ASSERT_TRUE(texts.count("Soprano") && texts.count("Piano") && texts.count("S.") && texts.count("Pno."));

    // The first system stands right of the content's left by the widest
    // name and the brace; the second by the widest abbreviation, less.
    const int firstLeft = MeasureBox(staves[0], 0).x;
    const int secondLeft = MeasureBox(staves[0], 2).x;
    EXPECT_GT(firstLeft, kLeft + (texts["Soprano"].to.x - texts["Soprano"].from.x));
    EXPECT_GT(secondLeft, kLeft);
    EXPECT_LT(secondLeft, firstLeft);
    // Every staff of a system starts at the same x.
    for (size_t s = 1; s < staves.size(); ++s) {
        EXPECT_EQ(MeasureBox(staves[s], 0).x, firstLeft);
        EXPECT_EQ(MeasureBox(staves[s], 2).x, secondLeft);
    }
    // Names stand in the content, left of the brace; flush right with each
    // other.
    for (const auto& [text, stroke] : texts) {
        EXPECT_GE(stroke.from.x, kLeft) << text;
        EXPECT_LT(stroke.to.x, (text == "S." || text == "Pno." ? secondLeft : firstLeft) - 43) << text;
    }
    EXPECT_EQ(texts["Soprano"].to.x, texts["Piano"].to.x);
    EXPECT_EQ(texts["S."].to.x, texts["Pno."].to.x);

    // Each centred on its part's staves: the soprano on its staff, the
    // piano between its two.
    const int sopranoMiddle = StaffTop(staves[0], 0) + StaffGeometry::kHeight / 2;
    EXPECT_NEAR((texts["Soprano"].from.y + texts["Soprano"].to.y) / 2, sopranoMiddle, 2);
    const int pianoMiddle = (StaffTop(staves[1], 0) + StaffTop(staves[2], 0) + StaffGeometry::kHeight) / 2;
    EXPECT_NEAR((texts["Piano"].from.y + texts["Piano"].to.y) / 2, pianoMiddle, 2);
    const int pianoMiddleLater = (StaffTop(staves[1], 2) + StaffTop(staves[2], 2) + StaffGeometry::kHeight) / 2;
    EXPECT_NEAR((texts["Pno."].from.y + texts["Pno."].to.y) / 2, pianoMiddleLater, 2);
}

TEST_F(SystemHeaderDrawTest, AScoreWithoutNamesKeepsItsSystemsAtTheContentsLeft)
{
    const auto staves = Build({{"P1", "", "", 1, {}}, {"P2", "", "", 1, {}}});
    Pass();
    EXPECT_TRUE(Texts().empty());
    EXPECT_TRUE(HasLine(wxPoint(kLeft, StaffTop(staves[0], 0)),
                        wxPoint(kLeft, StaffTop(staves[1], 0) + StaffGeometry::kHeight)));
}

PartGroup Group(int id, GroupSymbol symbol, GroupBarline barline)
{
    PartGroup group;
    group.id = id;
    group.symbol = symbol;
    group.barline = barline;
    return group;
}

TEST_F(SystemHeaderDrawTest, AGroupsBracketSpansItsPartsAndItsBarlinesRunThroughAsItSays)
{
    // A quartet: violins in an inner square group with barlines through,
    // all four in a bracket whose barlines stop at each staff.
    const PartGroup all = Group(1, GroupSymbol::Bracket, GroupBarline::No);
    const PartGroup violins = Group(2, GroupSymbol::Square, GroupBarline::Yes);
    const auto staves = Build({{"P1", "", "", 1, {all, violins}},
                               {"P2", "", "", 1, {all, violins}},
                               {"P3", "", "", 1, {all}},
                               {"P4", "", "", 1, {all}}});
    Pass();
    const int left = MeasureBox(staves[0], 0).x;
    const int top = StaffTop(staves[0], 0);
    const int bottom = StaffTop(staves[3], 0) + StaffGeometry::kHeight;
    // The bracket's stroke: a rectangle left of the system from the first
    // staff's top to the last staff's bottom.
    int brackets = 0;
    int bracketX = 0;
    for (const Stroke& s : strokes)
        if (s.kind == Stroke::Rectangle && s.to.x < left && s.from.y == top && s.to.y >= bottom - 1) {
            ++brackets;
            bracketX = s.from.x;
        }
    EXPECT_EQ(brackets, 1);
    // The square of the violins: a line over their two staves with its
    // ends, nearer the staves than the outer bracket.
    const int violinsBottom = StaffTop(staves[1], 0) + StaffGeometry::kHeight;
    int squareX = 0;
    for (const Stroke& s : strokes)
        if (s.kind == Stroke::Line && s.from.x == s.to.x && s.from.x < left && s.from.y == top && s.to.y == violinsBottom)
            squareX = s.from.x;
    ASSERT_NE(squareX, 0);
    EXPECT_GT(squareX, bracketX);
    EXPECT_TRUE(HasLine(wxPoint(squareX, top), wxPoint(squareX + 16, top)));

    // Barlines: through the violins' gap, not through the others'.
    for (int i = 0; i < 2; ++i) {
        const int x = MeasureBox(staves[0], i).GetRight();
        const int gapTop = StaffTop(staves[0], 0) + StaffGeometry::kHeight;
        EXPECT_TRUE(HasLine(wxPoint(x, gapTop), wxPoint(x, StaffTop(staves[1], 0)))) << i;
        const int lowerGap = StaffTop(staves[1], 0) + StaffGeometry::kHeight;
        EXPECT_FALSE(HasLine(wxPoint(x, lowerGap), wxPoint(x, StaffTop(staves[2], 0)))) << i;
        const int lastGap = StaffTop(staves[2], 0) + StaffGeometry::kHeight;
        EXPECT_FALSE(HasLine(wxPoint(x, lastGap), wxPoint(x, StaffTop(staves[3], 0)))) << i;
    }
}

TEST_F(SystemHeaderDrawTest, AGroupBraceAndLineAreDrawnOverTheirParts)
{
    const auto staves = Build({{"P1", "", "", 1, {Group(1, GroupSymbol::Brace, GroupBarline::Yes)}},
                               {"P2", "", "", 1, {Group(1, GroupSymbol::Brace, GroupBarline::Yes)}},
                               {"P3", "", "", 1, {Group(2, GroupSymbol::Line, GroupBarline::Yes)}},
                               {"P4", "", "", 1, {Group(2, GroupSymbol::Line, GroupBarline::Yes)}}});
    Pass();
    const int left = MeasureBox(staves[0], 0).x;
    const int top = StaffTop(staves[0], 0);
    int braceCurves = 0;
    for (const Stroke& s : strokes)
        if (s.kind == Stroke::Spline && s.from.x < left && s.from.y == top &&
            s.to.y == StaffTop(staves[1], 0) + StaffGeometry::kHeight)
            ++braceCurves;
    EXPECT_EQ(braceCurves, 2);
    int lines = 0;
    for (const Stroke& s : strokes)
        if (s.kind == Stroke::Line && s.from.x == s.to.x && s.from.x < left && s.from.y == StaffTop(staves[2], 0) &&
            s.to.y == StaffTop(staves[3], 0) + StaffGeometry::kHeight)
            ++lines;
    EXPECT_EQ(lines, 1);
}

PartGroup NamedGroup(int id, const char* name, const char* abbreviation)
{
    PartGroup group = Group(id, GroupSymbol::Bracket, GroupBarline::Yes);
    group.name = name;
    group.abbreviation = abbreviation;
    return group;
}

TEST_F(SystemHeaderDrawTest, AGroupsNameStandsLeftOfItsPartsCentredOnTheGroup)
{
    struct Case {
        const char* what;
        const char* first;
        const char* firstShort;
        const char* second;
        const char* secondShort;
    };
    const Case cases[] = {
        {"parts named", "Violin", "Vn.", "Viola", "Va."},
        {"parts unnamed", "", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PartGroup strings = NamedGroup(1, "Strings", "Str.");
        const auto staves = Build({{"P1", c.first, c.firstShort, 1, {strings}},
                                   {"P2", c.second, c.secondShort, 1, {strings}},
                                   {"P3", "", "", 1, {}}});
        Pass();
        std::map<wxString, std::vector<Stroke>> texts;
        for (const Stroke& s : Texts())
            texts[s.text].push_back(s);
        ASSERT_EQ(texts["Strings"].size(), 1u);
        ASSERT_EQ(texts["Str."].size(), 1u);
        // Full name before the first system, the abbreviation before the
        // second, each centred between the group's two staves.
        const struct {
            const char* name;
            int measure;
            const char* partNames[2];
        } systems[] = {{"Strings", 0, {c.first, c.second}}, {"Str.", 2, {c.firstShort, c.secondShort}}};
        for (const auto& system : systems) {
            SCOPED_TRACE(system.name);
            const Stroke& name = texts[system.name].front();
            const int middle = (StaffTop(staves[0], system.measure) + StaffTop(staves[1], system.measure) +
                                StaffGeometry::kHeight) / 2;
            EXPECT_NEAR((name.from.y + name.to.y) / 2, middle, 2);
            // In the page's content and left of the bracket and of both
            // part names, clear of them.
            const int left = MeasureBox(staves[0], system.measure).x;
            EXPECT_GE(name.from.x, kLeft);
            EXPECT_LT(name.to.x, left - 43);
            for (const char* partName : system.partNames) {
                if (*partName == 0)
                    continue;
                ASSERT_EQ(texts[partName].size(), 1u) << partName;
                EXPECT_LT(name.to.x, texts[partName].front().from.x) << partName;
            }
        }
    }
}

TEST_F(SystemHeaderDrawTest, ANewGroupNameIsDrawnOnTheNextPass)
{
    const PartGroup group = NamedGroup(1, "Str.", "S.");
    const auto staves = Build({{"P1", "", "", 1, {group}}, {"P2", "", "", 1, {group}}});
    Pass();
    const int narrowLeft = MeasureBox(staves[0], 0).x;
    for (StaffScoreElement* staff : staves) {
        PartInfo info = staff->GetPartInfo();
        info.groups.front().name = "String orchestra";
        staff->SetPartInfo(info);
    }
    Pass();
    std::map<wxString, int> texts;
    for (const Stroke& s : Texts())
        ++texts[s.text];
    EXPECT_EQ(texts["String orchestra"], 1);
    EXPECT_EQ(texts.count("Str."), 0u);
    // The wider name moves the first system right.
    EXPECT_GT(MeasureBox(staves[0], 0).x, narrowLeft);
}

} // namespace
