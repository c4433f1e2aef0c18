/*
 * Maps group symbols and group barlines to their MusicXML texts and back. The symbols go through
 * one table in both directions, the barlines through plain comparisons. Returned pointers and
 * references lead to static strings, which the caller must not free.
 */
#include "musicxml/PartValues.h"

namespace {

struct SymbolName {
    GroupSymbol symbol;
    wxString text;
};

// The None entry ends the table for both loops that walk it, so it must stay last: an entry after
// it would never be found. The loops stop before comparing it, which is why None has no text.
const SymbolName* SymbolNames()
{
    static const SymbolName names[] = {{GroupSymbol::Brace, "brace"},
                                       {GroupSymbol::Bracket, "bracket"},
                                       {GroupSymbol::Line, "line"},
                                       {GroupSymbol::Square, "square"},
                                       {GroupSymbol::None, wxString()}};
    return names;
}

} // namespace

GroupSymbol GroupSymbolFromText(const wxString& text)
{
    for (const SymbolName* name = SymbolNames(); name->symbol != GroupSymbol::None; ++name)
        if (name->text == text)
            return name->symbol;
    return GroupSymbol::None;
}

const wxString* GroupSymbolText(GroupSymbol symbol)
{
    for (const SymbolName* name = SymbolNames(); name->symbol != GroupSymbol::None; ++name)
        if (name->symbol == symbol)
            return &name->text;
    return nullptr;
}

GroupBarline GroupBarlineFromText(const wxString& text)
{
    if (text == "no")
        return GroupBarline::No;
    if (text == "Mensurstrich")
        return GroupBarline::Mensurstrich;
    return GroupBarline::Yes;
}

const wxString& GroupBarlineText(GroupBarline barline)
{
    static const wxString yes("yes"), no("no"), mensurstrich("Mensurstrich");
    switch (barline) {
    case GroupBarline::No: return no;
    case GroupBarline::Mensurstrich: return mensurstrich;
    // Yes shares the final return, which also answers for a value outside the enumeration.
    case GroupBarline::Yes: break;
    }
    return yes;
}
