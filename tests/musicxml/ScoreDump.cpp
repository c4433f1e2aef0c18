/*
 * Turns a score, or any part of one, into a single line of text that tests can compare as a
 * string. A visitor walks the elements in order and appends a word for each to one output string,
 * with brackets around the contents of chords and tuplets. Ties and accidentals are not words of
 * their own: they are gathered in a separate buffer while a note's or rest's children are visited,
 * then attached to its word. Dots are counted along with the length.
 */
#include "ScoreDump.h"

#include "model/ChordScoreElement.h"
#include "model/ClefScoreElement.h"
#include "model/DocumentScoreElement.h"
#include "model/DotScoreElement.h"
#include "model/KeyScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/MeterScoreElement.h"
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

// Indexed by the clef's sign code, so the order must follow those codes; a code outside the list
// is dumped as "?".
const char* const kSigns[] = {"G", "F", "C", "percussion", "TAB", "none"};

class Dumper : public ScoreElementVisitor {
public:
    std::string out;

    void VisitDocument(DocumentScoreElement* e) override { Children(e, "", ""); }
    void VisitStaff(StaffScoreElement* e) override
    {
        Word("staff/" + std::to_string(e->GetDivisions()));
        Children(e, "", "");
    }
    void VisitMeasure(MeasureScoreElement* e) override
    {
        // The bar sign stands before the measure's contents, and only barline code 1 gets the
        // star.
        Word(e->GetBarline() == 1 ? "|*" : "|");
        Children(e, "", "");
    }
    void VisitChord(ChordScoreElement* e) override { Children(e, "(", ")"); }
    void VisitTuplet(TupletScoreElement* e) override { Children(e, "3{", "}"); }
    void VisitKey(KeyScoreElement* e) override { Word("key:" + std::to_string(e->GetFifths())); }
    void VisitMeter(MeterScoreElement* e) override
    {
        Word("time:" + std::to_string(e->GetBeats()) + "/" + std::to_string(e->GetBeatType()));
    }
    void VisitClef(ClefScoreElement* e) override
    {
        const int sign = e->GetSign();
        Word(std::string("clef:") + (sign >= 0 && sign < 6 ? kSigns[sign] : "?") + std::to_string(e->GetLine()));
    }
    void VisitNote(NoteScoreElement* e) override
    {
        std::string word = e->IsUnpitched() ? "u" : "";
        word += e->GetStep();
        word += std::to_string(e->GetOctave());
        // Only a raised note needs the sign added, as to_string already writes the minus: 2 gives
        // "+2", -1 gives "-1", and 0 adds nothing.
        if (e->GetAlter() > 0)
            word += "+";
        if (e->GetAlter() != 0)
            word += std::to_string(e->GetAlter());
        Word(word + Timing(e) + (e->GetStem() == 2 ? "^" : e->GetStem() == 1 ? "v" : "") + Marks(e));
    }
    void VisitRest(RestScoreElement* e) override { Word("r" + Timing(e) + Marks(e)); }
    void VisitNoteAccident(NoteAccidentScoreElement* e) override { m_marks += "[" + std::to_string(e->GetAccident()) + "]"; }
    // A tie's start is "~" when it curves over and "_" when under; its end is "!".
    void VisitTie(TieScoreElement* e) override { m_marks += e->IsStart() ? (e->IsOver() ? "~" : "_") : "!"; }
    // Left empty because Timing() already writes the dots; a mark here would show them twice.
    void VisitDot(DotScoreElement*) override {}

private:
    void Word(const std::string& word)
    {
        // No blank at the very start or right after an opening bracket, so a chord reads "(C5..."
        // and not "( C5...".
        if (!out.empty() && out.back() != '(' && out.back() != '{')
            out += ' ';
        out += word;
    }
    void Children(ScoreElement* e, const char* open, const char* close)
    {
        if (*open)
            Word(open);
        VisitChildrenForward(e, *this);
        out += close;
    }
    static std::string Timing(TimeSpanningScoreElement* e)
    {
        const int type = e->GetType();
        // Types 0 to 6 become the note's fraction by halving 64: type 4 gives 64 >> 4 = 4, a
        // quarter. Others keep their raw code, so a breve (7) is "?7".
        std::string text = ":" + (type >= 0 && type <= 6 ? std::to_string(64 >> type) : "?" + std::to_string(type));
        text += "/" + std::to_string(e->GetDuration());
        for (int i = 0; i < e->GetChildCount(); ++i)
            if (dynamic_cast<DotScoreElement*>(e->GetChild(i)))
                text += ".";
        return text;
    }
    std::string Marks(ScoreElement* e)
    {
        // The buffer is shared by all notes and rests, so it must be emptied first or the previous
        // one's marks would be repeated.
        m_marks.clear();
        VisitChildrenForward(e, *this);
        return m_marks;
    }

    std::string m_marks;
};

} // namespace

std::string DumpScore(ScoreElement* element)
{
    Dumper dumper;
    element->Accept(dumper);
    return dumper.out;
}

std::string DumpRoot()
{
    DocumentScoreElement* root = DocumentScoreElement::GetInstance();
    const MusicInformation* info = root->GetMusicInformation();
    return "title=" + info->GetTitle().utf8_string() + " composer=" + info->GetComposer().utf8_string() +
        " poet=" + info->GetPoet().utf8_string() + " rights=" + info->GetCopyright().utf8_string() + " " +
        DumpScore(root);
}
