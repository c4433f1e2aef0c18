/*
 * Checks how page settings are read from PageSetup.xml, held both as plain numbers and as
 * wxWidgets dialog data, and written back. A test usually puts a file into a scratch directory,
 * loads a fresh PageSetup, which finds the file by its fixed name, and compares seven numbers
 * through Read and ExpectValues. A table covers files that load without complaint. Separate tests
 * cover missing, wrongly rooted and unparsable files, which differ in what Load returns and
 * whether a message box appears. The recorder has to exist before Load runs, or such a box would
 * not be counted.
 */
#include <gtest/gtest.h>

#include "support/CaseName.h"

#include <wx/cmndata.h>
#include <wx/log.h>
#include <wx/xml/xml.h>

#include "support/MessageBoxRecorder.h"
#include "render/PageSetup.h"
#include "support/ScratchDirectory.h"

namespace {

// The body goes in unescaped, so callers can pass markup; another root name makes a well-formed
// file of the wrong kind.
std::string File(const std::string& body, const std::string& root = "page-settings")
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<" + root + ">" + body + "</" + root + ">\n";
}

// The margins stand in the file's order (upper, lower, right, left) and are filled by position, so
// {9, 148, 210, 1, 2, 3, 4} means a left margin of 4. Reordering the fields would silently change
// every table row.
struct Values {
    int paperId, width, height, top, bottom, right, left;
};
// Paper id 3 is wxPAPER_A4 and the sizes are millimetres. A setting that the file omits or gives
// in an unusable form is expected to keep its number from here.
const Values kDefaults{3, 210, 297, 10, 10, 10, 10};

Values Read(const PageSetup& setup)
{
    return Values{setup.GetPaperId(),     setup.GetPaperWidth(),  setup.GetPaperHeight(), setup.GetTopMargin(),
                  setup.GetBottomMargin(), setup.GetRightMargin(), setup.GetLeftMargin()};
}

// Uses EXPECT rather than ASSERT, so one run reports every field that differs.
void ExpectValues(const Values& actual, const Values& expected)
{
    EXPECT_EQ(actual.paperId, expected.paperId);
    EXPECT_EQ(actual.width, expected.width);
    EXPECT_EQ(actual.height, expected.height);
    EXPECT_EQ(actual.top, expected.top);
    EXPECT_EQ(actual.bottom, expected.bottom);
    EXPECT_EQ(actual.right, expected.right);
    EXPECT_EQ(actual.left, expected.left);
}

struct ReaderCase {
    const char* name;
    std::string file;
    Values expected;
};

class PageSetupReader : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(PageSetupReader, AppliesTheFile)
{
    ScratchDirectory scratch;
    scratch.Write("PageSetup.xml", GetParam().file);
    MessageBoxRecorder boxes;
    PageSetup setup;
    // Load returns true even for files whose values are partly or wholly ignored; only the numbers
    // show what was taken.
    EXPECT_TRUE(setup.Load());
    ExpectValues(Read(setup), GetParam().expected);
    EXPECT_TRUE(boxes.GetShown().empty());
}

// Differs from A4 on both axes, so a test can tell whether the size came from the file or from the
// paper id.
const std::string kPageSize100x200 = "<page-size><horizontal>100</horizontal><vertical>200</vertical></page-size>";

// Values count only at their proper place in the tree, and an unusable one leaves the number held
// so far. In LaterOccurrenceWins the upper margin goes from 10 to 12, then 13, and the "x" leaves
// 13. The numbers beyond int are chosen to expose wrapping: cut to 32 bits, 21474836476 would
// become -4 and -2147483649 would become 2147483647, neither of them a default. Negative margins
// and unknown paper ids are stored unchanged.
INSTANTIATE_TEST_SUITE_P(
    Table, PageSetupReader,
    ::testing::Values(
        ReaderCase{"Complete",
                   File("<standard-size>9</standard-size><page-size><horizontal>148</horizontal><vertical>210</vertical>"
                        "</page-size><margin><upper>1</upper><lower>2</lower><right>3</right><left>4</left></margin>"),
                   {9, 148, 210, 1, 2, 3, 4}},
        ReaderCase{"SizeDiffersFromStandardSize", File("<standard-size>3</standard-size>" + kPageSize100x200),
                   {3, 100, 200, 10, 10, 10, 10}},
        ReaderCase{"MarginUnderPageSizeIgnored",
                   File("<page-size><margin><upper>55</upper></margin><vertical>200</vertical></page-size>"),
                   {3, 210, 200, 10, 10, 10, 10}},
        ReaderCase{"LeafUnderRootIgnored", File("<upper>55</upper><horizontal>99</horizontal>"), kDefaults},
        ReaderCase{"TrailingTextKeepsValue", File("<margin><upper>10mm</upper><left>abc</left></margin>"), kDefaults},
        ReaderCase{"LeadingBlanksParse", File("<margin><upper>  15</upper></margin>"), {3, 210, 297, 15, 10, 10, 10}},
        ReaderCase{"NegativeStoredAsIs", File("<margin><upper>-5</upper><right>-1</right></margin>"),
                   {3, 210, 297, -5, 10, -1, 10}},
        ReaderCase{"LaterOccurrenceWins",
                   File("<margin><upper>12</upper></margin><margin><upper>13</upper><upper>x</upper></margin>"),
                   {3, 210, 297, 13, 10, 10, 10}},
        ReaderCase{"EmptyLeafKeepsValue", File("<standard-size/><page-size><horizontal></horizontal></page-size>"),
                   kDefaults},
        ReaderCase{"CommentBeforeText", File("<margin><upper><!-- mm -->20</upper></margin>"),
                   {3, 210, 297, 20, 10, 10, 10}},
        ReaderCase{"UnknownElementsIgnored", File("<line-space>5</line-space><colour>red</colour>"), kDefaults},
        ReaderCase{"PaperLimitsAreKept", File("<page-size><horizontal>50</horizontal><vertical>5000</vertical></page-size>"),
                   {3, 50, 5000, 10, 10, 10, 10}},
        ReaderCase{"NumbersBeyondIntKeepValue",
                   File("<standard-size>21474836476</standard-size><margin><upper>-2147483649</upper></margin>"),
                   kDefaults},
        ReaderCase{"PaperIdOutsideTheListKeepsSize",
                   File("<standard-size>2147483647</standard-size>" + kPageSize100x200),
                   {2147483647, 100, 200, 10, 10, 10, 10}}),
    CaseName());

class PageSetupTest : public ::testing::Test
{
protected:
    ScratchDirectory scratch;
    MessageBoxRecorder boxes;
};

// A missing file counts as success: Load keeps the defaults and creates the file, which is then
// parsed independently of PageSetup.
TEST_F(PageSetupTest, MissingFileIsWrittenWithTheDefaults)
{
    PageSetup setup;
    EXPECT_TRUE(setup.Load());
    ExpectValues(Read(setup), kDefaults);

    wxXmlDocument written;
    ASSERT_TRUE(written.Load(scratch.GetPath() + "/PageSetup.xml"));
    const wxXmlNode* root = written.GetRoot();
    EXPECT_EQ(root->GetName(), "page-settings");
    EXPECT_EQ(root->GetAttribute("xmlns:xsi"), "http://www.w3.org/2001/XMLSchema-instance");
    // Flattens the tree into one string, so a missing, extra or reordered element fails a single
    // comparison. An element becomes name(text), with its child elements inside the brackets as
    // name=text;.
    wxString outline;
    for (const wxXmlNode* child = root->GetChildren(); child; child = child->GetNext()) {
        if (child->GetType() != wxXML_ELEMENT_NODE)
            continue;
        outline += child->GetName() + "(" + child->GetNodeContent();
        for (const wxXmlNode* leaf = child->GetChildren(); leaf; leaf = leaf->GetNext())
            if (leaf->GetType() == wxXML_ELEMENT_NODE)
                outline += leaf->GetName() + "=" + leaf->GetNodeContent() + ";";
        outline += ")";
    }
    EXPECT_EQ(outline, "standard-size(3)page-size(horizontal=210;vertical=297;)"
                       "margin(upper=10;lower=10;right=10;left=10;)");
}

// The plain getters keep the size from the file, but the dialog data follows a known paper id: id
// 3 gives 210 x 297 here although the file says 100 x 200.
TEST_F(PageSetupTest, DataKeepsTheStandardPaperAndTheReadMargins)
{
    scratch.Write("PageSetup.xml", File("<standard-size>3</standard-size>" + kPageSize100x200 +
                                        "<margin><upper>11</upper><lower>12</lower><right>13</right><left>14</left>"
                                        "</margin>"));
    PageSetup setup;
    ASSERT_TRUE(setup.Load());
    const wxPageSetupDialogData* data = setup.GetPageSetupData();
    EXPECT_EQ(data->GetPaperSize(), wxSize(210, 297));
    EXPECT_EQ(data->GetPrintData().GetPaperId(), wxPAPER_A4);
    // wxPoint holds x before y, so the pairs read (left, top) and (right, bottom).
    EXPECT_EQ(data->GetMarginTopLeft(), wxPoint(14, 11));
    EXPECT_EQ(data->GetMarginBottomRight(), wxPoint(13, 12));
}

TEST_F(PageSetupTest, UnknownPaperIdKeepsTheReadSize)
{
    // No paper of the toolkit's database: the size read stands for the paper.
    for (const char* id : {"0", "9999", "-3"}) {
        scratch.Write("PageSetup.xml", File(std::string("<standard-size>") + id + "</standard-size>" + kPageSize100x200));
        PageSetup setup;
        ASSERT_TRUE(setup.Load());
        EXPECT_EQ(setup.GetPageSetupData()->GetPaperSize(), wxSize(100, 200)) << id;
    }
}

// Takes the route of the page setup dialog: data set from outside, saved, then read by a second
// object.
TEST_F(PageSetupTest, SaveWritesTheDialogData)
{
    PageSetup setup;
    setup.Load();
    wxPageSetupDialogData data;
    data.SetPaperSize(wxPAPER_LETTER);
    data.SetMarginTopLeft(wxPoint(21, 22));
    data.SetMarginBottomRight(wxPoint(23, 24));
    setup.SetPageSetupData(data);
    // PageSetup holds its own copy, so the caller's data may go out of scope.
    EXPECT_NE(setup.GetPageSetupData(), &data);
    ASSERT_TRUE(setup.Save());
    // Letter paper is 215.9 x 279.4 mm; the fractions are dropped, giving 215 and 279. The points
    // (21, 22) and (23, 24) become top 22, bottom 24, right 23, left 21.
    ExpectValues(Read(setup), Values{wxPAPER_LETTER, 215, 279, 22, 24, 23, 21});

    PageSetup reread;
    ASSERT_TRUE(reread.Load());
    ExpectValues(Read(reread), Read(setup));
}

// Well-formed XML with a foreign root is not a load failure: Load returns true, keeps the defaults
// and tells the user once.
TEST_F(PageSetupTest, WrongRootIsReportedAndChangesNothing)
{
    scratch.Write("PageSetup.xml", File("<margin><upper>55</upper></margin>", "layout"));
    PageSetup setup;
    EXPECT_TRUE(setup.Load());
    ExpectValues(Read(setup), kDefaults);
    ASSERT_EQ(boxes.GetShown().size(), 1u);
    EXPECT_EQ(boxes.GetShown()[0].message, "PageSetup.xml holds <layout>, not <page-settings>: its settings are not used.");
    EXPECT_EQ(boxes.GetShown()[0].caption, "PageSetup");
    EXPECT_EQ(boxes.GetShown()[0].style, wxOK);
    EXPECT_EQ(setup.GetPageSetupData()->GetMarginTopLeft(), wxPoint(10, 10));
}

// Unlike a wrong root, a file that is not XML makes Load return false and shows no message box.
TEST_F(PageSetupTest, UnparsableFilesKeepTheDefaults)
{
    // The length is given because the data holds zero bytes; without it the string would end after
    // the first 8 bytes.
    const std::string binary("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18);
    for (const std::string& bytes : {std::string(), binary, std::string("<page-settings><margin>"),
                                     std::string("just text")}) {
        scratch.Write("PageSetup.xml", bytes);
        // Silences wxWidgets' own log messages about the parse errors, which are expected here.
        wxLogNull quiet;
        PageSetup setup;
        EXPECT_FALSE(setup.Load());
        ExpectValues(Read(setup), kDefaults);
    }
    EXPECT_TRUE(boxes.GetShown().empty());
}

} // namespace
