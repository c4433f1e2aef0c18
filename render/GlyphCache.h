// The music font and what the renderer needs to know about each of its
// characters: the text extent on the device context being drawn and the ink
// box differences measured at start-up (MusicFont). Measuring a text costs a
// few microseconds and a score draws tens of thousands of glyphs per pass,
// so every character is measured once and kept while the font and the
// device context's scale stay the same.
#pragma once

#include <array>

#include <wx/font.h>
#include <wx/object.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include "app/BoundingBoxDifference.h"
#include "app/MusicGlyphs.h"

class wxDC;

class GlyphCache {
public:
    // The point size of every music character (the mapping mode scales it).
    static constexpr int PointSize = 71;

    GlyphCache();

    // Readies the cache for a pass on `dc` with the catalogue's music face:
    // keeps what was measured when the face and the device context's scale
    // are those of the last pass, else forgets it and measures the
    // renderer's characters again (this selects the music font on `dc`).
    void Prepare(wxDC& dc);

    const wxFont& GetFont() const { return m_font; }
    // The same face at cue size (render/CueSize.h), for grace notes.
    const wxFont& GetCueFont() const { return m_cueFont; }
    // The one-character text that draws a code (empty for code 0).
    const wxString& GetText(int code) const { return m_entries[Index(code)].text; }
    // Text extent of a code's character in the music font, in logical units
    // of the prepared device context; (0, 0) for code 0.
    wxSize GetExtent(int code) const { return m_entries[Index(code)].extent; }
    // Ink box differences of a code (MusicFont), four zeros for code 0.
    const BoundingBoxDifference& GetDifference(int code) const { return m_entries[Index(code)].difference; }

    // The glyph box of a code drawn with its text origin at `origin`: the
    // text extent narrowed by the ink box differences.
    wxRect GetBox(int code, const wxPoint& origin) const;
    // Where a glyph is drawn so that a notehead-sized cell is centred on
    // (x, y): the black notehead's extent, halved, up and to the left.
    wxPoint GetAnchor(int x, int y) const;
    // The same at cue size: a code's character in the cue font has the
    // normal one's extent and ink box scaled about its text origin, and is
    // drawn at GetCueAnchor to be centred on (x, y).
    wxSize GetCueExtent(int code) const;
    wxRect GetCueBox(int code, const wxPoint& origin) const;
    wxPoint GetCueAnchor(int x, int y) const;

    // Number of characters measured since construction (tests check that a
    // second pass at the same scale measures nothing).
    int GetMeasureCount() const { return m_measureCount; }

private:
    struct Entry {
        wxString text;
        wxSize extent;
        BoundingBoxDifference difference;
    };
    // What the measured extents depend on besides the face: the scale from
    // logical units to the device, its resolution and the kind of context
    // (a printer's text layout may differ from the screen's).
    struct Scale {
        wxCoord x = 0;
        wxCoord y = 0;
        wxSize ppi;
        const wxClassInfo* kind = nullptr;
        bool operator==(const Scale& other) const
        {
            return x == other.x && y == other.y && ppi == other.ppi && kind == other.kind;
        }
    };

    static int Index(int code) { return MusicGlyphs::CodeOf(code); }
    static Scale ScaleOf(const wxDC& dc);
    void Measure(wxDC& dc);

    std::array<Entry, MusicGlyphs::LastCode + 1> m_entries;
    wxFont m_font;
    wxFont m_cueFont;
    wxString m_faceName;
    Scale m_scale;
    bool m_measured = false;
    int m_measureCount = 0;
};
