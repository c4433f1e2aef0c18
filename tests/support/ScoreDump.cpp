/*
 * Turns a score tree into one line of words by sending a visitor through it. Containers write
 * their opening word and then walk their children, while notes and rests write a single word each.
 * Accidentals and ties do not write words; they collect in a buffer that the note or rest being
 * written empties, fills and appends. The staff's divisions and the last measure number are kept
 * as the walk goes on, so the text of a note or measure depends on what was visited before it.
 * DumpRoot puts the title block and part names in front of that text.
 */
#include "support/ScoreDump.h"

#include "model/ChordScoreElement.h"
#include "model/ClefScoreElement.h"
#include "model/DocumentScoreElement.h"
#include "model/DotScoreElement.h"
#include "model/KeyScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/MeasureSide.h"
#include "model/MeterScoreElement.h"
#include "model/MusicalTime.h"
#include "model/MusicInformation.h"
#include "model/NoteAccidentScoreElement.h"
#include "model/NoteScoreElement.h"
#include "model/RestScoreElement.h"
#include "model/ScoreElementVisitor.h"
#include "model/StaffScoreElement.h"
#include "model/TieScoreElement.h"
#include "model/Traversal.h"
#include "model/TupletScoreElement.h"

namespace {

// These tables are indexed by the codes stored in the model, so their order is fixed. The range
// checks where they are used repeat their sizes as plain numbers (6, 12, 4 and 7) and have to
// change with them.
const char* const kSigns[] = {"G", "F", "C", "percussion", "TAB", "none"};
const char* const kBarStyles[] = {"", "regular", "dotted", "dashed", "heavy", "light-light", "light-heavy",
                                  "heavy-light", "heavy-heavy", "tick", "short", "none"};
const char* const kEndings[] = {"", "start", "stop", "discontinue"};
const char* const kSymbols[] = {"", "normal", "common", "cut", "single-number", "note", "dotted-note"};

// A measure side that was given: <style:repeat:ending> with the parts it
// has, e.g. <heavy-light:fwd> or <:end1,2stop>.
std::string Side(const MeasureSide& side)
{
    if (!side.given)
        return std::string();
    // Codes outside the tables are left out without a sign, so a given side with nothing to show
    // becomes "<>". Style 6 with a backward repeat played 3 times gives "<light-heavy:bwdx3>".
    std::string text = "<";
    if (side.style > 0 && side.style < 12)
        text += kBarStyles[side.style];
    if (side.repeat != REPEAT_NONE)
        text += side.repeat == REPEAT_FORWARD ? ":fwd" : ":bwd";
    if (side.repeatTimes)
        text += "x" + std::to_string(side.repeatTimes);
    if (side.ending > 0 && side.ending < 4)
        text += ":end" + side.endingNumber.utf8_string() + kEndings[side.ending];
    return text + ">";
}

class Dumper : public ScoreElementVisitor {
public:
    std::string out;

    void VisitDocument(DocumentScoreElement* e) override { Children(e, "", ""); }
    void VisitStaff(StaffScoreElement* e) override
    {
        Word("staff/" + std::to_string(e->GetDivisions()));
        // The word above shows the stored value, but lengths are computed with at least 1 so that
        // they do not collapse to zero.
        m_divisions = e->GetDivisions() > 0 ? e->GetDivisions() : 1;
        // Numbering is expected to start at 1 again in each staff.
        m_lastNumber = 0;
        Children(e, "", "");
    }
    void VisitMeasure(MeasureScoreElement* e) override
    {
        // The number only when it is not the one after the last number.
        const std::string number = e->GetNumber().utf8_string();
        std::string bar = e->GetBarline() == 1 ? "|*" : "|";
        if (e->IsImplicit())
            bar += "i";
        // Numbers "1", "2", "5", "6" give "|", "|", "|#5", "|": after the jump to 5 the expected
        // number is 6. An empty number counts as the expected one. A number that is not wholly
        // numeric is printed but leaves the count where it was.
        const std::string next = std::to_string(m_lastNumber + 1);
        if (!number.empty() && number != next)
            bar += "#" + number;
        long value = 0;
        if (number.empty() || number == next)
            ++m_lastNumber;
        else if (e->GetNumber().ToLong(&value))
            m_lastNumber = value;
        Word(bar + Side(e->GetLeft()));
        Children(e, "", "");
        // Tested here because Word would add a separating space even for an empty text.
        if (e->GetRight().given)
            Word(Side(e->GetRight()));
    }
    void VisitChord(ChordScoreElement* e) override { Children(e, "(", ")"); }
    // "3{" for the triplet, "5:4{" for other ratios.
    void VisitTuplet(TupletScoreElement* e) override
    {
        const bool triplet = e->GetActual() == 3 && e->GetNormal() == 2;
        Children(e, triplet ? "3{" : std::to_string(e->GetActual()) + ":" + std::to_string(e->GetNormal()) + "{", "}");
    }
    void VisitKey(KeyScoreElement* e) override
    {
        Word("key:" + std::to_string(e->GetFifths()) + (e->GetMode().empty() ? "" : e->GetMode().utf8_string()));
    }
    void VisitMeter(MeterScoreElement* e) override
    {
        const int symbol = e->GetSymbol();
        // Beat parts, when present, replace the beat count. The symbol follows the beat type
        // directly, so symbol 2 in 4/4 reads "time:4/4common".
        Word("time:" + (e->GetBeatParts().empty() ? std::to_string(e->GetBeats()) : e->GetBeatParts()) + "/" + std::to_string(e->GetBeatType())
             + (symbol > 0 && symbol < 7 ? kSymbols[symbol] : ""));
    }
    void VisitClef(ClefScoreElement* e) override
    {
        const int sign = e->GetSign();
        const int change = e->GetOctaveChange();
        // A negative change brings its own minus sign, so only the plus is added by hand; no
        // change writes nothing.
        Word(std::string("clef:") + (sign >= 0 && sign < 6 ? kSigns[sign] : "?") + std::to_string(e->GetLine())
             + (change > 0 ? "+" : "") + (change != 0 ? std::to_string(change) : ""));
    }
    void VisitNote(NoteScoreElement* e) override
    {
        std::string word = e->IsUnpitched() ? "u" : "";
        word += e->GetStep();
        word += std::to_string(e->GetOctave());
        if (e->GetAlter() > 0)
            word += "+";
        if (e->GetAlter() != 0)
            word += std::to_string(e->GetAlter());
        Word(word + Timing(e) + (e->GetStem() == 2 ? "^" : e->GetStem() == 1 ? "v" : "") + Marks(e));
    }
    // "R" for a measure rest.
    void VisitRest(RestScoreElement* e) override { Word((e->IsMeasureRest() ? "R" : "r") + Timing(e) + Marks(e)); }
    void VisitNoteAccident(NoteAccidentScoreElement* e) override { m_marks += "[" + std::to_string(e->GetAccident()) + "]"; }
    void VisitTie(TieScoreElement* e) override
    {
        m_marks += e->IsStart() ? (e->IsOver() ? "~" : "_") : "!";
        if (!e->GetPartner())
            m_marks += "?";
    }
    // Does nothing because Timing has already counted the dots, while Marks still passes over
    // them.
    void VisitDot(DotScoreElement*) override {}

private:
    void Word(const std::string& word)
    {
        // No space at the very start or just after an opening bracket, which gives "(C4:4/1
        // E4:4/1)"; closing brackets are appended by Children without one.
        if (!out.empty() && out.back() != '(' && out.back() != '{')
            out += ' ';
        out += word;
    }
    void Children(ScoreElement* e, const std::string& open, const char* close)
    {
        if (!open.empty())
            Word(open);
        VisitChildrenForward(e, *this);
        out += close;
    }
    std::string Timing(TimeSpanningScoreElement* e) const
    {
        const int type = e->GetType();
        // Code 0 is a 64th and each step doubles the value: 64 >> 4 = 4 is a quarter, 64 >> 6 = 1
        // a whole.
        std::string text = ":" + (type >= 0 && type <= 6 ? std::to_string(64 >> type) : "?" + std::to_string(type));
        // A written type outside the duration codes: "w7" for a breve.
        if (e->GetWrittenType() != type)
            text += "w" + std::to_string(e->GetWrittenType());
        // How long it lasts, in the staff's divisions: "/(16/3)" when that is
        // not a whole number of them.
        const Fraction duration = LengthOf(e) * Fraction::Whole(4 * m_divisions);
        text += "/" + (duration.GetDenominator() == 1 ? std::to_string(duration.GetNumerator())
                                                      : "(" + std::to_string(duration.GetNumerator()) + "/"
                           + std::to_string(duration.GetDenominator()) + ")");
        for (int i = 0; i < e->GetChildCount(); ++i)
            if (dynamic_cast<DotScoreElement*>(e->GetChild(i)))
                text += ".";
        return text;
    }
    std::string Marks(ScoreElement* e)
    {
        // Without this the marks of the previous note or rest would be repeated on this one.
        m_marks.clear();
        VisitChildrenForward(e, *this);
        return m_marks;
    }

    std::string m_marks;
    long m_lastNumber = 0;
    std::int64_t m_divisions = 1;
};

} // namespace

std::string DumpScore(ScoreElement* element)
{
    // A new visitor for each call, so no divisions or measure number carry over. When the element
    // lies below a staff, lengths therefore use 1 division per quarter.
    Dumper dumper;
    element->Accept(dumper);
    return dumper.out;
}

namespace {

// "part=NAME " for every staff with a part name.
std::string PartNames(DocumentScoreElement* root)
{
    std::string names;
    ForEachChildForward(root, [&names](ScoreElement* child) {
        // VisitStaff does not write part names, so they are gathered here; each ends in a space,
        // so the tree's text can follow directly.
        if (auto* staff = dynamic_cast<StaffScoreElement*>(child))
            if (!staff->GetPartName().empty())
                names += "part=" + staff->GetPartName().utf8_string() + " ";
    });
    return names;
}

} // namespace

std::string DumpRoot()
{
    DocumentScoreElement* root = DocumentScoreElement::GetInstance();
    const MusicInformation* info = root->GetMusicInformation();
    // The labels stay even when a field is empty, so a missing title shows up as a difference.
    return "title=" + info->GetTitle().utf8_string() + " composer=" + info->GetComposer().utf8_string() +
        " poet=" + info->GetPoet().utf8_string() + " rights=" + info->GetCopyright().utf8_string() + " " +
        PartNames(root) + DumpScore(root);
}
