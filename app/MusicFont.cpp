/*
 * Keeps how far the text box of each measured music character can be trimmed towards its ink, and
 * carries these numbers between a scan of drawn glyphs and an XML file. LoadOrRebuild is the
 * start-up path: Load fills the table from the file, measuring and saving first when there is
 * none, and a differing font name or glyph set key leads to another Measure and Save. Reading goes
 * from ReadRoot through ReadCharacter to ReadDifference, which share m_character as the current
 * target. A private font has to be registered before Measure creates its font.
 */
#include "app/MusicFont.h"

#include <climits>
#include <cstdint>
#include <set>

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/font.h>
#include <wx/image.h>
#include <wx/log.h>

#include "app/FileBytes.h"
#include "app/GlyphSurface.h"
#include "app/LanguageManager.h"
#include "app/MessageBox.h"
#include "app/SettingsFolder.h"
#include "app/XmlFile.h"
#include "app/XmlText.h"

const wxString MusicFont::FileName = "FontBoundingBox.xml";

namespace {

// The order is that of the enum Element, because the constructor takes the index as the code: "up"
// at index 4 is Up. A new name needs its enumerator at the same place.
const char* const ElementNames[] = {"font-boundingbox-difference", "font-name", "character",
                                    "boundingbox-difference", "up", "bottom", "left", "right", "font-version"};
// As large as the biggest difference accepted from a file, so a measured value, at most 299, is
// not refused when it is read back.
const int MeasureBitmapSize = MusicFont::MaxDifference;

bool IsMeasuredCode(int code)
{
    return code >= MusicGlyphs::FirstCode && code <= MusicGlyphs::LastCode;
}

// Row and column scan of Measure: true when row y has a pure black pixel
// among its first `width` columns.
bool RowHasInk(const wxImage& image, int y, int width)
{
    // wxImage keeps three bytes a pixel and no padding between rows, so row 2 of an image 300
    // pixels wide starts at byte 1800.
    const unsigned char* row = image.GetData() + static_cast<size_t>(y) * image.GetWidth() * 3;
    for (int x = 0; x < width; ++x) {
        const unsigned char* pixel = row + x * 3;
        // Only exact black counts; the grey pixels of smoothed edges are passed over.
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
    // Keyed by absolute path, so a relative and a full spelling of one file count as the same
    // font. A failed attempt is not entered, so a later call tries again.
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

// Unknown names share the 0 of Root, so the readers test for codes above it and pass over 0.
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

// The lookup adds a zeroed entry when the code is new, so this also serves the first write. The
// reference stays valid while other codes are added, as unordered_map does not move its elements.
BoundingBoxDifference& MusicFont::Record(int code)
{
    return m_characters[code];
}

bool MusicFont::LoadOrRebuild()
{
    const wxString catalogueName = LanguageManager::GetInstance()->GetText("Preferences", "FontName");
    // A file that is there but cannot be read ends the start-up path here; it is not measured
    // anew.
    if (!Load())
        return false;
    // New or redrawn glyphs come with a new glyph set key, so a file
    // measured for the same face but an older font is measured again.
    if (m_fontName != catalogueName || m_fontVersion != MusicGlyphs::GlyphSetKey()) {
        // The boxes in memory are current after this, whatever Save returns. m_fontName and
        // m_fontVersion go on holding what was read.
        Measure(StartUpPointSize);
        Save();
    }
    return true;
}

bool MusicFont::Load()
{
    // The new file is read back below, which is what sets m_fontName and m_fontVersion; Measure
    // and Save leave them alone.
    if (NothingAt(SettingsPath(FileName))) {
        Measure(StartUpPointSize);
        Save();
    }
    if (!ReadSettingsXml(SettingsPath(FileName), m_readDocument))
        return false;
    // A foreign root is reported but still counts as loaded. On a fresh instance the key is then
    // empty, so LoadOrRebuild measures and saves again.
    const wxXmlNode* root = m_readDocument.GetRoot();
    if (root && root->GetName() == m_elementNames[Root])
        ReadRoot(root);
    else
        ShowMessageBox(WrongRootMessage(FileName, root ? root->GetName() : wxString(), m_elementNames[Root]),
                       "MusicFont", wxOK);
    return true;
}

void MusicFont::ReadRoot(const wxXmlNode* root)
{
    m_character = NoCharacter;
    // Cleared so that a file without a version element differs from GlyphSetKey and is measured
    // again. Boxes already in m_characters stay until a value read replaces them.
    m_fontVersion.clear();
    m_refused = 0;
    m_firstRefused.clear();
    for (const wxXmlNode* child = root->GetChildren(); child; child = child->GetNext()) {
        if (child->GetType() != wxXML_ELEMENT_NODE)
            continue;
        const int code = GetElementCode(child->GetName());
        if (code == FontName)
            m_fontName = ElementText(child);
        else if (code == FontVersion)
            m_fontVersion = ElementText(child);
        else if (code == Character)
            ReadCharacter(child);
    }
    // Said once for the whole file, not once a value.
    if (m_refused > 0)
        wxLogError("%s: %s is outside %d to %d and is not used%s.", FileName, m_firstRefused, -MaxDifference,
                   MaxDifference,
                   m_refused > 1 ? wxString::Format(" (nor %d more values like it)", m_refused - 1) : wxString());
}

void MusicFont::ReadCharacter(const wxXmlNode* character)
{
    long long id = 0;
    // A number outside 16 to 285, such as 300, selects NoCharacter, and ReadDifference then drops
    // the values that follow.
    if (ReadWholeNumber(character->GetAttribute("id", wxString()), INT32_MIN, INT32_MAX, id))
        m_character = IsMeasuredCode(static_cast<int>(id)) ? static_cast<int>(id) : NoCharacter;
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
        long long value = 0;
        // The widest range is asked for here so that a value like 5000 reaches the limit test
        // below and is reported, instead of being skipped as no number.
        if (code < Up || code > Right || !ReadWholeNumber(ElementText(child), LLONG_MIN, LLONG_MAX, value))
            continue;
        // Values with no valid character id before them have nowhere to go.
        if (m_character == NoCharacter)
            continue;
        // Both limits are allowed: 300 and -300 are stored, while 301 is refused and the field
        // keeps its earlier value.
        if (value < -MaxDifference || value > MaxDifference) {
            // The counter is tested before it grows, so only the first refused value is put into
            // words.
            if (m_refused++ == 0)
                m_firstRefused = wxString::Format("<%s> %lld of character %d (line %d)", child->GetName(), value,
                                                  m_character, child->GetLineNumber());
            continue;
        }
        BoundingBoxDifference& record = Record(m_character);
        // The pointers must stand in the enum's order, since code - Up picks the field: Left is 6
        // and Up is 4, so index 2 is record.left.
        int32_t* fields[] = {&record.up, &record.bottom, &record.left, &record.right};
        *fields[code - Up] = static_cast<int32_t>(value);
    }
}

void MusicFont::Measure(int pointSize, GlyphCanvas canvas)
{
    const wxString faceName = LanguageManager::GetInstance()->GetText("Preferences", "FontName");
    const wxFont font(pointSize, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, faceName,
                      wxFONTENCODING_DEFAULT);
    // A screen bitmap needs the toolkit's windowing side (a display); a
    // console process measures on an image surface in memory.
    if (canvas == GlyphCanvas::Automatic)
        canvas = wxTheApp && wxTheApp->IsGUI() ? GlyphCanvas::ScreenBitmap : GlyphCanvas::ImageSurface;
    if (canvas == GlyphCanvas::ImageSurface) {
        GlyphSurface surface(MeasureBitmapSize);
        MeasureOn(surface.GetDC(), font, [&surface]() { return surface.ToImage(); });
        return;
    }
    wxBitmap bitmap(MeasureBitmapSize, MeasureBitmapSize, wxBITMAP_SCREEN_DEPTH);
    wxMemoryDC dc(bitmap);
    MeasureOn(dc, font, [&dc, &bitmap]() {
        // wxWidgets wants a bitmap out of the memory DC before its contents are used elsewhere; it
        // is selected again so that the next glyph can be drawn.
        dc.SelectObject(wxNullBitmap);
        const wxImage image = bitmap.ConvertToImage();
        dc.SelectObject(bitmap);
        return image;
    });
}

void MusicFont::MeasureOn(wxDC& dc, const wxFont& font, const std::function<wxImage()>& picture)
{
    // The pen is white as well as the brush, because it draws the rectangle's outline, and a black
    // outline would be scanned as ink.
    const auto clear = [&dc]() {
        dc.SetBrush(*wxWHITE_BRUSH);
        dc.SetPen(*wxWHITE_PEN);
        dc.DrawRectangle(0, 0, MeasureBitmapSize, MeasureBitmapSize);
    };
    clear();
    dc.SetBackgroundMode(wxTRANSPARENT);
    dc.SetTextForeground(*wxBLACK);
    dc.SetFont(font);

    // A character without black pixels keeps the values of the one before.
    BoundingBoxDifference last;
    for (int code = MusicGlyphs::FirstCode; code <= MusicGlyphs::LastCode; ++code) {
        const wxString text = MusicGlyphs::Text(code);
        dc.DrawText(text, 0, 0);
        const wxImage image = picture();
        wxCoord width = 0;
        wxCoord height = 0;
        dc.GetTextExtent(text, &width, &height);
        // A text box larger than the canvas is cut to it, as the image has no pixels beyond 300 to
        // scan.
        width = std::min<wxCoord>(width, MeasureBitmapSize);
        height = std::min<wxCoord>(height, MeasureBitmapSize);

        BoundingBoxDifference found = last;
        // The number of rows above the first inked one: ink first met in row 100 gives 100.
        for (int y = 0; y < height; ++y) {
            if (RowHasInk(image, y, width)) {
                found.up = y;
                break;
            }
        }
        // Scanned from below and counted from the box's height: with height 280 and the lowest ink
        // in row 200, bottom is 80. Row 0 is not looked at.
        for (int y = height - 1; y >= 1; --y) {
            if (RowHasInk(image, y, width)) {
                found.bottom = height - y;
                break;
            }
        }
        // Measured boxes are trimmed only at top and bottom; the width stays whole.
        found.left = 0;
        found.right = 0;
        m_characters[code] = found;
        last = found;
        // Without this wipe the glyph's ink would still be there when the next one is scanned.
        clear();
    }
}

// The parent owns the new node. Callers pass the previous sibling as `after` to keep the file's
// order without AddChild walking the whole list each time; null is for a first child.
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

    // The catalogue's name is written, not m_fontName, because Measure draws with it and
    // LoadOrRebuild compares the file against it.
    const wxString faceName = LanguageManager::GetInstance()->GetText("Preferences", "FontName");
    wxXmlNode* last = NewElement(root, nullptr, FontName, faceName);
    last = NewElement(root, last, FontVersion, MusicGlyphs::GlyphSetKey());
    // All 270 codes are written; one without a record gets four zeros, because Record creates it.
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
    return SaveSettingsXml(m_writeDocument, SettingsPath(FileName), 1);
}
