#include "render/ScoreLayout.h"

#include <algorithm>

#include <wx/log.h>

#include "app/FileBytes.h"
#include "app/MessageBox.h"
#include "app/SettingsFolder.h"
#include "app/XmlFile.h"
#include "app/XmlText.h"
#include "render/StaffSize.h"

namespace {
const char* const kFileName = "Layout.xml";
const int kDefaultLineSpace = 30;
const int kDefaultMeasuresPerLine = 4;
const long long kMinLineSpace = 20;
const long long kMaxLineSpace = 100;
const long long kMinMeasuresPerLine = 1;
const long long kMaxMeasuresPerLine = 6;
const long long kMaxBarNumberInterval = 100;
// The texts of the line-breaks setting.
const char* const kAutomatic = "automatic";
const char* const kFixed = "fixed";
// The texts of the multi-measure rests setting, in the order of
// ScoreLayout::MultiRests.
const char* const kMultiRestTexts[] = {"parts", "always", "never"};

// A leaf's number as the reader takes it: the digits at the start of its
// text, even when text follows them (25mm gives 25, abc gives 0; a number
// beyond any range gives 0 too), limited to [low, high]; a negative number
// counts as huge (as an unsigned conversion makes it) and becomes `high`.
int LeafNumber(const wxXmlNode* node, long long low, long long high)
{
    bool inRange = true;
    long long value = ReadNumber(ElementText(node), &inRange);
    if (!inRange)
        value = 0;
    if (value < 0)
        return static_cast<int>(high);
    return static_cast<int>(value < low ? low : (value > high ? high : value));
}

} // namespace

ScoreLayout* ScoreLayout::GetInstance()
{
    // Lives until the process ends; never destroyed.
    static ScoreLayout* const instance = new ScoreLayout();
    return instance;
}

ScoreLayout::ScoreLayout() : m_names({"layout", "line-space", "measures-line", "line-breaks", "staff-size", "bar-numbers",
                                     "multi-measure-rests"})
{
    SetDefaults();
}

ScoreLayout::~ScoreLayout() = default;

void ScoreLayout::SetDefaults()
{
    m_lineSpace = kDefaultLineSpace;
    m_measuresPerLine = kDefaultMeasuresPerLine;
    m_automaticBreaks = true;
    m_staffSize = StaffSize::kDefault;
    m_refusal.clear();
    m_barNumberInterval = 0;
    m_multiRests = MultiRests::Parts;
    m_haveRead = false;
}

bool ScoreLayout::TakeFileStaffSize(const wxString& fileName, const wxString& millimetres, bool save,
                                    wxString& refusal)
{
    if (millimetres.empty())
        return true;
    if (!StaffSize::Parse(millimetres, m_staffSize)) {
        refusal = StaffSize::RefusalMessage(fileName, millimetres, m_staffSize);
        return false;
    }
    if (save)
        Save();
    return true;
}

double ScoreLayout::GetStaffScale() const
{
    // A size set directly is not checked there.
    return StaffSize::Scale(std::clamp(m_staffSize, StaffSize::kMinimum, StaffSize::kMaximum));
}

bool ScoreLayout::Save()
{
    wxXmlNode* root = m_names.NewRoot(kLayout);
    m_writeDocument.SetRoot(root);
    m_currentNode = m_names.Append(root, kLineSpace, wxString::Format("%d", m_lineSpace));
    m_currentNode = m_names.Append(root, kMeasuresLine, wxString::Format("%d", m_measuresPerLine));
    m_currentNode = m_names.Append(root, kLineBreaks, m_automaticBreaks ? kAutomatic : kFixed);
    m_currentNode = m_names.Append(root, kStaffSize, StaffSize::Text(m_staffSize));
    m_currentNode = m_names.Append(root, kBarNumbers, wxString::Format("%d", m_barNumberInterval));
    m_currentNode = m_names.Append(root, kMultiRests, kMultiRestTexts[static_cast<int>(m_multiRests)]);
    if (!SaveSettingsXml(m_writeDocument, SettingsPath(kFileName), 1))
        return false;
    m_haveRead = false; // read what was written, whatever the file system's clock says
    return true;
}

bool ScoreLayout::Load(bool reportWrongRoot)
{
    if (NothingAt(SettingsPath(kFileName))) {
        // Every pass comes here while the file cannot be created; the
        // attempt stays silent and the read below reports once.
        wxLogNull quiet;
        Save();
    }
    const SettingsXml::Stamp stamp = SettingsXml::StampOf(SettingsPath(kFileName));
    if (!m_haveRead || !(stamp == m_readStamp)) {
        m_haveRead = true;
        m_readStamp = stamp;
        m_wrongRoot.clear();
        m_readResult = ReadSettingsXml(SettingsPath(kFileName), m_readDocument);
        if (m_readResult) {
            const wxXmlNode* root = m_readDocument.GetRoot();
            if (root->GetName() == m_names.NameOf(kLayout))
                ReadRoot(root);
            else
                m_wrongRoot = root->GetName();
        }
    }
    if (reportWrongRoot && !m_wrongRoot.empty())
        ShowMessageBox(WrongRootMessage(kFileName, m_wrongRoot, m_names.NameOf(kLayout)), "ScoreLayout", wxOK);
    if (reportWrongRoot && !m_refusal.empty())
        ShowMessageBox(m_refusal, "ScoreLayout", wxOK);
    return m_readResult;
}

void ScoreLayout::ReadRoot(const wxXmlNode* root)
{
    // A file written before lines broke by themselves keeps its fixed
    // number of measures per line.
    m_automaticBreaks = false;
    m_refusal.clear();
    m_barNumberInterval = 0;
    m_multiRests = MultiRests::Parts;
    for (const wxXmlNode* child = root->GetChildren(); child; child = child->GetNext()) {
        if (child->GetType() != wxXML_ELEMENT_NODE)
            continue;
        switch (m_names.IndexOf(child->GetName())) {
        case kLineSpace: m_lineSpace = LeafNumber(child, kMinLineSpace, kMaxLineSpace); break;
        case kMeasuresLine: m_measuresPerLine = LeafNumber(child, kMinMeasuresPerLine, kMaxMeasuresPerLine); break;
        // Anything but "fixed" breaks automatically.
        case kLineBreaks: m_automaticBreaks = wxString(ElementText(child)).Trim().Trim(false) != kFixed; break;
        case kStaffSize: {
            const wxString text = ElementText(child);
            if (!StaffSize::Parse(text, m_staffSize))
                m_refusal = StaffSize::RefusalMessage(kFileName, text, m_staffSize);
            break;
        }
        case kBarNumbers: m_barNumberInterval = LeafNumber(child, 0, kMaxBarNumberInterval); break;
        // A text not in the list keeps the default.
        case kMultiRests: {
            const wxString text = wxString(ElementText(child)).Trim().Trim(false);
            m_multiRests = MultiRests::Parts;
            for (int i = 0; i < 3; ++i)
                if (text == kMultiRestTexts[i])
                    m_multiRests = static_cast<MultiRests>(i);
            break;
        }
        default: break;
        }
    }
}

bool ScoreLayout::DrawsMultiRests(std::size_t staffCount) const
{
    switch (m_multiRests) {
    case MultiRests::Parts: return staffCount == 1;
    case MultiRests::Always: return true;
    case MultiRests::Never: return false;
    }
    return false;
}
