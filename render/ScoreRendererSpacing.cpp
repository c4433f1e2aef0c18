// Spacing: before a line is drawn its measures are measured. Every element
// of music first gets the room it needs (accidentals, moved heads, flags,
// dots, ledger lines, a little air), a measure's start the room of its
// clef, key and time signature; the measures of the line then share the
// line's width by the length of their music, none getting less than it
// needs, and inside a measure what is left over is shared by duration (the
// square root of the length).
//
// A line whose measures need more than its width: every measure keeps the
// room of its clef, key and time signature and gets a share of the rest in
// proportion to what its music needs; inside it every need shrinks in the
// same proportion. The densest measures thus stay the widest and the order
// of symbols is kept, but symbols may touch.
//
// Other kinds of elements give their room through the Need of their visit
// below (SpacingWalk); a measure's own start and end give theirs through
// HeaderWidth and kMeasureEnd.
#include "render/ScoreRenderer.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "model/ChordScoreElement.h"
#include "model/ClefScoreElement.h"
#include "model/KeyScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/MeterScoreElement.h"
#include "model/NoteScoreElement.h"
#include "model/RestScoreElement.h"
#include "model/ScoreCodes.h"
#include "model/StaffScoreElement.h"
#include "model/Traversal.h"
#include "model/TupletScoreElement.h"

namespace {

// Room after a measure's start (its left edge or its clef, key and time
// signature) before the first element, between two elements, and after
// the last one before the barline.
const int kMeasureStart = 30;
const int kAir = 14;
const int kMeasureEnd = 25;

} // namespace

// Collects the needs of one measure's music in drawing order, following
// clef changes on the way.
class ScoreRenderer::SpacingWalk : public ScoreElementVisitor {
public:
    SpacingWalk(ScoreRenderer& renderer, const MeasureScoreElement* measure, const ClefScoreElement* leading,
                const ClefScoreElement* clef, const KeyScoreElement* key, std::vector<Need>& needs)
        : m_renderer(renderer), m_measure(measure), m_leading(leading), m_clef(clef), m_key(key),
          m_needs(needs)
    {
    }

    void VisitClef(ClefScoreElement* e) override
    {
        if (e == m_leading)
            return;
        m_needs.push_back(m_renderer.ClefNeed(e));
        m_clef = e;
    }
    void VisitNote(NoteScoreElement* e) override
    {
        m_needs.push_back(m_renderer.NoteNeed(e, m_clef, m_key, m_measure, m_tuplet));
    }
    void VisitRest(RestScoreElement* e) override { m_needs.push_back(m_renderer.RestNeed(e, m_tuplet)); }
    void VisitChord(ChordScoreElement* e) override
    {
        m_needs.push_back(m_renderer.ChordNeed(e, m_clef, m_key, m_measure, m_tuplet));
    }
    void VisitTuplet(TupletScoreElement* e) override
    {
        m_tuplet = e;
        VisitChildrenForward(e, *this);
        m_tuplet = nullptr;
    }
    void VisitKey(KeyScoreElement*) override {}
    void VisitMeter(MeterScoreElement*) override {}
    void VisitStaff(StaffScoreElement*) override {}
    void VisitTie(TieScoreElement*) override {}
    void VisitNoteAccident(NoteAccidentScoreElement*) override {}
    void VisitDot(DotScoreElement*) override {}
    void VisitMeasure(MeasureScoreElement*) override {}
    void VisitDocument(DocumentScoreElement*) override {}

private:
    ScoreRenderer& m_renderer;
    const MeasureScoreElement* m_measure;
    const ClefScoreElement* m_leading;
    const ClefScoreElement* m_clef;
    const KeyScoreElement* m_key;
    std::vector<Need>& m_needs;
    const TupletScoreElement* m_tuplet = nullptr;
};

int ScoreRenderer::HeaderWidth(const MeasureContent& content, bool staffStart, bool lineStart,
                               const ClefScoreElement*& clef, const KeyScoreElement*& key) const
{
    // As DrawMeasureClef, DrawMeasureKeys and DrawMeasureMeters advance.
    int width = 0;
    if (content.openingClef) {
        clef = content.openingClef;
        width = ClefAdvance(clef->GetSign());
    } else if (staffStart) {
        width = ClefAdvance(CLEF_G);
    } else if (lineStart && clef) {
        width = ClefAdvance(clef->GetSign());
    }
    if (lineStart && content.keys.empty() && key)
        width += KeyWidth(key->GetFifths(), 0);
    for (const KeyScoreElement* own : content.keys) {
        width += KeyWidth(own->GetFifths(), key ? key->GetFifths() : 0);
        key = own;
    }
    for (const MeterScoreElement* meter : content.meters)
        width += MeterWidth(meter);
    return width;
}

void ScoreRenderer::PlanLine(MeasureScoreElement* first)
{
    const int perLine = MeasuresPerLine();
    const ScoreElement* staff = first->GetParent();
    const int firstIndex = staff ? staff->IndexOf(first) : -1;
    struct Planned {
        int header = 0;
        int start = 0;
        std::vector<Need> needs;
        // Summed over any number of elements: kept wide, so that a measure
        // of a hundred thousand clefs does not wrap round.
        long long need = 0;
    };
    std::vector<Planned> measures;
    const ClefScoreElement* clef = m_pass.clefInForce;
    const KeyScoreElement* key = m_pass.keyInForce;
    MeasureContent content;
    for (int column = 0; column < perLine && firstIndex >= 0; ++column) {
        auto* measure = dynamic_cast<MeasureScoreElement*>(staff->GetChild(firstIndex + column));
        if (!measure)
            break;
        Planned planned;
        ScanMeasureSignatures(measure, content);
        const bool staffStart = column == 0 && m_pass.staffStart;
        planned.header = HeaderWidth(content, staffStart, column == 0 && m_pass.lineStart, clef, key);
        planned.header += LeftBarlineAdvance(measure->GetLeft(), planned.header);
        SpacingWalk walk(*this, measure, content.openingClef, clef, key, planned.needs);
        VisitChildrenForward(measure, walk);
        planned.need = planned.header + kMeasureStart + kMeasureEnd;
        int counted = 0;
        for (const Need& need : planned.needs)
            if (need.left + need.right > 0) {
                planned.need += need.left + need.right + (counted++ > 0 ? kAir : 0);
            }
        measures.push_back(std::move(planned));
        // The measure's last clef is in force for the next one.
        ForEachChildForward(measure, [&clef](ScoreElement* child) {
            if (auto* own = dynamic_cast<ClefScoreElement*>(child))
                clef = own;
        });
    }

    // The line's measures share its width (that of measures of the nominal
    // width) by the length of their music, each getting at least what it
    // needs: width = max(need, s x weight) with s chosen so that the line
    // is filled. A measure weighs at least as a whole rest, so a line of
    // empty measures stays even and a measure being written into keeps its
    // width until it holds more than a whole rest's worth.
    const int count = static_cast<int>(measures.size());
    const int total = m_measureWidth * count;
    std::vector<int> widths(count, 0);
    std::vector<double> weights(count, 0);
    long long needed = 0;
    for (int i = 0; i < count; ++i) {
        needed += measures[i].need;
        for (const Need& need : measures[i].needs)
            weights[i] += need.weight;
        weights[i] = std::max(weights[i], DurationWeight(DURATION_WHOLE, 0, nullptr));
    }
    if (needed <= total) {
        std::vector<bool> fixed(count, false);
        double scale = 0;
        for (bool changed = true; changed;) {
            changed = false;
            long long rest = total;
            double free = 0;
            for (int i = 0; i < count; ++i) {
                if (fixed[i])
                    rest -= measures[i].need;
                else
                    free += weights[i];
            }
            scale = free > 0 ? rest / free : 0;
            for (int i = 0; i < count; ++i)
                if (!fixed[i] && measures[i].need > scale * weights[i]) {
                    fixed[i] = true;
                    changed = true;
                }
        }
        for (int i = 0; i < count; ++i)
            widths[i] = fixed[i] ? static_cast<int>(measures[i].need) : static_cast<int>(scale * weights[i]);
    } else {
        long long headers = 0;
        for (const Planned& planned : measures)
            headers += planned.header;
        const double music = static_cast<double>(std::max(1LL, needed - headers));
        const long long room = std::max(0LL, total - headers);
        for (int i = 0; i < count; ++i)
            widths[i] = measures[i].header + static_cast<int>(room * (measures[i].need - measures[i].header) / music);
    }
    // Rounding leaves the line's last measure the rest, so the line ends
    // where lines of the nominal width end.
    if (count > 0)
        widths[count - 1] += total - std::accumulate(widths.begin(), widths.end(), 0);

    m_pass.lineX.assign(count, 0);
    m_pass.lineWidths = widths;
    m_pass.columns.clear();
    m_pass.nextColumn = 0;
    int x = m_pass.lineLeft;
    for (int i = 0; i < count; ++i) {
        m_pass.lineX[i] = x;
        const Planned& planned = measures[i];
        // Needs first, then what is left by duration; short of room, every
        // need shrinks alike.
        const int room = widths[i] - planned.header - kMeasureStart - kMeasureEnd;
        const long long base = planned.need - planned.header - kMeasureStart - kMeasureEnd;
        const double scale = base > room && base > 0 ? std::max(0.0, static_cast<double>(room) / base) : 1.0;
        double weightSum = 0;
        for (const Need& need : planned.needs)
            weightSum += need.weight;
        const double extra = room > base && weightSum > 0 ? (room - base) / weightSum : 0;
        double cursor = x + planned.header + kMeasureStart;
        bool leading = true;
        for (const Need& need : planned.needs) {
            const bool empty = need.left + need.right == 0;
            if (!empty && !leading)
                cursor += kAir * scale;
            cursor += need.left * scale;
            m_pass.columns.push_back(static_cast<int>(cursor + 0.5));
            cursor += need.right * scale + need.weight * extra;
            leading = leading && empty;
        }
        x += widths[i];
    }
}

int ScoreRenderer::NextColumn()
{
    // An element the plan did not see (the tree changed between plan and
    // drawing cannot happen within a pass) stands where the cursor is.
    if (m_pass.nextColumn < m_pass.columns.size())
        return m_pass.columns[m_pass.nextColumn++];
    return m_pass.cursorX;
}
