// The visitor that draws the score tree on a device context and, while
// drawing, lays it out: it gathers the measures of every staff into
// systems (all staves of the score, aligned in time) and the systems into
// pages, places every symbol, and records on each element the box
// it was drawn in (its Appearance). It reads the score and changes nothing
// of it: the clef, key and time signature in force are its own running
// state, tie partners are the score's links (model/TieLinks.h), and a staff
// whose first measure has no clef is drawn with the default G clef without
// one being added. Every pass lays out the whole score, except the
// lines it can take as an earlier pass left them (ScoreRendererLines.cpp);
// only what meets the device context's clipping box is really drawn.
//
// Units are logical units of 0.1 mm; y grows downwards. The staff's
// geometry is StaffGeometry's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/gdicmn.h>
#include <wx/string.h>

#include "model/Appearance.h"
#include "model/Beams.h"
#include "model/ClefScoreElement.h"
#include "model/MeasureAccidentals.h"
#include "model/OctaveShift.h"
#include "model/ScoreElement.h"
#include "model/Fraction.h"
#include "model/MarkAppearance.h"
#include "model/ScoreElementVisitor.h"
#include "model/SignaturesInForce.h"
#include "model/SpanLines.h"
#include "render/ChordLayout.h"
#include "render/GlyphCache.h"
#include "render/GroupBrackets.h"
#include "render/MarkReach.h"
#include "render/MeasureMarks.h"
#include "render/MeasureCache.h"
#include "render/ScorePainter.h"
#include "render/StaffDistances.h"
#include "render/StaffParts.h"
#include "render/WaitingTies.h"
#include "render/VoiceOffsets.h"
#include "render/TupletBrackets.h"

struct DirectionPart;
struct NoteDirection;

class TimeSpanningScoreElement;
struct NoteMark;
class NoteMarks;
class wxDC;

class ScoreRenderer : public ScoreElementVisitor {
public:
    // What the rows of a staff read of one of its measures: the row keys
    // of the verses its notes sing (each once, in the order first sung)
    // and whether it has chord symbols (ScoreRendererWords.cpp); the rows
    // its text directions take above and below, whether one is a
    // rehearsal mark and whether one is offset outward
    // (ScoreRendererDirections.cpp).
    struct MeasureWords {
        std::vector<wxString> rowKeys;
        bool symbols = false;
    };
    struct MeasureDirections {
        int above = 0;
        int below = 0;
        bool rehearsal = false;
        bool outward = false;
    };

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
    // Lines the last pass took as an earlier pass left them instead of
    // laying them out.
    int GetTakenLines() const { return m_takenLines; }
    const GlyphCache& GetGlyphs() const { return m_glyphs; }
    // Where the pass learns the parts of the staves (StaffPartsOf unless
    // set).
    using PartLookup = std::function<std::vector<StaffPart>(const std::vector<StaffScoreElement*>&)>;
    void SetPartLookup(PartLookup lookup) { m_partsOf = std::move(lookup); }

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
    // What a measure holds besides its music: the clef that opens it and
    // its key and time signatures, which are drawn at its start.
    using MeasureContent = MeasureSignatures;
    // The room an element of music needs either side of the x it is drawn
    // at, and where it stands in its measure's time: clefs before the music
    // at the same onset (kind 0), notes, rests and chords after (kind 1).
    struct Need {
        int left = 0;
        int right = 0;
        Fraction onset;
        int kind = 1;
        // Grace notes before the event at their onset: each its own column,
        // in order, before the event's (model/GraceNotes.h), or after it
        // for grace notes after their event; 0 otherwise.
        int order = 0;
        // The widest text direction at the event above and below the staff
        // (ScoreRendererDirections.cpp); 0 for none.
        int textAbove = 0;
        int textBelow = 0;
    };
    // What the pass carries for each staff from one system to the next.
    struct StaffState {
        const ClefScoreElement* clefInForce = nullptr;
        KeyScoreElement* keyInForce = nullptr;
        MeterScoreElement* meterInForce = nullptr;
        bool staffStart = true;
        bool endingOpen = false;
        int measureIndex = 0;
        int measureCount = 0;
    };
    class SpacingWalk;

    // The pass (ScoreRenderer.cpp).
    void Reset();
    void ComputeMeasureWidth();
    void StartLine(int page);
    // Whether a system of that height still fits below the last one on its
    // page; if not, the pass moves on to the next page.
    bool SystemFits(int height);
    // Systems (ScoreRendererSystems.cpp): lays out and draws the staves as
    // systems, each taken from the last pass when it can be.
    void LayoutSystems(const std::vector<StaffScoreElement*>& staves);
    void DrawSystem(const std::vector<StaffScoreElement*>& staves, int first, int count);
    void DrawSystemMarks(const std::vector<StaffScoreElement*>& staves, int first, int count);
    // The symbols of the part groups and the barlines through them
    // (render/GroupBrackets.h).
    void DrawGroups(const std::vector<StaffScoreElement*>& staves);
    bool HasPartBraces() const;
    // How far left of the system its joining marks reach.
    int SymbolsReach() const;
    // How far right of the content's left the system starts, to make room
    // for the part names (render/SystemHeaderNames.h).
    int SystemIndent(const std::vector<StaffScoreElement*>& staves, bool firstSystem) const;
    void LoadStaff(size_t staff);
    void SaveStaff(size_t staff);
    // The tops of the staves in the system of measures first .. first +
    // count - 1, from the system's top, as far apart as their music needs
    // (render/StaffDistances.h); answers how far the last staff's music
    // reaches below it.
    int PlaceStaves(const std::vector<StaffScoreElement*>& staves, int first, int count);
    // How far a measure box reaches above and below its staff.
    int BoxReach(size_t staff) const;
    // The staff's lines up to `right` and the barline that closes the
    // measure being drawn, or the last of the `span` measures it stands
    // for.
    void DrawStaffLines(int right, int span = 1);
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
    // How far a head moves aside for another voice's (VoiceOffsets).
    int VoiceHeadWidth() const;
    // A rectangle of the page (tenths of a millimetre) in the units the
    // music is laid out in at the pass's staff size.
    wxRect MusicRect(const wxRect& page) const;

    // Spacing (ScoreRendererSpacing.cpp): at every system start the
    // measures that fill it are gathered and measured on every staff, their
    // widths and the x of every onset set; the drawing then takes those
    // places in order. Answers the number of measures of the system.
    int PlanSystem(const std::vector<StaffScoreElement*>& staves, int first);
    int HeaderWidth(const MeasureContent& content, bool staffStart, bool lineStart, const ClefScoreElement*& clef,
                    const KeyScoreElement*& key) const;
    Need NoteNeed(const NoteScoreElement* note, const ClefScoreElement* clef, const KeyScoreElement* key,
                  const MeasureScoreElement* measure, const TupletScoreElement* tuplet) const;
    Need RestNeed(const RestScoreElement* rest, const TupletScoreElement* tuplet) const;
    Need ChordNeed(ChordScoreElement* chord, const ClefScoreElement* clef, const KeyScoreElement* key,
                   const MeasureScoreElement* measure, const TupletScoreElement* tuplet);
    Need ClefNeed(const ClefScoreElement* clef) const;
    // The x of the next element of music of the line.
    int NextColumn();

    // Multi-measure rests (ScoreRendererMultiRests.cpp,
    // render/MultiMeasureRests.h): the room of one, the bar and its count
    // drawn across the measure being drawn (its rests take the bar's box),
    // and a measure a multi-measure rest before it stands for, drawn as
    // nothing and given empty boxes.
    static int MultiRestRoom();
    void DrawMultiRest(MeasureScoreElement* measure, int count);
    void HideMeasure(MeasureScoreElement* measure);

    // Clefs, key and time signatures (ScoreRendererSignatures.cpp).
    void DrawMeasureClef();
    // The cursor's advance over a clef drawn at a measure start, counted
    // from the measure's left.
    int ClefAdvance(int sign) const;
    int MeterWidth(const MeterScoreElement* meter) const;
    // Draws the clef and answers its box.
    wxRect DrawClef(const ClefScoreElement& clef, bool atMeasureStart);
    // The clef's glyph centred at x on its line, the smaller one of a
    // change (ClefChange.h) when `change`; answers its box.
    wxRect DrawClefGlyph(const ClefScoreElement& clef, int x, bool change);
    // Where a change that opens a measure within a system is drawn, before
    // its barline, and the room the measure before keeps for it.
    int ChangeBeforeBarlineX(const ClefScoreElement& clef) const;
    int ChangeBeforeBarlineRoom(const ClefScoreElement& clef) const;
    template <class Signature>
    void DrawSignatures(const std::vector<Signature*>& signatures, Signature*& inForce);
    void DrawMeasureKeys();
    // Draws the key's signs at the cursor, after the naturals that cancel
    // `previous` (fifths of the key it follows), and moves the cursor past
    // them; `recordBox` gives the key that box.
    void DrawKey(KeyScoreElement* key, int previous, bool recordBox);
    // The cursor's advance over DrawKey's signs.
    int KeyWidth(int fifths, int previous) const;
    // How many signs of the `previous` key a change to `fifths` cancels.
    static int CancelledSigns(int previous, int fifths);
    void DrawMeasureMeters();
    // A left barline or forward repeat, after what stands at the measure
    // start.
    void DrawLeftBarline();
    bool DrawTimeSymbol(MeterScoreElement* meter);
    // The cursor's advance over DrawLeftBarline's marks after a header of
    // that width.
    static int LeftBarlineAdvance(const MeasureSide& side, int header);

    // Notes, rests and chords (ScoreRendererNotes.cpp).
    int LedgerLimit() const;
    // Ledger lines under a head of the code centred on x, reaching past it
    // on both sides whatever its width (less far at cue size).
    void DrawLedgerLines(int x, int position, int headCode, bool cue = false);
    // Grace notes at cue size (ScoreRendererGrace.cpp): where a note's
    // glyph is drawn to be centred on (x, y), its box drawn from `origin`,
    // the glyph itself, each at cue size when `cue`; the acciaccatura's
    // slash through a stem at stemX whose tip is at tipY.
    wxPoint NoteAnchor(int x, int y, bool cue) const;
    wxRect NoteBox(int code, const wxPoint& origin, bool cue) const;
    void DrawNoteGlyph(int code, const wxPoint& origin, bool cue);
    void DrawGraceSlash(int stemX, int tipY, bool up);
    static wxPoint StemPoint(int stem, const wxPoint& point);
    void DrawFlag(int type, int stem, const wxPoint& point);
    // A flag whose stem ends at `tip` (the glyph's origin: the stem's x,
    // and the y whose GlyphAnchor is the tip).
    void DrawFlagAtTip(int type, bool up, const wxPoint& tip, bool cue = false);
    // The stem of heads from `top` to `bottom` (their centres) standing at
    // anchorX, of StemLength's length for the written type (cut when
    // `twoVoices`; a cue-size one for a grace note) and StemWeight's
    // weight; answers the flag's origin at its tip (StemLength.h).
    wxPoint DrawStem(int anchorX, int top, int bottom, bool up, int type, bool twoVoices, ScorePainter::Ink ink,
                     bool cue = false);
    int StemWeight() const;
    // How far each flag reaches past its stem's tip (StaffDistances.h).
    FlagOverhangs MeasuredFlagOverhangs() const;
    // The parentheses or brackets round an accidental drawn at (x, y) with
    // `code`, and the box they take (empty when it has none); the room
    // they add left of the sign, or only the closing one's (by which the
    // sign moves left) (ScoreRendererAccidentals.cpp).
    wxRect DrawEnclosure(const NoteAccidentScoreElement* accident, int code, int x, int y);
    int EnclosureWidth(const NoteAccidentScoreElement* accident, bool closingOnly = false) const;
    // The rest glyph of a rest's written type; a measure rest's is whole.
    static int RestGlyphOf(const RestScoreElement* rest);
    bool BeyondLedgerLimit(int position) const;
    // After a note, rest or chord inside a tuplet: where it stands and
    // how far its ink reaches, for the bracket.
    void RecordTupletMember(const TupletMemberSpan& member);
    // The span of heads centred at x from `top` to `bottom` with that stem
    // (STEM_NONE: none shown), beamed or not; `type` and `twoVoices` as
    // for DrawStem.
    TupletMemberSpan StemmedSpan(int x, int top, int bottom, int stem, bool beamed, int type, bool twoVoices) const;
    void DrawChordNotes(ChordScoreElement* chord);
    void DrawChordStem(ChordScoreElement* chord, const NoteScoreElement* first);
    // Articulations and fermatas (ScoreRendererMarks.cpp). A column of
    // heads: their x, the centres of the highest and lowest head, the stem
    // direction and the side of the heads away from the stem.
    struct MarkColumn {
        int x;
        int headTop;
        int headBottom;
        int stem;
        bool headSideAbove;
        // Where the marks stacked above and below end (DrawMarks).
        int stackAbove = headTop;
        int stackBelow = headBottom;
    };
    // A hairpin's start: its number, whether it opens (crescendo), where
    // it starts.
    struct OpenWedge {
        int number;
        bool crescendo;
        bool niente;
        int line; // the pass's line serial
        wxPoint start;
    };
    struct OpenSlur {
        int number;
        bool above;
        int line;
        wxPoint start;
        // The outermost y of the heads and stems passed on the start's line,
        // above and below.
        int extremeAbove;
        int extremeBelow;
        // The start's column, and whether the file left the side open (a
        // slur over stems of both directions then goes above).
        MarkColumn column;
        bool sideOpen;
        // It starts on a grace note, and the columns of heads drawn since
        // its start (a slur between a grace note and its note passes none
        // but the note's).
        bool fromGrace = false;
        int columnsPassed = 0;
    };
    // A slur between a grace note and the note beside it: a short flat arc
    // from head to head, on the grace note's head side unless placed
    // (ScoreRendererGrace.cpp).
    void DrawGraceSlur(const OpenSlur& started, const MarkColumn& stop, bool stopIsGrace);
    struct OpenWavyLine {
        int number;
        int line;
        wxPoint start;
    };
    // A pedal or octave line waiting for its stop (ScoreRendererSpanLines).
    struct OpenSpanLine {
        SpanLineKind kind = SpanLineKind::Pedal;
        int number = 0;
        std::size_t staff = 0;
        int line = 0; // the pass's line serial
        int startX = 0;
        // Its distance from the staff's outer line, on the side it stands.
        int clear = 0;
        bool below = false;
        // A pedal drawn as a bracket; the line went on from another system.
        bool bracket = false;
        bool continued = false;
        wxString text;
    };
    int SpanLineY(const OpenSpanLine& line) const;
    void DrawDashes(int x0, int x1, int y);
    void DrawSpanSegment(const OpenSpanLine& line, int endX, bool ends);
    void CarrySpanLines();
    void TrackSpanLines(const MarkColumn& column);
    int OctaveClear(bool below, const MarkColumn& column) const;
    void DrawSpanLines(const TimeSpanningScoreElement* owner, const MarkColumn& column);
    // Draws the open lines of the staff to the system's end (ending them
    // at the staff's last system).
    void EndSpanLinesOfSystem(bool lastSystem);
    void DrawFingerings(const TimeSpanningScoreElement* const* owners, std::size_t count, const MarkColumn& column);
    void TrackSlurs(const MarkColumn& column);
    // Tremolo strokes and trills' wavy lines.
    void DrawOrnamentLines(const TimeSpanningScoreElement* owner, const MarkColumn& column);
    void DrawWavyLine(int from, int to, int y);
    // The wavy line before the heads, with an arrowhead when `marks` roll
    // them up or down; answers the box it was drawn in.
    wxRect DrawArpeggio(const MarkColumn& column, const NoteMarks& marks);
    // Where the music of the element whose column stands at x ends: at
    // the staff's next element in the measure, or at the barline.
    int ColumnEndX(int x) const;
    void DrawDirections(const TimeSpanningScoreElement* owner, const MarkColumn& column);
    // Words, tempo and rehearsal marks, segno and coda
    // (ScoreRendererDirections.cpp); PlanDirections counts each staff's
    // rows above and below, DirectionRoom gives their height.
    // RehearsalRoom is the room above the top staff of measures first ..
    // first + count - 1 for their rehearsal marks (0 for none), over the
    // top staff's own reach.
    void PlanDirections(const std::vector<StaffScoreElement*>& staves);
    int DirectionRoom(size_t staff, bool above) const;
    int RehearsalRoom(int first, int count, int topReach);
    wxSize DirectionExtent(const NoteDirection& direction) const;
    // Text directions take room: WidenForDirections notes an event's
    // widest ones, SpaceDirections widens each event whose direction the
    // next one's on the same side would meet.
    void WidenForDirections(Need& need, const ScoreElement* e) const;
    static void SpaceDirections(std::vector<Need>& needs);
    wxSize PartExtent(const DirectionPart& part) const;
    int MetronomeWidth(const DirectionPart& part) const;
    int SignHeight() const;
    void DrawTempoNote(const std::string& unit, int dots, int x, int baseline);
    int DrawMetronome(const DirectionPart& part, int x, int baseline);
    void DrawFramedText(const DirectionPart& part, const wxRect& box);
    void DrawSign(bool segno, const wxRect& box);
    void DrawRehearsalMark(const DirectionPart& part, int left);
    void DrawDirectionAt(const NoteDirection& direction, const wxRect& box);
    void DrawTextDirections(const TimeSpanningScoreElement* owner, const MarkColumn& column);
    void DrawSlurs(const TimeSpanningScoreElement* owner, const MarkColumn& column);
    void DrawNoteMarks(NoteScoreElement* note, int x, int y);
    void DrawRestMarks(RestScoreElement* rest, const wxRect& box);
    void DrawChordMarks(ChordScoreElement* chord, int x, int stem);
    void DrawFollowingMark(const TimeSpanningScoreElement* owner, std::size_t index, const MarkColumn& column);
    // Each mark's boxes on its owner (model/MarkAppearance.h;
    // ScoreRendererMarkBoxes.cpp): begun afresh for every note or rest
    // drawn, a line's along its course. The ink of a mark is red on the
    // screen when it or its owner is selected.
    void BeginMarkBoxes(const TimeSpanningScoreElement* owner);
    void AddMarkBox(const TimeSpanningScoreElement* owner, MarkGroup group, std::size_t index, const wxRect& box);
    void AddCurveBoxes(const TimeSpanningScoreElement* owner, MarkGroup group, std::size_t index, const wxPoint* points);
    void AddLineBoxes(const TimeSpanningScoreElement* owner, MarkGroup group, std::size_t index, wxPoint from, wxPoint to);
    ScorePainter::Ink MarkInk(const TimeSpanningScoreElement* owner, MarkGroup group, std::size_t index) const;
    // Text, pen and brush in that ink.
    void SelectMarkInk(const TimeSpanningScoreElement* owner, MarkGroup group, std::size_t index);
    void DrawMarks(const TimeSpanningScoreElement* const* owners, std::size_t count, MarkColumn& column);
    // Where the ink of the chord's heads ends on the right, the chord
    // standing at x, as ArrangeChord left them.
    int ChordHeadsRight(ChordScoreElement* chord, int x) const;
    // The accidental a note shows (its code), or -1 when the key or an
    // earlier sign of the measure already gives it.
    int ShownAccidental(const NoteScoreElement* note, const KeyScoreElement* key,
                        const MeasureScoreElement* measure) const;
    // Arranges the chord's heads and accidentals into m_pass.chord.
    void ArrangeChord(ChordScoreElement* chord, const ClefScoreElement* clef, const KeyScoreElement* key,
                      const MeasureScoreElement* measure);

    // Beams (ScoreRendererBeams.cpp).
    // A beamed event waiting for its group's end, and a group: its voice,
    // whether it goes on from the previous system (and the x its beams
    // come in from), its events in order.
    struct BeamedEvent {
        int anchorX;
        int top;
        int bottom;
        int stem;
        int type;
        int levels;
        BeamMarks marks;
        // A grace note's (cue size), and an acciaccatura's (its slash).
        bool cue = false;
        bool slash = false;
        // Another voice sounds with it.
        bool twoVoices = false;
    };
    struct OpenBeamGroup {
        int voice = 0;
        // Grace notes beam among themselves, apart from their voice's
        // other notes.
        bool cue = false;
        int fromX = 0;
        bool fromBefore = false;
        std::vector<BeamedEvent> events;
    };
    // An event whose beams join it to a neighbour waits in its voice's open
    // group instead of drawing its stem and flag (true); the group is
    // drawn, stems and beams, when its last event arrives, across
    // barlines. `holder` carries the marks, `anchorX` is the heads' anchor
    // x, `top` and `bottom` the highest and lowest head.
    bool TakeIntoBeam(const TimeSpanningScoreElement* holder, int anchorX, int top, int bottom, int stem);
    // At a measure's end (the staff's last closes every group) and at the
    // end of a staff's part of a system: a group the next system goes on
    // with is drawn up to the system's end, and its rest from the next
    // system's start.
    void EndMeasureBeams();
    // The room a beamed note needs instead of its flag's: its beamlets'
    // (true), or nothing for a note that is not beamed (false).
    bool AddBeamRoom(const TimeSpanningScoreElement* holder, int stem, Need& need) const;
    void EndSystemBeams();
    void DrawBeamGroup(const OpenBeamGroup& pending, bool goesOn);
    void FinishBeamGroup(size_t index, bool goesOn);

    // Lines taken from earlier passes (ScoreRendererLines.cpp).
    // At the start of a pass: forgets the lines of earlier passes when what
    // shapes every line (measure width, layout, glyph sizes, page) changed.
    void BeginLines();
    // When the system starting at measure `first` of the staves can be
    // taken as the pass that laid it out left it, takes it (the state it
    // ended in) and answers the number of measures it covers; else 0.
    int TakeLine(const std::vector<StaffScoreElement*>& staves, int first);
    // Around the laying out of a system: it starts at measure `first` and
    // ends before `end`.
    void OpenLine(const std::vector<StaffScoreElement*>& staves, int first);
    void CloseLine(int end);
    // At the end of the pass: the keys of the lines laid out in it.
    void FinishLines();
    // The words of the pass's state at a line start, and the elements named
    // there (in force) that belong to other lines; the waiting ties the
    // line asks for are added to them when it closes (WaitingTies).
    void AppendEntryState(std::vector<std::uint64_t>& words) const;
    void EntryElements(std::vector<const ScoreElement*>& elements) const;
    // The key covers the system's measures on every staff and, with
    // automatic breaks, the measure after it (which decided the break).
    static void AppendLineKey(std::vector<std::uint64_t>& key, const std::vector<std::uint64_t>& entry,
                              const std::vector<const ScoreElement*>& elements,
                              const std::vector<const ScoreElement*>& staves, int first, int count, int lookAhead);

    // Words (ScoreRendererWords.cpp): lyrics in rows under their staff (over
    // it when the file places them above),
    // one row per verse, centred on their heads, with hyphens and extender
    // lines; chord symbols above the staff at their onsets. PlanWords
    // finds every staff's verses and symbols once a pass, before the staves
    // are placed; the room they take is LyricRoom and SymbolRoom.
    void PlanWords(const std::vector<StaffScoreElement*>& staves);
    int LyricRoom(size_t staff) const;
    int LyricRoomAbove(size_t staff) const;
    int SymbolRoom(size_t staff) const;
    // The room a note's syllables need either side of the x it is drawn
    // at.
    void WidenForLyrics(Need& need, const NoteScoreElement* note) const;
    // The room an element's marks need beside it: dynamics side by side
    // under it, an arpeggio before it, ornaments over it
    // (ScoreRendererMarkRoom.cpp).
    void WidenForMarks(Need& need, const TimeSpanningScoreElement* element) const;
    MarkSizes MeasuredMarkSizes() const;
    // The room a measure's chord symbols need at the columns of their
    // onsets.
    void WidenForChordSymbols(std::vector<Need>& needs, const MeasureScoreElement* measure) const;
    // At a head drawn with its box: its syllables, or the extender lines
    // running under it.
    void DrawLyrics(const NoteScoreElement* note, const wxRect& head);
    // At the end of a staff's part of a system: the extender lines still
    // open end there.
    void FinishLyricLines();
    void DrawChordSymbols(const MeasureScoreElement* measure);

    // Ties and tuplets (ScoreRendererTies.cpp).
    bool TieCurvesUp(const NoteScoreElement* note) const;
    // Draws a tie from p to q curving up or down; returns the band it
    // covers.
    wxRect DrawTieArc(const wxPoint& p, const wxPoint& q, bool up);
    // The bracket over (or under) a tuplet's members and its number, as
    // the tuplet shows them (TupletBrackets.h); answers their box, or
    // (-1, -1, -1, -1) when nothing is drawn.
    wxRect DrawTupletBracket(const TupletScoreElement* tuplet);
    // The italic digits of `text` (digits and ':') centred on (x, y);
    // answers their ink box.
    wxRect DrawTupletNumber(const wxString& text, int x, int y);

    DocumentScoreElement* m_root;
    GlyphCache m_glyphs;
    ScorePainter m_painter;
    MeasureMarks m_marks{m_painter, m_glyphs};
    bool m_drawEverything = false;
    PartLookup m_partsOf = StaffPartsOf;
    // Kept between passes: a layout file that cannot be read keeps the
    // previous system width and breaks.
    int m_measureWidth = -1;
    int m_systemWidth = -1;
    bool m_automaticBreaks = true;
    // The pass's staff size as a scale of the 10 mm staff (StaffSize.h).
    double m_scale = 1.0;
    // The clef drawn at the start of a staff that has none of its own (the
    // default G clef); never part of the tree.
    const ClefScoreElement m_defaultClef;

    // Everything one pass builds up, begun afresh by assignment at the
    // start of every pass and dropped at its end: no element of the tree is
    // held between passes.
    struct PassState {
        // The device context paints the screen (selection is red there).
        bool screen = false;
        MeasureScoreElement* measure = nullptr;
        const ClefScoreElement* clefInForce = nullptr;
        KeyScoreElement* keyInForce = nullptr;
        MeterScoreElement* meterInForce = nullptr;
        MeasureContent content;
        // Where the events of the measure's voices stand apart.
        VoiceOffsets voices;
        // The marks' sizes in the music font (MeasuredMarkSizes).
        MarkSizes markSizes = EstimatedMarkSizes();

        int lineLeft = 0;
        int lineTop = 0;
        int measureX = 0;
        int staffTop = 0;
        // Reference point of the last note or rest.
        int noteX = 0;
        int noteY = 0;
        // The members of the tuplet being drawn, for its bracket.
        std::vector<TupletMemberSpan> tupletMembers;
        int cursorX = 0;
        int page = 1;
        int measureIndex = 0;
        int measureCount = 0;
        // Index of the current line on its page, and of the line in the
        // whole pass (from 1).
        int lineIndex = 0;
        int lineSerial = 0;
        // Width of the current measure, and where its music starts (after
        // its clef, key and time signature).
        int measureWidth = 0;
        int measureMusicLeft = 0;
        // Hairpins started and not yet stopped (ScoreRendererMarks.cpp).
        std::vector<OpenWedge> openWedges;
        std::vector<OpenSlur> openSlurs;
        std::vector<OpenWavyLine> openWavyLines;
        std::vector<OpenSpanLine> openSpanLines;
        // The boxes of the text directions drawn on the staff's line, and
        // each staff's rows of them above and below.
        struct DirectionBoxes {
            int line = -1;
            size_t staff = 0;
            std::vector<wxRect> boxes;
        } directionBoxes;
        std::vector<std::pair<int, int>> directionRows;
        // The measures (by index) that carry a rehearsal mark on any
        // staff; the system's rehearsal row above its top staff (0 for
        // none) and the marks drawn on it.
        std::vector<bool> rehearsalMeasures;
        int rehearsalReach = 0;
        struct RehearsalBoxes {
            int line = -1;
            std::vector<std::pair<wxString, wxRect>> marks;
        } rehearsalBoxes;
        // Extreme note y values of the chord being drawn.
        int maxY = 0;
        int minY = 0;
        int notePosition = 0;
        // The centre x of the first dot of the note or rest being drawn
        // (DotPlacement), and each chord note's dot position.
        int dotX = 0;
        std::vector<int> chordDots;
        // The measure starts a line other than the staff's first.
        bool lineStart = false;
        bool courtesyClef = false;
        bool staffStart = false;
        bool drawingSignatures = false;
        bool inChord = false;
        bool inTuplet = false;
        bool displaced = false;

        // The chord being drawn: each note's staff position and accidental,
        // where its heads and accidentals stand, and the note being drawn.
        std::vector<int> chordPositions;
        std::vector<bool> chordAccidentals;
        ChordLayout chord;
        int chordNote = 0;
        bool chordStemDown = false;

        // Every staff's own state between systems, and the staff being
        // drawn.
        std::vector<StaffState> staves;
        size_t staffIndex = 0;
        // The system being drawn: its top, its staves' tops below it, the
        // measure of the system being drawn (from 0), each measure's left
        // and width, and for every staff the x of every element of its
        // music in drawing order, with the next one's index.
        int systemTop = 0;
        std::vector<int> staffOffsets;
        std::vector<StaffPart> parts;
        // The score's part groups, and how far the system being laid out
        // stands right of the page's content for the names before it.
        std::vector<GroupSpan> groups;
        int systemIndent = 0;
        int systemColumn = 0;
        std::vector<int> lineX;
        std::vector<int> lineWidths;
        // For each measure of the system: the measures a multi-measure
        // rest starting there covers, -1 for the others it covers, else 0.
        std::vector<int> multiRests;
        std::vector<std::vector<int>> staffColumns;
        std::vector<int> columns;
        size_t nextColumn = 0;
        // Where the music of the line starts, after its clef and key.
        int lineMusicStart = 0;
        ScorePainter::Ink lastNoteInk = ScorePainter::Ink::Black;

        // The open beamed groups of the staff being drawn, one per voice.
        std::vector<OpenBeamGroup> beamGroups;
        // Words: every staff's verse numbers in row order and whether it
        // has chord symbols; for each staff and verse row, what its last
        // syllable left to draw (a hyphen before the next one, an extender
        // line to the last head of its melisma) and on which line.
        std::vector<std::vector<wxString>> verseRows;
        std::vector<bool> hasSymbols;
        struct LyricCarry {
            int line = 0;
            int textRight = 0;
            int y = 0;
            int lastRight = 0;
            int voice = 0;
            bool hyphen = false;
            bool extender = false;
        };
        std::vector<std::vector<LyricCarry>> lyricCarry;

    };
    PassState m_pass;
    // The notes under octave lines, found at the start of each pass.
    OctaveShifts m_octaveShifts;
    // Every staff's ties waiting for their stop, once for the pass (not in
    // PassState, which every kept line copies).
    WaitingTies m_waiting;
    // The accidentals of the measure last asked about, found once a pass.
    mutable std::unique_ptr<MeasureAccidentals> m_accidentals;

    // A line as the pass that laid it out left it. The key holds addresses
    // only as numbers; the state it ended in names elements of the line or
    // of its key, so it is taken up only once the key proves them present.
    struct LineRecord {
        // The line's words (LayoutFingerprint) after the pass that laid it
        // out; empty until that pass ends.
        std::vector<std::uint64_t> key;
        // Measures of every staff it covers, and those after it its key
        // holds.
        int count = 0;
        int lookAhead = 0;
        // Where its drawing calls reached (none: nothing).
        bool reached = false;
        wxRect reach;
        PassState exit;
        WaitingTies::LineTies ties;
        ScorePainter::Ink textInk = ScorePainter::Ink::Black;
        ScorePainter::Ink penInk = ScorePainter::Ink::Black;
        ScorePainter::Ink brushInk = ScorePainter::Ink::Black;
        bool endingOpen = false;
        // Pages of the score document after it.
        int pages = 0;
    };
    // A line laid out in this pass, whose key is made when the pass ends
    // (later lines still write on it: the ends of ties that left it).
    struct LaidOutLine {
        size_t record = 0;
        std::vector<const ScoreElement*> staves;
        int first = 0;
        int count = 0;
        int lookAhead = 0;
        std::vector<std::uint64_t> entry;
        std::vector<const ScoreElement*> elements;
    };
    // What each measure gives the rows of words and of directions.
    MeasureCache<MeasureWords> m_measureWords;
    MeasureCache<MeasureDirections> m_measureDirections;
    // Whether a measure holds octave lines (model/OctaveShift.h).
    MeasureCache<bool> m_measureOctaves;
    // By the order of lines in a pass.
    std::vector<LineRecord> m_lines;
    std::vector<std::uint64_t> m_lineSettings;
    size_t m_lineOrdinal = 0;
    int m_takenLines = 0;
    std::vector<LaidOutLine> m_laidOut;
    bool m_lineOpen = false;
    std::vector<std::uint64_t> m_scratchKey;
    std::vector<std::uint64_t> m_scratchEntry;
    std::vector<const ScoreElement*> m_scratchElements;
};
