/*
 * Turns a score file into lines of text that can be compared. ReadFileWords walks the parts, their
 * measures and each measure's children in file order, keeping a clock in divisions that backup,
 * forward and note durations move. At a lyric or harmony it joins the place, with the onset
 * written by Quarters, to the content written by Lyric or Harmony. The clock restarts in each
 * measure, while the divisions last until the part states new ones.
 */
#include "WordsReader.h"
#include "TestXmlNodes.h"

#include <algorithm>
#include <map>
#include <numeric>

#include <wx/log.h>
#include <wx/xml/xml.h>

namespace {

std::string Utf8(const wxString& text)
{
    return text.utf8_string();
}

// Reduces the fraction so that files with different divisions give the same text: 2 of 4 and 1 of
// 2 both read "1/2", 6 of 4 reads "3/2", and 0 of 4 reads "0". A negative time keeps its sign in
// the numerator.
std::string Quarters(long long time, long long divisions)
{
    const long long g = std::gcd(time, divisions);
    const long long num = time / (g ? g : 1);
    const long long den = divisions / (g ? g : 1);
    return den == 1 ? std::to_string(num) : std::to_string(num) + "/" + std::to_string(den);
}

std::string Lyric(const wxXmlNode* lyric)
{
    // A missing number reads as 1, so leaving it out and writing it compare equal.
    std::string line = "lyric " + Utf8(lyric->GetAttribute("number", "1"));
    if (lyric->HasAttribute("name"))
        line += " [" + Utf8(lyric->GetAttribute("name")) + "]";
    // Holds the last syllabic until the next text uses it, then falls back to "-", which marks a
    // text with none of its own, such as a second one after an elision.
    std::string syllabic = "-";
    for (const wxXmlNode* c = lyric->GetChildren(); c; c = c->GetNext()) {
        if (c->GetType() != wxXML_ELEMENT_NODE)
            continue;
        if (c->GetName() == "syllabic")
            syllabic = TextOf(c);
        else if (c->GetName() == "text") {
            line += " " + syllabic + ":" + Utf8(c->GetNodeContent());
            syllabic = "-";
        } else if (c->GetName() == "elision")
            line += " ~" + Utf8(c->GetNodeContent());
        else if (c->GetName() == "extend")
            line += " extend=" + Utf8(c->GetAttribute("type", "plain"));
    }
    return line;
}

std::string Harmony(const wxXmlNode* harmony)
{
    std::string line = "harmony";
    if (const wxXmlNode* root = Child(harmony, "root"))
        line += " " + TextOf(Child(root, "root-step")) + TextOf(Child(root, "root-alter"));
    if (const wxXmlNode* kind = Child(harmony, "kind")) {
        line += " " + TextOf(kind);
        if (kind->HasAttribute("text"))
            line += " text=" + Utf8(kind->GetAttribute("text"));
    }
    if (const wxXmlNode* bass = Child(harmony, "bass"))
        line += " bass=" + TextOf(Child(bass, "bass-step")) + TextOf(Child(bass, "bass-alter"));
    // Degrees stay in file order, so the same degrees written in another order give a different
    // line.
    for (const wxXmlNode* c = harmony->GetChildren(); c; c = c->GetNext())
        if (c->GetType() == wxXML_ELEMENT_NODE && c->GetName() == "degree")
            line += " deg=" + TextOf(Child(c, "degree-value")) + "/" + TextOf(Child(c, "degree-alter")) + "/" +
                    TextOf(Child(c, "degree-type"));
    // Only "below" is written: "above" and no placement compare equal.
    if (harmony->GetAttribute("placement") == "below")
        line += " below";
    return line;
}

} // namespace

ReadWords ReadFileWords(const std::string& path)
{
    ReadWords words;
    wxLogNull quiet;
    wxXmlDocument document;
    if (!document.Load(wxString::FromUTF8(path)) || !document.GetRoot())
        return words;
    words.loaded = true;
    int partIndex = 0;
    for (const wxXmlNode* part = document.GetRoot()->GetChildren(); part; part = part->GetNext()) {
        if (part->GetType() != wxXML_ELEMENT_NODE || part->GetName() != "part")
            continue;
        // Numbered by position, not by id, so an export that renames its parts still matches.
        const std::string partName = "P" + std::to_string(++partIndex);
        long long divisions = 1;
        int measureIndex = 0;
        for (const wxXmlNode* measure = part->GetChildren(); measure; measure = measure->GetNext()) {
            if (measure->GetType() != wxXML_ELEMENT_NODE || measure->GetName() != "measure")
                continue;
            const std::string where = partName + " M" + std::to_string(++measureIndex);
            long long time = 0;
            long long lastStart = 0;
            for (const wxXmlNode* e = measure->GetChildren(); e; e = e->GetNext()) {
                if (e->GetType() != wxXML_ELEMENT_NODE)
                    continue;
                const wxString name = e->GetName();
                // At least 1, since Quarters divides by it.
                if (name == "attributes" && Child(e, "divisions"))
                    divisions = std::max(1LL, NumberOf(Child(e, "divisions")));
                else if (name == "backup")
                    time = std::max(0LL, time - NumberOf(Child(e, "duration")));
                else if (name == "forward")
                    time += NumberOf(Child(e, "duration"));
                else if (name == "harmony")
                    words.harmonies.push_back(where + " @" +
                                              Quarters(time + NumberOf(Child(e, "offset")), divisions) + " " +
                                              Harmony(e));
                else if (name == "note") {
                    // Skipped before the clock moves; lyrics on grace notes are therefore not
                    // listed.
                    if (Child(e, "grace"))
                        continue;
                    const bool chord = Child(e, "chord") != nullptr;
                    // The clock has already passed the chord's first note, so later members take
                    // its start: after a note of 4 at time 0, a chord member starts at 0 and the
                    // clock stays at 4.
                    const long long start = chord ? lastStart : time;
                    if (!chord) {
                        lastStart = time;
                        time += NumberOf(Child(e, "duration"));
                    }
                    std::string pitch = "r";
                    if (const wxXmlNode* p = Child(e, "pitch"))
                        pitch = TextOf(Child(p, "step")) + TextOf(Child(p, "octave"));
                    for (const wxXmlNode* c = e->GetChildren(); c; c = c->GetNext())
                        if (c->GetType() == wxXML_ELEMENT_NODE && c->GetName() == "lyric")
                            words.lyrics.push_back(where + " @" + Quarters(start, divisions) + " " + pitch + " " +
                                                   Lyric(c));
                }
            }
        }
    }
    // Plain text order, so M10 comes before M2; it only has to be the same for both files.
    std::sort(words.lyrics.begin(), words.lyrics.end());
    std::sort(words.harmonies.begin(), words.harmonies.end());
    return words;
}
