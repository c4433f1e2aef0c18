#include "app/MusicFont.h"

#include <expat.h>

#include <set>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/font.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include "app/LanguageManager.h"
#include "app/MessageBox.h"

const wxString MusicFont::FileName = "FontBoundingBox.xml";

namespace {

const char* const ElementNames[] = {"font-boundingbox-difference", "font-name", "character",
                                    "boundingbox-difference", "up", "bottom", "left", "right"};
const int MeasureBitmapSize = 300;

// A whole decimal integer that fits 32 bits: optional sign, digits, nothing else.
bool ParseDecimal(const wxString& text, int32_t* value)
{
    size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+'))
        i = 1;
    if (i == text.length())
        return false;
    long long result = 0;
    for (; i < text.length(); ++i) {
        const wxUniChar c = text[i];
        if (c < '0' || c > '9')
            return false;
        result = result * 10 + (c.GetValue() - '0');
        if (result > 2147483648LL)
            return false;
    }
    result = negative ? -result : result;
    if (result > INT32_MAX)
        return false;
    *value = static_cast<int32_t>(result);
    return true;
}

bool IsMeasuredCode(int code)
{
    return code >= MusicGlyphs::FirstCode && code <= MusicGlyphs::LastCode;
}

// The deepest element nesting of an XML text, found with the parser the
// toolkit uses; stops counting once the limit is passed. A text the parser
// rejects counts as deep as it got before the error.
int NestingDepth(const std::string& bytes, int limit)
{
    struct Count {
        XML_Parser parser;
        int depth;
        int deepest;
        int limit;
    };
    XML_Parser parser = XML_ParserCreate(nullptr);
    Count count{parser, 0, 0, limit};
    XML_SetUserData(parser, &count);
    XML_SetElementHandler(
        parser,
        [](void* data, const XML_Char*, const XML_Char**) {
            Count* c = static_cast<Count*>(data);
            if (++c->depth > c->deepest)
                c->deepest = c->depth;
            if (c->deepest > c->limit)
                XML_StopParser(c->parser, XML_FALSE);
        },
        [](void* data, const XML_Char*) { --static_cast<Count*>(data)->depth; });
    XML_Parse(parser, bytes.data(), static_cast<int>(bytes.size()), XML_TRUE);
    XML_ParserFree(parser);
    return count.deepest;
}

// Row and column scan of Measure: true when row y has a pure black pixel
// among its first `width` columns.
bool RowHasInk(const wxImage& image, int y, int width)
{
    const unsigned char* row = image.GetData() + static_cast<size_t>(y) * image.GetWidth() * 3;
    for (int x = 0; x < width; ++x) {
        const unsigned char* pixel = row + x * 3;
        if (pixel[0] == 0 && pixel[1] == 0 && pixel[2] == 0)
            return true;
    }
    return false;
}

} // namespace

MusicFont* MusicFont::GetInstance()
{
    static MusicFont* instance = new MusicFont();
    return instance;
}

bool MusicFont::RegisterPrivateFont(const wxString& path)
{
    static std::set<wxString> registered;
    wxFileName file(path);
    file.MakeAbsolute();
    const wxString fullPath = file.GetFullPath();
    if (registered.count(fullPath))
        return true;
    if (!file.FileExists() || !wxFont::AddPrivateFont(fullPath))
        return false;
    registered.insert(fullPath);
    return true;
}

MusicFont::MusicFont()
{
    for (int code = 0; code < ElementCount; ++code) {
        m_elementNames[code] = ElementNames[code];
        m_elementCodes[ElementNames[code]] = code;
    }
}

MusicFont::~MusicFont() = default;

int MusicFont::GetElementCode(const wxString& name) const
{
    const auto found = m_elementCodes.find(name);
    return found == m_elementCodes.end() ? 0 : found->second;
}

wxString MusicFont::GetElementName(int code) const
{
    return code >= 0 && code < ElementCount ? m_elementNames[code] : wxString();
}

BoundingBoxDifference MusicFont::GetBoundingBoxDifference(int code)
{
    // Only the measured codes are kept: anything else is four zeros.
    if (!IsMeasuredCode(code))
        return BoundingBoxDifference();
    return Record(code);
}

BoundingBoxDifference& MusicFont::Record(int code)
{
    return m_characters[code];
}

bool MusicFont::LoadOrRebuild()
{
    const wxString catalogueName = LanguageManager::GetInstance()->GetText("Preferences", "FontName");
    if (!Load())
        return false;
    if (m_fontName != catalogueName) {
        Measure(StartUpPointSize);
        Save();
    }
    return true;
}

bool MusicFont::ReadFileBytes(std::string* bytes) const
{
    wxFFile file(FileName, "rb");
    if (!file.IsOpened())
        return false;
    const wxFileOffset length = file.Length();
    if (length < 0 || static_cast<std::size_t>(length) > MaxFileBytes) {
        wxLogError("%s is not a font metrics file: it is larger than %zu bytes.", FileName, MaxFileBytes);
        return false;
    }
    bytes->resize(static_cast<std::size_t>(length));
    if (length > 0 && file.Read(&(*bytes)[0], bytes->size()) != bytes->size()) {
        wxLogError("Cannot read %s.", FileName);
        return false;
    }
    return true;
}

bool MusicFont::Load()
{
    if (!wxFileName::FileExists(FileName)) {
        Measure(StartUpPointSize);
        Save();
    }
    std::string bytes;
    if (!ReadFileBytes(&bytes))
        return false;
    if (NestingDepth(bytes, MaxNesting) > MaxNesting) {
        wxLogError("%s is not a font metrics file: its elements are nested too deeply.", FileName);
        return false;
    }
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    if (!m_readDocument.Load(stream, "UTF-8"))
        return false;
    const wxXmlNode* root = m_readDocument.GetRoot();
    if (root && root->GetName() == m_elementNames[Root])
        ReadRoot(root);
    else
        ShowMessageBox(root ? root->GetName() : wxString(), "MusicFont", wxOK);
    return true;
}

void MusicFont::ReadRoot(const wxXmlNode* root)
{
    m_character = NoCharacter;
    for (const wxXmlNode* child = root->GetChildren(); child; child = child->GetNext()) {
        if (child->GetType() != wxXML_ELEMENT_NODE)
            continue;
        const int code = GetElementCode(child->GetName());
        if (code == FontName)
            m_fontName = child->GetNodeContent();
        else if (code == Character)
            ReadCharacter(child);
    }
}

void MusicFont::ReadCharacter(const wxXmlNode* character)
{
    int32_t id = 0;
    if (ParseDecimal(character->GetAttribute("id", wxString()), &id))
        m_character = IsMeasuredCode(id) ? id : NoCharacter;
    for (const wxXmlNode* child = character->GetChildren(); child; child = child->GetNext()) {
        if (child->GetType() == wxXML_ELEMENT_NODE && GetElementCode(child->GetName()) == Difference)
            ReadDifference(child);
    }
}

void MusicFont::ReadDifference(const wxXmlNode* difference)
{
    for (const wxXmlNode* child = difference->GetChildren(); child; child = child->GetNext()) {
        if (child->GetType() != wxXML_ELEMENT_NODE)
            continue;
        const int code = GetElementCode(child->GetName());
        int32_t value = 0;
        if (code < Up || code > Right || !ParseDecimal(child->GetNodeContent(), &value))
            continue;
        // Values with no valid character id before them have nowhere to go.
        if (m_character == NoCharacter)
            continue;
        BoundingBoxDifference& record = Record(m_character);
        int32_t* fields[] = {&record.up, &record.bottom, &record.left, &record.right};
        *fields[code - Up] = value;
    }
}

void MusicFont::Measure(int pointSize)
{
    const wxString faceName = LanguageManager::GetInstance()->GetText("Preferences", "FontName");
    wxBitmap bitmap(MeasureBitmapSize, MeasureBitmapSize, wxBITMAP_SCREEN_DEPTH);
    wxMemoryDC dc(bitmap);
    const auto clear = [&dc]() {
        dc.SetBrush(*wxWHITE_BRUSH);
        dc.SetPen(*wxWHITE_PEN);
        dc.DrawRectangle(0, 0, MeasureBitmapSize, MeasureBitmapSize);
    };
    clear();
    dc.SetBackgroundMode(wxTRANSPARENT);
    dc.SetTextForeground(*wxBLACK);
    dc.SetFont(wxFont(pointSize, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false,
                      faceName, wxFONTENCODING_DEFAULT));

    // A character without black pixels keeps the values of the one before.
    BoundingBoxDifference last;
    for (int code = MusicGlyphs::FirstCode; code <= MusicGlyphs::LastCode; ++code) {
        const wxString text = MusicGlyphs::Text(code);
        dc.DrawText(text, 0, 0);
        dc.SelectObject(wxNullBitmap);
        const wxImage image = bitmap.ConvertToImage();
        dc.SelectObject(bitmap);
        wxCoord width = 0;
        wxCoord height = 0;
        dc.GetTextExtent(text, &width, &height);
        width = std::min<wxCoord>(width, MeasureBitmapSize);
        height = std::min<wxCoord>(height, MeasureBitmapSize);

        BoundingBoxDifference found = last;
        for (int y = 0; y < height; ++y) {
            if (RowHasInk(image, y, width)) {
                found.up = y;
                break;
            }
        }
        for (int y = height - 1; y >= 1; --y) {
            if (RowHasInk(image, y, width)) {
                found.bottom = height - y;
                break;
            }
        }
        found.left = 0;
        found.right = 0;
        m_characters[code] = found;
        last = found;
        clear();
    }
}

wxXmlNode* MusicFont::NewElement(wxXmlNode* parent, wxXmlNode* after, Element element,
                                 const wxString& text) const
{
    wxXmlNode* node = new wxXmlNode(wxXML_ELEMENT_NODE, m_elementNames[element]);
    if (!text.empty())
        node->AddChild(new wxXmlNode(wxXML_TEXT_NODE, wxString(), text));
    if (after)
        parent->InsertChildAfter(node, after);
    else
        parent->AddChild(node);
    return node;
}

bool MusicFont::Save()
{
    wxXmlNode* root = new wxXmlNode(wxXML_ELEMENT_NODE, m_elementNames[Root]);
    root->AddAttribute("xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance");
    root->AddAttribute("xsi:noNamespaceSchemaLocation", "file:FontBoundingBox.xsd");
    m_writeDocument.SetRoot(root);
    m_writeDocument.SetVersion("1.0");
    m_writeDocument.SetFileEncoding("utf-8");

    const wxString faceName = LanguageManager::GetInstance()->GetText("Preferences", "FontName");
    wxXmlNode* last = NewElement(root, nullptr, FontName, faceName);
    for (int code = MusicGlyphs::FirstCode; code <= MusicGlyphs::LastCode; ++code) {
        wxXmlNode* character = NewElement(root, last, Character, wxString());
        character->AddAttribute("id", wxString::Format("%d", code));
        wxXmlNode* difference = NewElement(character, nullptr, Difference, wxString());
        const BoundingBoxDifference& record = Record(code);
        wxXmlNode* field = nullptr;
        for (const auto& [element, value] : {std::make_pair(Up, record.up), std::make_pair(Bottom, record.bottom),
                                             std::make_pair(Left, record.left), std::make_pair(Right, record.right)})
            field = NewElement(difference, field, element, wxString::Format("%d", value));
        last = character;
    }
    return m_writeDocument.Save(FileName, 1);
}
