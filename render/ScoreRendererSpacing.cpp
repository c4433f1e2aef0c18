// Spacing: before a system is drawn its measures are gathered and
// measured on every staff. Every element of music first gets the room it
// needs (accidentals, moved heads, flags, dots, ledger lines, a little
// air), a measure's start the room of its clef, key and time signature on
// its widest staff. The elements of all staves that start at the same time
// share one column, whose room either side is the largest its elements
// need. Between two columns the room is at least what they need and
// ideally what the time between them asks (a note of twice the length
// about 1.5 times the room, as engravers space).
//
// With automatic breaks a system takes as many measures as fit the width
// at their ideal room (at least one), otherwise the number of measures per
// line the layout names (fewer when even their least room does not fit).
// Every system but the score's last is then justified to the width: room
// beyond the ideal goes to the gaps by the time they span, room short of
// it is taken from every gap alike down to what it needs. A measure whose
// needs alone exceed the width keeps them and reaches past the margin, so
// that no two symbols overlap.
#include "render/ScoreRenderer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "model/ChordScoreElement.h"
#include "model/GraceNotes.h"
#include "model/ClefScoreElement.h"
#include "model/ConcertPitch.h"
#include "model/KeyScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/MeterScoreElement.h"
#include "model/MusicalTime.h"
#include "model/NoteScoreElement.h"
#include "model/RestScoreElement.h"
#include "model/ScoreCodes.h"
#include "model/StaffScoreElement.h"
#include "model/Traversal.h"
#include "model/TupletScoreElement.h"
#include "model/VoiceMember.h"
#include "render/ClefChange.h"
#include "render/MultiMeasureRests.h"
#include "render/ScoreLayout.h"

namespace {

// Room after a measure's start (its left edge or its clef, key and time
// signature) before the first element, between two elements, and after
// the last one before the barline.
const int kMeasureStart = 30;
// More room after a key or time signature, whose signs a first note's
// accidental could be taken for (or the note for one of them).
const int kAfterSignatures = 20;
const int kAir = 14;
const int kMeasureEnd = 25;
// The air a measure too dense for its system keeps between symbols.
const int kLeastAir = 2;
// The ideal room after a quarter note, and how much more a note of twice
// the length gets: 2 to the power (about 1.5 times).
const double kQuarterRoom = 80.0;
const double kDoubling = 0.6;

// beats/beat type of the time signature, 4/4 without one (or with a zero
// in it), as the measure's length is counted.
Fraction LengthOfMeter(const MeterScoreElement* meter)
{
    if (!meter || meter->GetBeats() <= 0 || meter->GetBeatType() <= 0)
        return Fraction::Of(4, 4);
    return Fraction::Of(meter->GetBeats(), meter->GetBeatType());
}

double IdealRoom(const Fraction& time)
{
    if (!time.IsPositive())
        return 0;
    const double wholes = static_cast<double>(time.GetNumerator()) / static_cast<double>(time.GetDenominator());
    return kQuarterRoom * std::pow(4.0 * wholes, kDoubling);
}

// One onset of a measure, shared by all staves.
struct Column {
    Fraction onset;
    int kind = 1;
    int left = 0;
    int right = 0;
    int order = 0;
    bool operator<(const Column& other) const
    {
        if (onset != other.onset)
            return onset < other.onset;
        return kind < other.kind || (kind == other.kind && order < other.order);
    }
};

// The order of the n-th grace note (from 1) before an event: below 0, so
// the event's column (order 0) follows them; past the limit they share
// the last column. Grace notes after their event (AfterGraceOrder) follow
// its column at its onset.
constexpr int kGraceColumns = 1 << 20;
int GraceOrder(int n)
{
    return std::min(n, kGraceColumns - 1) - kGraceColumns;
}
int AfterGraceOrder(int n)
{
    return std::min(n, kGraceColumns - 1);
}

// A measure of the system as all its staves need it.
struct PlannedMeasure {
    int header = 0;
    std::vector<Column> columns;
    // For every staff, the column of each of its elements in drawing order.
    std::vector<std::vector<size_t>> staffColumns;
    // Room from the music's start to the first column, the least and the
    // ideal room of the gaps after every column (the last one up to the
    // barline; an empty measure has that one gap only).
    int lead = 0;
    // A key or time signature ends the header on some staff.
    bool afterSignatures = false;
    // The right barline's ink beyond a thin line, on the widest staff.
    int barline = 0;
    std::vector<int> least;
    std::vector<double> ideal;
    double leastWidth = 0;
    double idealWidth = 0;

    // The widths from the header, the lead and the gaps.
    void Sum()
    {
        leastWidth = header + lead;
        idealWidth = leastWidth;
        for (size_t j = 0; j < least.size(); ++j) {
            leastWidth += least[j];
            idealWidth += std::max<double>(least[j], ideal[j]);
        }
    }
};

} // namespace

// Collects the needs of one measure's music in drawing order with their
// onsets, following clef changes on the way.
class ScoreRenderer::SpacingWalk : public ScoreElementVisitor {
public:
    SpacingWalk(ScoreRenderer& renderer, const MeasureScoreElement* measure, const ClefScoreElement* leading,
                const ClefScoreElement* clef, const KeyScoreElement* key, std::vector<Need>& needs)
        : m_renderer(renderer), m_measure(measure), m_leading(leading), m_clef(clef), m_key(key),
          m_needs(needs), m_voices(measure, clef, renderer.VoiceHeadWidth())
    {
    }

    // Once the measure is walked: grace notes that end their voice in the
    // measure belong to the event before them.
    void Finish()
    {
        for (auto& [voice, run] : m_graceRuns)
            PlaceAfter(run);
    }

    // Where the measure's longest voice ends.
    Fraction GetEnd() const
    {
        Fraction end;
        for (const auto& [voice, time] : m_times)
            if (end < time)
                end = time;
        return end;
    }

    void VisitClef(ClefScoreElement* e) override
    {
        if (e == m_leading)
            return;
        // A clef change stands at the time of the voice read last (the
        // import keeps a voice's events together).
        Push(m_renderer.ClefNeed(e), 0, m_voice);
        m_clef = e;
    }
    void VisitNote(NoteScoreElement* e) override
    {
        Need need = Shifted(m_renderer.NoteNeed(e, m_clef, m_key, m_measure, m_tuplet), e);
        if (need.left + need.right > 0) {
            m_renderer.WidenForLyrics(need, e);
            m_renderer.WidenForMarks(need, e);
            m_renderer.WidenForDirections(need, e);
        }
        Push(need, 1, VoiceOf(e), e);
        Advance(e);
    }
    void VisitRest(RestScoreElement* e) override
    {
        Need need = m_renderer.RestNeed(e, m_tuplet);
        if (need.left + need.right > 0) {
            m_renderer.WidenForMarks(need, e);
            m_renderer.WidenForDirections(need, e);
        }
        Push(need, 1, VoiceOf(e), e);
        Advance(e);
    }
    void VisitChord(ChordScoreElement* e) override
    {
        Need need = Shifted(m_renderer.ChordNeed(e, m_clef, m_key, m_measure, m_tuplet), e);
        ForEachChildForward(e, [this, &need](ScoreElement* child) {
            if (auto* note = dynamic_cast<NoteScoreElement*>(child)) {
                m_renderer.WidenForLyrics(need, note);
                m_renderer.WidenForMarks(need, note);
                m_renderer.WidenForDirections(need, note);
            }
        });
        m_renderer.WidenForDirections(need, e);
        Push(need, 1, VoiceOf(e), e);
        Advance(e);
    }
    void VisitTuplet(TupletScoreElement* e) override
    {
        const TupletScoreElement* outer = m_tuplet;
        m_tuplet = e;
        VisitChildrenForward(e, *this);
        m_tuplet = outer;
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
    // A head moved aside for another voice's takes its room there.
    Need Shifted(Need need, const ScoreElement* e) const
    {
        const int shift = m_voices.ShiftOf(e);
        if (need.left + need.right > 0)
            need.right += shift;
        return need;
    }
    // Each voice keeps its own time: the events of two voices at one onset
    // share a column.
    void Push(Need need, int kind, int voice, const ScoreElement* e = nullptr)
    {
        need.onset = m_times[voice];
        m_voice = voice;
        need.kind = kind;
        // A grace note takes a narrow column of its own before its event;
        // grace notes that take their time from the event before, or that
        // end the voice's music in the measure, stand after that one.
        GraceRun& run = m_graceRuns[voice];
        if (e && IsGrace(e)) {
            if (run.needs.empty())
                run.stealsPrevious = StealsFromPrevious(e);
            run.needs.push_back(m_needs.size());
            need.order = GraceOrder(static_cast<int>(run.needs.size()));
        } else if (kind == 1) {
            if (run.stealsPrevious)
                PlaceAfter(run);
            run.needs.clear();
            run.stealsPrevious = false;
            run.hasEvent = true;
            run.eventOnset = need.onset;
        }
        m_needs.push_back(need);
    }
    struct GraceRun {
        // The grace notes read since the voice's last event (their needs'
        // indices), whether the first takes time from that event, and its
        // onset (when there is one).
        std::vector<size_t> needs;
        bool stealsPrevious = false;
        bool hasEvent = false;
        Fraction eventOnset;
    };
    void PlaceAfter(GraceRun& run)
    {
        if (run.hasEvent)
            for (size_t k = 0; k < run.needs.size(); ++k) {
                Need& need = m_needs[run.needs[k]];
                need.onset = run.eventOnset;
                need.order = AfterGraceOrder(static_cast<int>(k) + 1);
            }
        run.needs.clear();
        run.stealsPrevious = false;
    }
    void Advance(const ScoreElement* e)
    {
        // A measure rest fills its measure, whose length the plan knows.
        if (const auto* rest = dynamic_cast<const RestScoreElement*>(e))
            if (rest->IsMeasureRest())
                return;
        const Fraction length = LengthOf(e);
        if (length.IsValid() && !(length < Fraction()))
            m_times[VoiceOf(e)] += length;
    }

    ScoreRenderer& m_renderer;
    const MeasureScoreElement* m_measure;
    const ClefScoreElement* m_leading;
    const ClefScoreElement* m_clef;
    const KeyScoreElement* m_key;
    std::vector<Need>& m_needs;
    const TupletScoreElement* m_tuplet = nullptr;
    std::map<int, Fraction> m_times; // by voice
    std::map<int, GraceRun> m_graceRuns; // by voice
    int m_voice = 1;
    VoiceOffsets m_voices;
};

int ScoreRenderer::HeaderWidth(const MeasureContent& content, bool staffStart, bool lineStart,
                               const ClefScoreElement*& clef, const KeyScoreElement*& key) const
{
    // As DrawMeasureClef, DrawMeasureKeys and DrawMeasureMeters advance.
    int width = 0;
    if (content.openingClef) {
        // Within a system the clef stands before the barline, in the
        // measure before.
        clef = content.openingClef;
        if (staffStart || lineStart)
            width = ClefAdvance(clef->GetSign());
    } else if (staffStart) {
        width = ClefAdvance(CLEF_G);
    } else if (lineStart && clef) {
        width = ClefAdvance(clef->GetSign());
    }
    if (lineStart && content.keys.empty() && key)
        width += KeyWidth(ShownFifths(key), 0);
    for (const KeyScoreElement* own : content.keys) {
        width += KeyWidth(ShownFifths(own), ShownFifths(key));
        key = own;
    }
    for (const MeterScoreElement* meter : content.meters)
        width += MeterWidth(meter);
    return width;
}

int ScoreRenderer::PlanSystem(const std::vector<StaffScoreElement*>& staves, int first)
{
    const size_t staffCount = staves.size();
    // Every staff's clef and key as they stand before each measure.
    std::vector<const ClefScoreElement*> clefs(staffCount);
    std::vector<const KeyScoreElement*> keys(staffCount);
    std::vector<const MeterScoreElement*> meters(staffCount);
    for (size_t s = 0; s < staffCount; ++s) {
        clefs[s] = m_pass.staves[s].clefInForce;
        keys[s] = m_pass.staves[s].keyInForce;
        meters[s] = m_pass.staves[s].meterInForce;
    }
    int available = 0;
    for (StaffScoreElement* staff : staves)
        available = std::max(available, staff->GetChildCount() - first);
    const int width = m_systemWidth - m_pass.systemIndent;
    const int perLine = MeasuresPerLine();

    std::vector<PlannedMeasure> measures;
    // Parallel to it: PassState::multiRests.
    std::vector<int> runs;
    const bool multiRests = ScoreLayout::GetInstance()->DrawsMultiRests(staffCount);
    std::vector<Need> needs;
    MeasureContent content;
    double leastTotal = 0;
    double idealTotal = 0;
    // A multi-measure rest counts as one measure of a fixed number per line.
    int slots = 0;
    for (int k = 0; k < available; ++k, ++slots) {
        if (!m_automaticBreaks && slots == perLine)
            break;
        const int run = multiRests ? MultiMeasureRests::RunAt(staves, first + k) : 0;
        PlannedMeasure planned;
        planned.staffColumns.resize(staffCount);
        std::vector<std::vector<Need>> staffNeeds(staffCount);
        std::vector<const ClefScoreElement*> nextClefs = clefs;
        std::vector<const KeyScoreElement*> nextKeys = keys;
        Fraction length;
        for (size_t s = 0; s < staffCount; ++s) {
            auto* measure = dynamic_cast<MeasureScoreElement*>(staves[s]->GetChild(first + k));
            if (!measure)
                continue;
            ScanMeasureSignatures(measure, content);
            const bool staffStart = k == 0 && m_pass.staves[s].staffStart;
            const bool lineStart = k == 0 && !m_pass.staves[s].staffStart;
            int header = HeaderWidth(content, staffStart, lineStart, nextClefs[s], nextKeys[s]);
            planned.afterSignatures = planned.afterSignatures || !content.keys.empty() || !content.meters.empty() ||
                                      (lineStart && nextKeys[s] && ShownFifths(nextKeys[s]) != 0);
            header += LeftBarlineAdvance(measure->GetLeft(), header);
            // The barline's ink beyond a thin line's, repeat dots included,
            // keeps the last symbol's room clear of it.
            planned.barline = std::max(planned.barline,
                                       MeasureMarks::RightBarlineWidth(measure->GetRight(),
                                                                       first + k == staves[s]->GetChildCount() - 1) - 1);
            planned.header = std::max(planned.header, header);
            SpacingWalk walk(*this, measure, content.openingClef, nextClefs[s], nextKeys[s], staffNeeds[s]);
            VisitChildrenForward(measure, walk);
            walk.Finish();
            WidenForChordSymbols(staffNeeds[s], measure);
            SpaceDirections(staffNeeds[s]);
            if (!content.meters.empty())
                meters[s] = content.meters.back();
            const Fraction own = LengthOfMeter(meters[s]);
            length = std::max(length, std::max(own, walk.GetEnd()));
            // The measure's last clef is in force for the next one.
            ForEachChildForward(measure, [&nextClefs, s](ScoreElement* child) {
                if (auto* clef = dynamic_cast<ClefScoreElement*>(child))
                    nextClefs[s] = clef;
            });
            // Notes left out (beyond the ledger limit) take no room.
            for (const Need& need : staffNeeds[s])
                if (need.left + need.right > 0)
                    planned.columns.push_back(Column{need.onset, need.kind, need.left, need.right, need.order});
        }
        // One column per onset and kind, as wide as its widest element.
        std::sort(planned.columns.begin(), planned.columns.end());
        std::vector<Column> merged;
        for (const Column& column : planned.columns) {
            if (!merged.empty() && !(merged.back() < column)) {
                merged.back().left = std::max(merged.back().left, column.left);
                merged.back().right = std::max(merged.back().right, column.right);
            } else {
                merged.push_back(column);
            }
        }
        planned.columns.swap(merged);
        for (size_t s = 0; s < staffCount; ++s)
            for (const Need& need : staffNeeds[s]) {
                const Column key{need.onset, need.kind, 0, 0, need.order};
                planned.staffColumns[s].push_back(static_cast<size_t>(
                    std::lower_bound(planned.columns.begin(), planned.columns.end(), key) - planned.columns.begin()));
            }
        if (run >= 2) {
            // The bar stands across the music's room; the rests it stands
            // for take no column.
            planned.columns.clear();
            for (std::vector<size_t>& own : planned.staffColumns)
                own.clear();
            planned.afterSignatures = false;
        }
        const std::vector<Column>& columns = planned.columns;
        if (run >= 2) {
            planned.least.push_back(kMeasureStart + MultiRestRoom() + kMeasureEnd);
            planned.ideal.push_back(planned.least.back());
        } else if (columns.empty()) {
            planned.least.push_back(kMeasureStart + kMeasureEnd);
            planned.ideal.push_back(IdealRoom(length));
        } else {
            planned.lead = kMeasureStart + (planned.afterSignatures ? kAfterSignatures : 0) + columns.front().left;
            for (size_t j = 0; j < columns.size(); ++j) {
                const bool last = j + 1 == columns.size();
                const int least = columns[j].right + (last ? kMeasureEnd : kAir + columns[j + 1].left);
                const Fraction next = last ? length : columns[j + 1].onset;
                planned.least.push_back(least);
                planned.ideal.push_back(columns[j].kind == 1 || !last ? IdealRoom(next - columns[j].onset) : 0);
            }
        }
        if (!planned.least.empty())
            planned.least.back() += planned.barline;
        planned.Sum();
        if (k > 0 && (m_automaticBreaks ? idealTotal + planned.idealWidth > width
                                         : leastTotal + planned.leastWidth > width))
            break;
        leastTotal += planned.leastWidth;
        idealTotal += planned.idealWidth;
        measures.push_back(std::move(planned));
        runs.push_back(run);
        clefs.swap(nextClefs);
        keys.swap(nextKeys);
        // The measures the multi-measure rest stands for take no room (they
        // hold no clef, key or time signature to carry on).
        for (int hidden = 1; hidden < run; ++hidden) {
            PlannedMeasure none;
            none.staffColumns.resize(staffCount);
            measures.push_back(std::move(none));
            runs.push_back(-1);
        }
        if (run >= 2)
            k += run - 1;
    }

    // A clef change that opens a measure of the system stands at the end of
    // the measure before, which keeps its room before the barline.
    for (size_t i = 0; i + 1 < measures.size(); ++i) {
        if (runs[i] >= 2)
            continue; // the last measure it stands for keeps the room
        int room = 0;
        for (StaffScoreElement* staff : staves)
            if (auto* next = dynamic_cast<MeasureScoreElement*>(staff->GetChild(first + static_cast<int>(i) + 1)))
                if (const ClefScoreElement* clef = ClefChange::OpeningClefOf(next))
                    room = std::max(room, ChangeBeforeBarlineRoom(*clef));
        // The multi-measure rest a hidden measure belongs to keeps it.
        size_t keeper = i;
        while (keeper > 0 && runs[keeper] < 0)
            --keeper;
        if (room == 0 || measures[keeper].least.empty())
            continue;
        leastTotal -= measures[keeper].leastWidth;
        idealTotal -= measures[keeper].idealWidth;
        measures[keeper].least.back() += room;
        measures[keeper].Sum();
        leastTotal += measures[keeper].leastWidth;
        idealTotal += measures[keeper].idealWidth;
    }

    // A measure alone in its system that needs more than the width gives up
    // the air between its symbols first.
    if (measures.size() == 1 && measures[0].leastWidth > width && measures[0].least.size() > 1) {
        PlannedMeasure& alone = measures[0];
        const size_t inner = alone.least.size() - 1;
        const double cut = std::min<double>(kAir - kLeastAir, (alone.leastWidth - width) / inner);
        for (size_t j = 0; j < inner; ++j)
            alone.least[j] -= static_cast<int>(cut);
        alone.Sum();
        leastTotal = alone.leastWidth;
        idealTotal = alone.idealWidth;
    }

    // Each measure's width. Automatic: the system's width shared out by
    // the time the gaps span (the score's last system keeps its ideal room
    // when that is less). Fixed: every measure has the nominal share of the
    // width, clef and key included, a measure whose music wants more
    // getting more, in proportion to its ideal room, and none less than
    // it needs.
    const int count = static_cast<int>(measures.size());
    std::vector<double> widths(count, 0);
    if (m_automaticBreaks) {
        double target = width;
        if (count >= available && idealTotal < width)
            target = idealTotal;
        double weightTotal = 0;
        for (const PlannedMeasure& planned : measures)
            for (double ideal : planned.ideal)
                weightTotal += ideal;
        for (int i = 0; i < count; ++i) {
            const PlannedMeasure& planned = measures[i];
            double weight = 0;
            for (double ideal : planned.ideal)
                weight += ideal;
            if (target >= idealTotal)
                widths[i] = planned.idealWidth + (weightTotal > 0 ? (target - idealTotal) * weight / weightTotal
                                                                  : (target - idealTotal) / count);
            else if (idealTotal > leastTotal)
                widths[i] = planned.leastWidth + (planned.idealWidth - planned.leastWidth) *
                                                     std::max(0.0, (target - leastTotal) / (idealTotal - leastTotal));
            else
                widths[i] = planned.leastWidth;
        }
    } else {
        const double total = static_cast<double>(m_measureWidth) * slots;
        std::vector<double> weights(count, 0);
        for (int i = 0; i < count; ++i)
            weights[i] = std::max(measures[i].idealWidth - measures[i].header - measures[i].lead, IdealRoom(Fraction::Whole(1)));
        // Measures a multi-measure rest stands for keep no room.
        std::vector<bool> fixed(count, false);
        for (int i = 0; i < count; ++i)
            fixed[i] = runs[i] < 0;
        double scale = 0;
        for (bool changed = true; changed;) {
            changed = false;
            double rest = total;
            double free = 0;
            for (int i = 0; i < count; ++i) {
                if (fixed[i])
                    rest -= measures[i].leastWidth;
                else
                    free += weights[i];
            }
            scale = free > 0 ? std::max(0.0, rest) / free : 0;
            for (int i = 0; i < count; ++i)
                if (!fixed[i] && measures[i].leastWidth > scale * weights[i]) {
                    fixed[i] = true;
                    changed = true;
                }
        }
        for (int i = 0; i < count; ++i)
            widths[i] = fixed[i] ? measures[i].leastWidth : scale * weights[i];
    }

    // Inside a measure: the gaps get their ideal room and what is left over
    // by the time they span (the last gap, of an empty measure say, when
    // none spans any), or short of room each gap gives up alike down to
    // what it needs.
    m_pass.lineX.assign(count, 0);
    m_pass.lineWidths.assign(count, 0);
    m_pass.staffColumns.assign(staffCount, std::vector<int>());
    const int systemLeft = m_pass.lineLeft + m_pass.systemIndent;
    double x = systemLeft;
    for (int i = 0; i < count; ++i) {
        const PlannedMeasure& planned = measures[i];
        const int left = static_cast<int>(x + 0.5);
        m_pass.lineX[i] = left;
        double weight = 0;
        for (double ideal : planned.ideal)
            weight += ideal;
        const double extra = std::max(0.0, widths[i] - planned.idealWidth);
        const double squeeze =
            widths[i] >= planned.idealWidth
                ? 1.0
                : (planned.idealWidth > planned.leastWidth
                       ? std::max(0.0, (widths[i] - planned.leastWidth) / (planned.idealWidth - planned.leastWidth))
                       : 0.0);
        std::vector<int> columnX(planned.columns.size(), left);
        double cursor = x + planned.header + planned.lead;
        for (size_t j = 0; j < planned.least.size(); ++j) {
            if (j < columnX.size())
                columnX[j] = static_cast<int>(cursor + 0.5);
            const double least = planned.least[j];
            const double ideal = std::max(least, planned.ideal[j]);
            cursor += least + (ideal - least) * squeeze;
            if (weight > 0)
                cursor += extra * planned.ideal[j] / weight;
            else if (j + 1 == planned.least.size())
                cursor += extra;
        }
        x = cursor;
        m_pass.lineWidths[i] = static_cast<int>(x + 0.5) - left;
        for (size_t s = 0; s < staffCount; ++s)
            for (size_t column : planned.staffColumns[s])
                m_pass.staffColumns[s].push_back(column < columnX.size() ? columnX[column] : left);
    }
    // Rounding leaves the last measure the rest, so that a full system ends
    // at its width.
    if (count > 0 && (m_automaticBreaks ? count < available || idealTotal >= width : true)) {
        double sum = 0;
        for (double w : widths)
            sum += w;
        const int end = systemLeft + static_cast<int>(sum + 0.5);
        m_pass.lineWidths.back() = end - m_pass.lineX.back();
    }
    // A multi-measure rest reaches over the measures it stands for, which
    // stand at its end with no width.
    for (int i = 0; i < count; ++i) {
        if (runs[i] < 2)
            continue;
        const int last = std::min(count - 1, i + runs[i] - 1);
        const int right = m_pass.lineX[last] + m_pass.lineWidths[last];
        m_pass.lineWidths[i] = right - m_pass.lineX[i];
        for (int j = i + 1; j <= last; ++j) {
            m_pass.lineX[j] = right;
            m_pass.lineWidths[j] = 0;
        }
    }
    m_pass.multiRests = runs;
    m_pass.columns.clear();
    m_pass.nextColumn = 0;
    return count;
}

int ScoreRenderer::NextColumn()
{
    // An element the plan did not see (the tree changed between plan and
    // drawing cannot happen within a pass) stands where the cursor is.
    if (m_pass.nextColumn < m_pass.columns.size())
        return m_pass.columns[m_pass.nextColumn++];
    return m_pass.cursorX;
}
