#pragma once
#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>

#include <wx/dc.h>
#include <wx/font.h>
#include <wx/image.h>
#include <wx/string.h>
#include <wx/xml/xml.h>

#include "app/BoundingBoxDifference.h"
#include "app/XmlFile.h"
#include "app/MusicGlyphs.h"

// The ink boxes of the music font's characters. Measured once by drawing
// every character into a bitmap (or, without a display, an image in memory) and kept in FontBoundingBox.xml in the
// working directory, so that later starts only read them; measured again
// when the file is missing or was made for another font, or for another
// version of its glyph set (MusicGlyphs::GlyphSetKey).
class MusicFont
{
public:
    static const wxString FileName;
    static constexpr int StartUpPointSize = 71;
    // A real file is about 35 KB and four elements deep; it is read with
    // the settings files' limits (app/XmlFile.h).
    static constexpr std::size_t MaxFileBytes = static_cast<std::size_t>(SETTINGS_XML_LIMITS.maxBytes);

    static MusicFont* GetInstance();
    // Loads the font file for this process only (nothing is installed);
    // call before anything creates a font. Repeated calls are harmless.
    static bool RegisterPrivateFont(const wxString& path = MusicGlyphs::FontFileName);

    // An empty table. The program uses the instance of GetInstance; tests
    // build their own.
    MusicFont();
    ~MusicFont();
    MusicFont(const MusicFont&) = delete;
    MusicFont& operator=(const MusicFont&) = delete;

    // Start-up: read the file, and measure and rewrite it when it was made
    // for a font other than the catalogue's (Preferences, FontName) or for
    // another glyph set key.
    bool LoadOrRebuild();
    // Reads FontBoundingBox.xml (measuring and writing it first when it is
    // missing). False when the file cannot be read or parsed.
    bool Load();
    // Where the glyphs are drawn to be scanned: a screen bitmap (with the
    // toolkit's windowing side up) or an image surface in memory (no display
    // needed); Automatic takes the bitmap in a GUI process. Both give the
    // same boxes.
    enum class GlyphCanvas { Automatic, ScreenBitmap, ImageSurface };
    // Draws and scans every measured code in the catalogue's font.
    void Measure(int pointSize, GlyphCanvas canvas = GlyphCanvas::Automatic);
    bool Save();

    // The largest distance a glyph box may be trimmed by, in either
    // direction: what fits the bitmap glyphs are measured in. A file's value
    // beyond it is refused (logged with the file's name and the value).
    static constexpr int MaxDifference = 300;

    // Four zeros for a code never measured or read.
    BoundingBoxDifference GetBoundingBoxDifference(int code);
    // The font name the file was read with (empty until a file is read).
    const wxString& GetFontName() const { return m_fontName; }
    // The glyph set key the file was read with (empty for a file without).
    const wxString& GetFontVersion() const { return m_fontVersion; }

    // The element names of the file and their codes; unknown names give 0.
    int GetElementCode(const wxString& name) const;
    wxString GetElementName(int code) const;

private:
    enum Element { Root, FontName, Character, Difference, Up, Bottom, Left, Right, FontVersion, ElementCount };

    void MeasureOn(wxDC& dc, const wxFont& font, const std::function<wxImage()>& picture);
    void ReadRoot(const wxXmlNode* root);
    void ReadCharacter(const wxXmlNode* character);
    void ReadDifference(const wxXmlNode* difference);
    BoundingBoxDifference& Record(int code);
    wxXmlNode* NewElement(wxXmlNode* parent, wxXmlNode* after, Element element, const wxString& text) const;

    std::unordered_map<int, BoundingBoxDifference> m_characters;
    wxString m_fontName;
    wxString m_fontVersion;
    std::map<wxString, int> m_elementCodes;
    std::array<wxString, ElementCount> m_elementNames;
    int m_character = NoCharacter;
    // Values of the file being read that were out of range: how many, and
    // the first in words.
    int m_refused = 0;
    wxString m_firstRefused;
    XmlDocument m_readDocument;
    wxXmlDocument m_writeDocument;

    static constexpr int NoCharacter = -1;
};
