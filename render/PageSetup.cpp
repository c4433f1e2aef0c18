/*
 * Holds the paper and margins twice: in whole-number members, which the getters return, and in the
 * data that the toolkit's page-setup dialog works on. Load fills the members from the file and
 * CopyIntoData carries them over to the dialog data; Save goes the other way, from the dialog data
 * to the members and on to the file. Settings given to SetPageSetupData therefore reach the
 * getters only with the next Save. The static helpers judge whatever dialog data they are handed,
 * stored or not.
 */
#include "render/PageSetup.h"

#include <algorithm>
#include <climits>

#include <wx/cmndata.h>
#include <wx/log.h>
#include <wx/paper.h>

#include "app/FileBytes.h"
#include "app/MessageBox.h"
#include "app/SettingsFolder.h"
#include "app/XmlFile.h"
#include "app/XmlText.h"

namespace {
const char* const kFileName = "PageSetup.xml";
const int kDefaultMargin = 10;
const wxSize kA4(210, 297);
} // namespace

PageSetup* PageSetup::GetInstance()
{
    // Lives until the process ends; never destroyed.
    static PageSetup* const instance = [] {
        auto* setup = new PageSetup();
        setup->Load();
        return setup;
    }();
    return instance;
}

// The names stand in the order of enum Name, whose values serve as their indexes; a name added to
// one must go to the same place in the other.
PageSetup::PageSetup()
    : m_pageSetupData(std::make_unique<wxPageSetupDialogData>()),
      m_names({"page-settings", "standard-size", "page-size", "horizontal", "vertical", "line-space", "margin",
               "upper", "lower", "right", "left"})
{
    SetDefaults();
}

PageSetup::~PageSetup() = default;

void PageSetup::SetDefaults()
{
    m_paperId = wxPAPER_A4;
    wxSize size = kA4;
    if (wxThePrintPaperDatabase) {
        if (const wxPrintPaperType* paper = wxThePrintPaperDatabase->FindPaperType(wxPAPER_A4))
            size = paper->GetSize() / 10; // the database holds tenths of a millimetre
    }
    m_paperWidth = size.GetWidth();
    m_paperHeight = size.GetHeight();
    m_topMargin = m_bottomMargin = m_rightMargin = m_leftMargin = kDefaultMargin;

    m_pageSetupData->GetPrintData().SetPaperId(wxPAPER_A4);
    m_pageSetupData->SetPaperSize(size);
    CopyIntoData();
}

void PageSetup::SetPageSetupData(const wxPageSetupDialogData& data)
{
    *m_pageSetupData = data;
}

wxSize PageSetup::OrientedPaperSize(const wxPageSetupDialogData& data)
{
    // The paper size is held upright; landscape lays it on its side.
    const wxSize size = data.GetPaperSize();
    // Sorting the sides first gives the same result whichever way the size is held: 210 x 297 and
    // 297 x 210 both become 297 x 210 in landscape.
    const int shorter = std::min(size.GetWidth(), size.GetHeight());
    const int longer = std::max(size.GetWidth(), size.GetHeight());
    if (data.GetPrintData().GetOrientation() == wxLANDSCAPE)
        return wxSize(longer, shorter);
    return wxSize(shorter, longer);
}

bool PageSetup::MarginsFit(const wxPageSetupDialogData& data)
{
    // The orientation matters here: left and right margins of 100 and 90 leave 20 of an upright
    // A4's 210 mm and fail, yet leave 107 of the 297 in landscape.
    const wxSize paper = OrientedPaperSize(data);
    const wxPoint topLeft = data.GetMarginTopLeft();
    const wxPoint bottomRight = data.GetMarginBottomRight();
    if (topLeft.x < 0 || topLeft.y < 0 || bottomRight.x < 0 || bottomRight.y < 0)
        return false;
    // The margins must leave room for the music.
    return paper.GetWidth() - topLeft.x - bottomRight.x >= kMinimumRoom &&
           paper.GetHeight() - topLeft.y - bottomRight.y >= kMinimumRoom;
}

void PageSetup::CopyIntoData()
{
    // A page wider than it is high is printed in landscape.
    m_pageSetupData->GetPrintData().SetOrientation(m_paperWidth > m_paperHeight ? wxLANDSCAPE : wxPORTRAIT);
    m_pageSetupData->SetMarginTopLeft(wxPoint(m_leftMargin, m_topMargin));
    m_pageSetupData->SetMarginBottomRight(wxPoint(m_rightMargin, m_bottomMargin));
    // A paper the toolkit's database knows sets its own size; any other id
    // (a custom paper, or a number from a damaged file) keeps the size read.
    // Only numbers of the toolkit's paper list are turned into one of its ids.
    const bool listed = m_paperId > wxPAPER_NONE && m_paperId <= wxPAPER_A1;
    const auto id = listed ? static_cast<wxPaperSize>(m_paperId) : wxPAPER_NONE;
    if (listed && wxThePrintPaperDatabase && wxThePrintPaperDatabase->FindPaperType(id)) {
        // Only the dialog data takes the database's size; the members keep the sides read from the
        // file until the next Save.
        m_pageSetupData->SetPaperSize(id);
    } else {
        m_pageSetupData->GetPrintData().SetPaperId(wxPAPER_NONE);
        m_pageSetupData->SetPaperSize(GetUsablePaperSize());
    }
}

wxSize PageSetup::GetUsablePaperSize() const
{
    // Each side is limited by itself, so 20 x 6000 gives 50 x 5000; the members stay as they are.
    return wxSize(std::clamp(m_paperWidth, kMinPaperMm, kMaxPaperMm),
                  std::clamp(m_paperHeight, kMinPaperMm, kMaxPaperMm));
}

bool PageSetup::Save()
{
    m_paperId = m_pageSetupData->GetPrintData().GetPaperId();
    // The file has no element for the orientation, so the sides are stored as the page stands:
    // landscape A4 is written as 297 across and 210 down, and CopyIntoData finds landscape again
    // from the greater width.
    const wxSize paper = OrientedPaperSize(*m_pageSetupData);
    m_paperWidth = paper.GetWidth();
    m_paperHeight = paper.GetHeight();
    m_topMargin = m_pageSetupData->GetMarginTopLeft().y;
    m_leftMargin = m_pageSetupData->GetMarginTopLeft().x;
    m_bottomMargin = m_pageSetupData->GetMarginBottomRight().y;
    m_rightMargin = m_pageSetupData->GetMarginBottomRight().x;

    wxXmlNode* root = m_names.NewRoot(kPageSettings);
    m_writeDocument.SetRoot(root);
    WriteElement(root, kStandardSize, m_paperId);
    wxXmlNode* pageSize = m_names.Append(root, kPageSize, wxString());
    WriteElement(pageSize, kHorizontal, m_paperWidth);
    WriteElement(pageSize, kVertical, m_paperHeight);
    wxXmlNode* margin = m_names.Append(root, kMargin, wxString());
    WriteElement(margin, kUpper, m_topMargin);
    WriteElement(margin, kLower, m_bottomMargin);
    WriteElement(margin, kRight, m_rightMargin);
    WriteElement(margin, kLeft, m_leftMargin);
    m_currentNode = margin->GetChildren() ? margin->GetChildren() : margin;
    return SaveSettingsXml(m_writeDocument, SettingsPath(kFileName), 1);
}

void PageSetup::WriteElement(wxXmlNode* parent, Name name, int value)
{
    m_currentNode = m_names.Append(parent, name, wxString::Format("%d", value));
}

bool PageSetup::Load()
{
    // Save writes what the dialog data holds, the defaults on first use. Its result is not
    // checked, as the read that follows decides what Load returns.
    if (NothingAt(SettingsPath(kFileName)))
        Save();
    if (!ReadSettingsXml(SettingsPath(kFileName), m_readDocument))
        return false;
    const wxXmlNode* root = m_readDocument.GetRoot();
    if (root->GetName() != m_names.NameOf(kPageSettings))
        ShowMessageBox(WrongRootMessage(kFileName, root->GetName(), m_names.NameOf(kPageSettings)), "PageSetup", wxOK);
    else
        ReadRoot(root);
    // Runs after a wrong root too: the file did parse, so the dialog data is set from the
    // unchanged members and the result is true.
    CopyIntoData();
    return true;
}

void PageSetup::ReadRoot(const wxXmlNode* root)
{
    for (const wxXmlNode* child = root->GetChildren(); child; child = child->GetNext()) {
        if (child->GetType() != wxXML_ELEMENT_NODE)
            continue;
        switch (m_names.IndexOf(child->GetName())) {
        case kStandardSize: ReadLeaf(child, m_paperId); break;
        case kPageSize: ReadPageSize(child); break;
        case kMargin: ReadMargin(child); break;
        default: break;
        }
    }
}

void PageSetup::ReadPageSize(const wxXmlNode* node)
{
    for (const wxXmlNode* child = node->GetChildren(); child; child = child->GetNext()) {
        if (child->GetType() != wxXML_ELEMENT_NODE)
            continue;
        switch (m_names.IndexOf(child->GetName())) {
        // A refused side does not hold back the other: 20 by 300 keeps the old width and takes 300
        // as the height.
        case kHorizontal: ReadPaperSide(child, m_paperWidth); break;
        case kVertical: ReadPaperSide(child, m_paperHeight); break;
        default: break;
        }
    }
}

void PageSetup::ReadMargin(const wxXmlNode* node)
{
    for (const wxXmlNode* child = node->GetChildren(); child; child = child->GetNext()) {
        if (child->GetType() != wxXML_ELEMENT_NODE)
            continue;
        switch (m_names.IndexOf(child->GetName())) {
        case kUpper: ReadLeaf(child, m_topMargin); break;
        case kLower: ReadLeaf(child, m_bottomMargin); break;
        case kRight: ReadLeaf(child, m_rightMargin); break;
        case kLeft: ReadLeaf(child, m_leftMargin); break;
        default: break;
        }
    }
}

// The paper id comes through here with no other limit than int's, which is why CopyIntoData
// compares it with the paper list before the cast.
void PageSetup::ReadLeaf(const wxXmlNode* node, int& value)
{
    long long parsed = 0;
    // A number too large for the setting keeps the value it had; blanks
    // before it are allowed.
    if (ReadWholeNumber(ElementText(node), INT_MIN, INT_MAX, parsed, true))
        value = static_cast<int>(parsed);
}

void PageSetup::ReadPaperSide(const wxXmlNode* node, int& value)
{
    long long parsed = 0;
    // The widest range is asked for so that a number like 6000 gets as far as the limits below and
    // is reported with its value.
    if (!ReadWholeNumber(ElementText(node), LLONG_MIN, LLONG_MAX, parsed, true))
        return;
    if (parsed < kMinPaperMm || parsed > kMaxPaperMm) {
        wxLogError("%s: <%s> %lld mm (line %d) is outside %d to %d mm; the paper keeps %d mm.", kFileName,
                   node->GetName(), parsed, node->GetLineNumber(), kMinPaperMm, kMaxPaperMm, value);
        return;
    }
    value = static_cast<int>(parsed);
}
