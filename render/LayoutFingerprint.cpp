/*
 * Turns a score tree into a flat run of 64-bit words, so that two states of it can be compared
 * word by word. Append walks the tree from the top down: it writes an element's address, lets
 * Accept call the Visit method of the element's class for that class's own values, then adds the
 * boxes and the child count before it goes on to the children. All methods push onto one vector
 * that the caller owns, so the order of the pushes is part of the result. The Visit methods leave
 * the children to Append.
 */
#include "render/LayoutFingerprint.h"

#include <functional>
#include <string_view>

#include "model/Appearance.h"
#include "model/ChordScoreElement.h"
#include "model/ClefScoreElement.h"
#include "model/DocumentScoreElement.h"
#include "model/DotScoreElement.h"
#include "model/KeyScoreElement.h"
#include "model/MarkAppearance.h"
#include "model/MeasureScoreElement.h"
#include "model/MeterScoreElement.h"
#include "model/NoteAccidentScoreElement.h"
#include "model/NoteScoreElement.h"
#include "model/RestScoreElement.h"
#include "model/StaffScoreElement.h"
#include "model/TieScoreElement.h"
#include "model/TupletScoreElement.h"

namespace {

// The first word of each class's own values.
enum Kind : std::int64_t {
    // Lies outside the class numbers, which run from 1 for kStaff to 13 for kDocument.
    kNull = 0x6e756c6c,
    kStaff = 1,
    kTuplet,
    kTie,
    kRest,
    kNote,
    kNoteAccident,
    kDot,
    kChord,
    kMeter,
    kMeasure,
    kKey,
    kClef,
    kDocument
};

// The pointer is only a number to compare here and is not followed, so null needs no special case.
std::int64_t Address(const void* pointer)
{
    return static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(pointer));
}

// A text of any length becomes one word. std::hash promises equal results only within one run of
// the program, so words from different runs cannot be compared.
std::int64_t TextWord(const wxString& text)
{
    return static_cast<std::int64_t>(std::hash<std::wstring_view>()(std::wstring_view(text.wc_str(), text.length())));
}

} // namespace

void LayoutFingerprint::AddPair(int high, int low)
{
    // Both halves pass through uint32_t first; otherwise a negative low value would be
    // sign-extended over the high half. AddPair(1, -1) gives 0x00000001FFFFFFFF.
    m_words.push_back((static_cast<std::uint64_t>(static_cast<std::uint32_t>(high)) << 32) |
                      static_cast<std::uint32_t>(low));
}

void LayoutFingerprint::Append(const ScoreElement* element)
{
    if (!element) {
        // A null child still takes a place in the run, so a missing element and a shorter list of
        // children give different words.
        Add(kNull);
        return;
    }
    // The layout reads the tree (and writes only boxes), never through
    // this walk: the cast only lets the element name its class.
    auto* e = const_cast<ScoreElement*>(element);
    Add(Address(e));
    // Double dispatch: the Visit method called from here pushes the class word and the values
    // between the address and the box.
    e->Accept(*this);
    // The appearance is used unchecked, so an element in the tree must have one. Because the
    // layout writes these boxes, a fingerprint to be compared later has to be taken after the
    // layout has finished.
    const wxRect& box = e->GetAppearance()->GetRect();
    AddPair(box.x, box.y);
    AddPair(box.width, box.height);
    // The boxes its marks were drawn in are written by the layout too.
    if (const MarkAppearance* marks = e->GetAppearance()->GetMarks()) {
        // The number of boxes goes first, so that the boxes of marks cannot run unnoticed into the
        // child count that follows.
        Add(static_cast<std::int64_t>(marks->Boxes().size()));
        for (const MarkBox& mark : marks->Boxes()) {
            AddPair(static_cast<int>(mark.ref.group), mark.ref.index);
            AddPair(mark.box.x, mark.box.y);
            AddPair(mark.box.width, mark.box.height);
        }
    }
    // The count marks where the children end. Without it, moving the last child up to become its
    // parent's next sibling could leave the same sequence of elements.
    const int count = e->GetChildCount();
    Add(count);
    for (int i = 0; i < count; ++i)
        Append(e->GetChild(i));
}

void LayoutFingerprint::VisitStaff(StaffScoreElement* e)
{
    Add(kStaff);
    Add(e->GetDivisions());
    // Of the part, just the name is taken here; the abbreviation, the groups and the rest come
    // from AppendPart, which a caller must ask for separately.
    Add(TextWord(e->GetPartName()));
}

void LayoutFingerprint::AppendPart(const StaffScoreElement* staff)
{
    // No address, class word or box is written here, so this run depends on the part's values
    // alone and not on which staff carries them.
    const PartInfo& part = staff->GetPartInfo();
    Add(TextWord(part.id));
    Add(TextWord(part.name));
    Add(TextWord(part.abbreviation));
    AddPair(part.staffNumber, part.staffCount);
    Add(static_cast<int>(part.partSymbol));
    Add(static_cast<std::int64_t>(part.groups.size()));
    for (const PartGroup& group : part.groups) {
        // Symbol and barline share the low half: symbol 2 with barline 1 gives 33. Barline values
        // must stay below 16, or different pairs could give the same number.
        AddPair(group.id, static_cast<int>(group.symbol) * 16 + static_cast<int>(group.barline));
        Add(TextWord(group.name));
        Add(TextWord(group.abbreviation));
    }
}

void LayoutFingerprint::VisitTuplet(TupletScoreElement* e)
{
    Add(kTuplet);
    AddPair(e->GetActual(), e->GetNormal());
    AddPair(e->GetBracket(), e->GetShowNumber());
    Add(e->GetVoice());
}

void LayoutFingerprint::VisitTie(TieScoreElement* e)
{
    Add(kTie);
    AddPair(e->IsOver(), e->IsStart());
    // The partner is named by its address and not walked: following it would lead out of this
    // subtree, and from there back again if the partners point at each other.
    Add(Address(e->GetPartner()));
}

void LayoutFingerprint::VisitRest(RestScoreElement* e)
{
    Add(kRest);
    Add(e->GetType());
    AddPair(e->GetWrittenType(), e->IsMeasureRest());
    // Voices place rests and cut stems where they sound together.
    Add(e->GetVoice());
    AddPair(e->IsSpacer(), e->IsPrinted());
    Add(static_cast<std::int64_t>(e->GetBeams().Packed()));
    // The marks come in as one hash of their values; the places where they were drawn are added by
    // Append.
    Add(static_cast<std::int64_t>(e->GetMarks().Hash()));
    AddPair(e->GetGrace().grace, e->GetGrace().slash);
}

void LayoutFingerprint::VisitNote(NoteScoreElement* e)
{
    Add(kNote);
    Add(e->GetType());
    AddPair(e->GetWrittenType(), e->GetStep());
    AddPair(e->GetOctave(), e->GetAlter());
    AddPair(e->GetStem(), e->IsUnpitched());
    Add(e->GetVoice());
    AddPair(e->GetNotehead(), e->GetHeadFill());
    Add(e->IsPrinted());
    Add(static_cast<std::int64_t>(e->GetBeams().Packed()));
    Add(static_cast<std::int64_t>(e->GetMarks().Hash()));
    // Whether it takes its time from the note before places it after that.
    AddPair(e->GetGrace().grace, e->GetGrace().slash + 2 * !e->GetGrace().stealPrevious.empty());
    AppendLyrics(e->GetLyrics());
}

void LayoutFingerprint::VisitNoteAccident(NoteAccidentScoreElement* e)
{
    Add(kNoteAccident);
    Add(e->GetAccident());
}

// A dot has no values of its own to add; its address and its box, written by Append, tell it from
// other dots.
void LayoutFingerprint::VisitDot(DotScoreElement*) { Add(kDot); }

void LayoutFingerprint::VisitChord(ChordScoreElement* e)
{
    Add(kChord);
    Add(e->GetVoice());
}

void LayoutFingerprint::VisitMeter(MeterScoreElement* e)
{
    Add(kMeter);
    AddPair(e->GetBeats(), e->GetBeatType());
    Add(e->GetSymbol());
    // Additive parts: one word per character, so "3+2" and "2+3" differ.
    for (const char c : e->GetBeatParts())
        Add(c);
}

void LayoutFingerprint::VisitMeasure(MeasureScoreElement* e)
{
    Add(kMeasure);
    AddPair(e->GetBarline(), e->IsImplicit());
    Add(TextWord(e->GetNumber()));
    // The fixed order, left then right, keeps a repeat at the start of a measure distinct from the
    // same repeat at its end.
    for (const MeasureSide* side : {&e->GetLeft(), &e->GetRight()}) {
        AddPair(side->given, side->style);
        AddPair(side->repeat, side->repeatTimes);
        Add(side->ending);
        Add(TextWord(side->endingNumber));
    }
    AppendChordSymbols(e->GetChordSymbols());
    Add(e->GetMultipleRest());
}

void LayoutFingerprint::VisitKey(KeyScoreElement* e)
{
    Add(kKey);
    Add(e->GetFifths());
    Add(TextWord(e->GetMode()));
}

void LayoutFingerprint::VisitClef(ClefScoreElement* e)
{
    Add(kClef);
    AddPair(e->GetSign(), e->GetLine());
    Add(e->GetOctaveChange());
}

void LayoutFingerprint::VisitDocument(DocumentScoreElement*) { Add(kDocument); }
