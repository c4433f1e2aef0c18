// The visitor that draws the score tree on a device context and, while
// drawing, lays it out: it cuts the staff into lines of measures and the
// lines into pages, places every symbol, and records on each element the box
// it was drawn in (its Appearance) and on each measure the clef, key and
// time signature in force. Every pass lays out the whole score; only what
// meets the device context's clipping box is really drawn.
//
// Units are logical units of 0.1 mm; y grows downwards. A staff is 100 units
// high, its lines 25 apart; a staff position counts diatonic steps up from
// the bottom line (0 bottom line, 8 top line).
#pragma once

#include <vector>

#include <wx/gdicmn.h>

#include "model/Appearance.h"
#include "model/ScoreElement.h"
#include "model/ScoreElementVisitor.h"
#include "render/GlyphCache.h"
#include "render/MeasureMarks.h"
#include "render/ScorePainter.h"

class wxDC;

class ScoreRenderer : public ScoreElementVisitor {
public:
    ScoreRenderer();
    ~ScoreRenderer() override;
    ScoreRenderer(const ScoreRenderer&) = delete;
    ScoreRenderer& operator=(const ScoreRenderer&) = delete;

    // One pass: rebuilds the page list of the score document, lays out and
    // draws the whole score on `dc`, and records every element's box. A
    // context that is not usable is left alone.
    void Draw(wxDC& dc);

    // With true, passes draw every symbol even outside the clipping box
    // (the layout is the same either way).
    void SetDrawEverything(bool drawEverything) { m_drawEverything = drawEverything; }
    ScorePainter& GetPainter() { return m_painter; }
    const GlyphCache& GetGlyphs() const { return m_glyphs; }

    void VisitStaff(StaffScoreElement* staff) override;
    void VisitTuplet(TupletScoreElement* tuplet) override;
    void VisitTie(TieScoreElement* tie) override;
    void VisitRest(RestScoreElement* rest) override;
    void VisitNote(NoteScoreElement* note) override;
    void VisitNoteAccident(NoteAccidentScoreElement* accident) override;
    void VisitDot(DotScoreElement* dot) override;
    void VisitChord(ChordScoreElement* chord) override;
    void VisitMeter(MeterScoreElement* meter) override;
    void VisitMeasure(MeasureScoreElement* measure) override;
    void VisitKey(KeyScoreElement* key) override;
    void VisitClef(ClefScoreElement* clef) override;
    void VisitDocument(DocumentScoreElement* document) override;

private:
    // A note whose tie start waits for its stop, with the line it stands on.
    struct PendingTie {
        NoteScoreElement* note;
        int line;
    };
    // What a measure holds besides its music, found in one scan.
    struct MeasureContent {
        ClefScoreElement* firstClef = nullptr;
        std::vector<KeyScoreElement*> keys;
        std::vector<MeterScoreElement*> meters;
        int tuplets = 0;
    };

    // The pass (ScoreRenderer.cpp).
    void Reset();
    void ComputeMeasureWidth();
    void StartLine(int page);
    bool LineFits();
    void ScanMeasure(MeasureScoreElement* measure);
    void DrawStaffLines(int right);
    void VisitChildren(ScoreElement* parent);
    void SelectColourFor(const ScoreElement* element);
    // Red for a selected element on the screen, else black.
    ScorePainter::Ink InkOf(const ScoreElement* element) const;
    void SetMusicFont(ScorePainter::Ink ink) { m_painter.SetTextInk(ink); }
    int StaffY(int position) const;
    wxPoint GlyphAnchor(int x, int y) const;
    wxRect GlyphBox(int code, const wxPoint& origin) const { return m_glyphs.GetBox(code, origin); }
    int LineSpace() const;
    int MeasuresPerLine() const;

    // Clefs, key and time signatures (ScoreRendererSignatures.cpp).
    void DrawMeasureClef();
    void DrawClef(ClefScoreElement* clef, bool atMeasureStart, bool recordBox);
    template <class Signature>
    void DrawSignatures(const std::vector<Signature*>& signatures, Signature*& inForce);
    void DrawMeasureKeys();
    void DrawMeasureMeters();
    // A left barline or forward repeat, after what stands at the measure
    // start.
    void DrawLeftBarline();
    bool DrawTimeSymbol(MeterScoreElement* meter);

    // Notes, rests and chords (ScoreRendererNotes.cpp).
    int LedgerLimit() const;
    static int LedgerCount(int position);
    void DrawLedgerLines(int anchorX, int position);
    static wxPoint StemPoint(int stem, const wxPoint& point);
    void DrawFlag(int type, int stem, const wxPoint& point);
    bool BeyondLedgerLimit(int position) const;
    // After a note, rest or chord: one slot outside triplets; inside, the
    // first three members record `point` and advance half a slot, later
    // ones advance `beyondThree`.
    void Advance(const wxPoint& point, int beyondThree);
    void DrawChordNotes(ChordScoreElement* chord);
    void DrawChordStem(ChordScoreElement* chord, const NoteScoreElement* first);
    int AccidentalShift(const NoteScoreElement* note) const;

    // Ties and tuplets (ScoreRendererTies.cpp).
    void DrawTieCurve(const wxPoint& p, const wxPoint& q, bool broken, wxRect& startBox, wxRect& stopBox);
    wxRect DrawTupletBracket(bool up);

    DocumentScoreElement* m_root;
    GlyphCache m_glyphs;
    ScorePainter m_painter;
    MeasureMarks m_marks{m_painter, m_glyphs};
    bool m_drawEverything = false;
    bool m_screen = false;

    MeasureScoreElement* m_measure = nullptr;
    ClefScoreElement* m_clefInForce = nullptr;
    KeyScoreElement* m_keyInForce = nullptr;
    MeterScoreElement* m_meterInForce = nullptr;
    MeasureContent m_content;

    int m_lineLeft = 0;
    int m_lineTop = 0;
    int m_measureX = 0;
    int m_staffTop = 0;
    int m_noteX = 0;
    int m_noteY = 0;
    wxPoint m_tupletPoints[3];
    std::vector<PendingTie> m_pendingTies;
    int m_cursorX = 0;
    int m_page = 1;
    int m_measureIndex = 0;
    int m_measureCount = 0;
    int m_lineIndex = 0;
    int m_lineSerial = 0;
    int m_measureWidth = -1;
    int m_remainingWidth = 0;
    int m_staffHeight = 100;
    int m_slots = 0;
    // Width of one slot of the current measure.
    int m_slot = 0;
    int m_maxY = 0;
    int m_minY = 0;
    int m_tupletPointCount = 0;
    int m_notePosition = 0;
    bool m_courtesyClef = false;
    bool m_staffStart = false;
    bool m_drawingSignatures = false;
    bool m_inChord = false;
    bool m_inTuplet = false;
    bool m_displaced = false;

    // Per chord, reused between chords: each note's staff position and
    // whether it was moved beside its neighbour.
    std::vector<int> m_chordPositions;
    std::vector<bool> m_chordMoved;
    ScorePainter::Ink m_lastNoteInk = ScorePainter::Ink::Black;
};
