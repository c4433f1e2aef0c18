// Edit › Chord symbol and Edit › Lyric: type the words of the selected
// note, as one step. A chord symbol that cannot be read is refused with a
// message that says how one is written; an empty text takes the words
// away.
#include <wx/textdlg.h>

#include "app/LanguageManager.h"
#include "app/MessageBox.h"
#include "edit/ScoreHistory.h"
#include "edit/WordEdits.h"
#include "model/DocumentScoreElement.h"
#include "model/NoteScoreElement.h"
#include "ui/CommandIds.h"
#include "ui/OrvaneFrame.h"

namespace {

const wxString kGroup = L"WordEdits";

// The verse the lyric tool writes.
const wxString kFirstVerse = L"1";

} // namespace

void OrvaneFrame::OnWords(wxCommandEvent& event)
{
    DocumentScoreElement* score = DocumentScoreElement::GetInstance();
    const bool chord = event.GetId() == CommandId::ChordSymbol;
    if (chord ? !FirstSelectedEvent(score) : !SelectedLyricNote(score)) {
        ShowMessageBox(CatalogueText(kGroup, chord ? "NoEvent" : "NoNote"), CatalogueText(kGroup, "Title"),
                       wxOK | wxICON_INFORMATION, this);
        return;
    }
    wxString current;
    if (chord) {
        if (const ChordSymbol* symbol = ChordSymbolAtSelection(score))
            current = symbol->ShownText();
    } else {
        for (const Lyric& lyric : SelectedLyricNote(score)->GetLyrics())
            if (lyric.number == kFirstVerse && lyric.name.empty())
                current = lyric.ShownText() + (lyric.WantsHyphen() ? L"-" : L"");
    }
    wxTextEntryDialog dialog(this, CatalogueText(kGroup, chord ? "ChordPrompt" : "LyricPrompt"),
                             CatalogueText(kGroup, "Title"), current);
    if (dialog.ShowModal() != wxID_OK)
        return;
    const wxString typed = wxString(dialog.GetValue()).Trim(true).Trim(false);
    if (!chord) {
        RunStep(CatalogueText("Steps", "Lyric"), [score, typed] { WriteLyricAtSelection(score, kFirstVerse, typed); });
        return;
    }
    if (typed.empty()) {
        RunStep(CatalogueText("Steps", "ChordSymbol"), [score] { EraseChordSymbolAtSelection(score); });
        return;
    }
    ChordSymbol symbol;
    if (!ParseChordSymbol(typed, symbol)) {
        wxString message = CatalogueText(kGroup, "NotAChordSymbol");
        message.Replace("%1", typed.Left(40));
        ShowMessageBox(message, CatalogueText(kGroup, "Title"), wxOK | wxICON_WARNING, this);
        return;
    }
    RunStep(CatalogueText("Steps", "ChordSymbol"), [score, symbol] { WriteChordSymbolAtSelection(score, symbol); });
}
