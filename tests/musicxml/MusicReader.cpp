/*
 * Turns MusicXML into short text tokens that can be compared as strings, with all times held as
 * exact fractions of a quarter note. ReadStaffMusic follows one voice of one staff, while
 * ReadScoreEvents lists the notes and rests of every part. Both pass their measures through
 * WalkMeasure, which keeps the clock and hands each note to a callback. The divisions value is
 * shared by reference along a part, so its measures must be walked in order. A file that cannot be
 * loaded ends in an early return with the error text set.
 */
#include "MusicReader.h"
#include "TestXmlNodes.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <numeric>

#include <wx/log.h>
#include <wx/xml/xml.h>

namespace {

// A length or a time in quarter notes.
struct Quarters {
    // The default is zero quarters, which is where a measure's clock and a voice's end start.
    long long num = 0;
    long long den = 1;
};

// Brings a fraction to one standard form, with the sign on top and in lowest terms: 6/4 becomes
// 3/2 and 0/8 becomes 0/1. ReadMeasure compares numerators and denominators directly and relies on
// this.
Quarters Make(long long num, long long den)
{
    if (den < 0) {
        num = -num;
        den = -den;
    }
    const long long g = std::gcd(num, den);
    return g > 1 ? Quarters{num / g, den / g} : Quarters{num, den};
}

Quarters Add(const Quarters& a, const Quarters& b)
{
    return Make(a.num * b.den + b.num * a.den, a.den * b.den);
}

Quarters Sub(const Quarters& a, const Quarters& b)
{
    return Make(a.num * b.den - b.num * a.den, a.den * b.den);
}

bool Less(const Quarters& a, const Quarters& b)
{
    // Cross-multiplying avoids rounding but is right only for positive denominators, which is why
    // Make moves the sign: 1/3 < 1/2 because 1 * 2 < 1 * 3.
    return a.num * b.den < b.num * a.den;
}

std::string Text(const Quarters& q)
{
    return q.den == 1 ? std::to_string(q.num) : std::to_string(q.num) + "/" + std::to_string(q.den);
}

// Written length of a note type in quarters, as a fraction (0 when unknown).
Quarters TypeLength(const std::string& type)
{
    static const std::map<std::string, Quarters> kTypes = {
        {"maxima", {32, 1}}, {"long", {16, 1}}, {"breve", {8, 1}},   {"whole", {4, 1}},  {"half", {2, 1}},
        {"quarter", {1, 1}}, {"eighth", {1, 2}}, {"16th", {1, 4}},    {"32nd", {1, 8}},   {"64th", {1, 16}},
        {"128th", {1, 32}},  {"256th", {1, 64}}, {"512th", {1, 128}}, {"1024th", {1, 256}}};
    const auto found = kTypes.find(type);
    return found == kTypes.end() ? Quarters{0, 1} : found->second;
}

// The length a note without `duration` is read with.
Quarters WrittenLength(const wxXmlNode* note)
{
    Quarters length = TypeLength(TextOf(Child(note, "type")));
    // Each dot adds half of what was added before it, so a half note with two dots is 2 + 1 + 1/2
    // = 7/2.
    Quarters part = length;
    for (const wxXmlNode* child = note->GetChildren(); child; child = child->GetNext())
        if (child->GetType() == wxXML_ELEMENT_NODE && child->GetName() == "dot") {
            part = Make(part.num, part.den * 2);
            length = Add(length, part);
        }
    if (const wxXmlNode* modification = Child(note, "time-modification")) {
        const long long actual = NumberOf(Child(modification, "actual-notes"), 1);
        const long long normal = NumberOf(Child(modification, "normal-notes"), 1);
        // Counts of zero or less are ignored, which also keeps the denominator from becoming zero.
        // A triplet eighth, 3 in the time of 2, is 1/2 * 2/3 = 1/3.
        if (actual > 0 && normal > 0)
            length = Make(length.num * normal, length.den * actual);
    }
    return length;
}

// Staves are compared as text, and an element that names none belongs to staff 1.
std::string StaffOf(const wxXmlNode* element)
{
    const std::string staff = TextOf(Child(element, "staff"));
    return staff.empty() ? "1" : staff;
}

std::string VoiceOf(const wxXmlNode* element)
{
    const std::string voice = TextOf(Child(element, "voice"));
    return voice.empty() ? "1" : voice;
}

// Gives the suffix that follows the octave: "1" and "1.0" both become "+1", "-1" stays "-1", and
// "0.5" becomes "+0.5" with its own spelling. Zero and text that is not a number give nothing, so
// a written natural reads like a missing alter.
std::string AlterText(const std::string& alter)
{
    if (alter.empty())
        return std::string();
    char* end = nullptr;
    const double value = std::strtod(alter.c_str(), &end);
    if (value == 0)
        return std::string();
    const long long whole = static_cast<long long>(value);
    if (static_cast<double>(whole) == value)
        return (whole > 0 ? "+" : "") + std::to_string(whole);
    return (value > 0 ? "+" : "") + alter;
}

// An F sharp in octave 5 reads "F5+1" and an unpitched note without a position "uB4". A capital R
// is kept for rests marked as filling the measure.
std::string PitchToken(const wxXmlNode* note)
{
    if (const wxXmlNode* pitch = Child(note, "pitch"))
        return TextOf(Child(pitch, "step")) + TextOf(Child(pitch, "octave"))
            + AlterText(TextOf(Child(pitch, "alter")));
    if (const wxXmlNode* unpitched = Child(note, "unpitched")) {
        // Without a display position: the middle line, as under a G clef.
        const std::string step = TextOf(Child(unpitched, "display-step"));
        const std::string octave = TextOf(Child(unpitched, "display-octave"));
        return "u" + (step.empty() ? "B" : step) + (octave.empty() ? "4" : octave);
    }
    const wxXmlNode* rest = Child(note, "rest");
    return rest && rest->GetAttribute("measure") == "yes" ? "R" : "r";
}

// Finds the scale for measures that come before the first divisions element. An attributes element
// without divisions is passed over, and a part with none at all counts in quarters.
long long FirstDivisions(const wxXmlNode* part)
{
    for (const wxXmlNode* measure = part->GetChildren(); measure; measure = measure->GetNext())
        for (const wxXmlNode* child = measure->GetChildren(); child; child = child->GetNext())
            if (child->GetType() == wxXML_ELEMENT_NODE && child->GetName() == "attributes")
                if (const wxXmlNode* divisions = Child(child, "divisions"))
                    return NumberOf(divisions, 1);
    return 1;
}

// Rests count here too, but grace notes do not. The search runs over the whole part, so a staff
// that is silent at first still finds its voice.
std::string FirstVoice(const wxXmlNode* part, const std::string& staff)
{
    for (const wxXmlNode* measure = part->GetChildren(); measure; measure = measure->GetNext())
        for (const wxXmlNode* note = measure->GetChildren(); note; note = note->GetNext())
            if (note->GetType() == wxXML_ELEMENT_NODE && note->GetName() == "note" && !Child(note, "grace")
                && StaffOf(note) == staff)
                return VoiceOf(note);
    return "1";
}

struct Token {
    std::string text;
    // Set for a rest written without a type; ReadMeasure uses it to recognise a rest that stands
    // for the whole measure.
    bool typelessRest = false;
};

// Walks a measure's notes in time: calls fn(note, start, length, chord)
// for every note that is not a grace note and has a pitch, unpitched or
// rest, following divisions, backup and forward.
template <class Fn>
void WalkMeasure(const wxXmlNode* measure, long long& divisions, Fn&& fn)
{
    Quarters time;
    // Chord notes come after the note they sound with, when the clock has already moved on, so
    // that note's start has to be remembered.
    Quarters lastStart;
    for (const wxXmlNode* child = measure->GetChildren(); child; child = child->GetNext()) {
        if (child->GetType() != wxXML_ELEMENT_NODE)
            continue;
        const std::string name = child->GetName().utf8_string();
        if (name == "attributes") {
            if (const wxXmlNode* value = Child(child, "divisions"))
                divisions = NumberOf(value, divisions);
        } else if (name == "backup" || name == "forward") {
            // With 2 divisions, a backup of 8 moves the clock back 4 quarters, which lets a second
            // voice start again at the beginning of the measure.
            const Quarters length = Make(NumberOf(Child(child, "duration"), 0), divisions);
            time = name == "backup" ? Sub(time, length) : Add(time, length);
        } else if (name == "note" && !Child(child, "grace")
                   && (Child(child, "pitch") || Child(child, "unpitched") || Child(child, "rest"))) {
            const bool chord = Child(child, "chord") != nullptr;
            const wxXmlNode* duration = Child(child, "duration");
            // Durations are counted in the divisions in force at this point; the written type is
            // used only when no duration is given.
            const Quarters length = duration ? Make(NumberOf(duration, 0), divisions) : WrittenLength(child);
            const Quarters start = chord ? lastStart : time;
            if (!chord) {
                lastStart = time;
                time = Add(time, length);
            }
            fn(child, start, length, chord);
        }
    }
}

// Lists the beams by level, such as "1=begin,2=begin"; a beam without a number is level 1. The
// dash keeps a place for a note that has no beam.
std::string BeamsOf(const wxXmlNode* note)
{
    std::string beams;
    for (const wxXmlNode* child = note->GetChildren(); child; child = child->GetNext())
        if (child->GetType() == wxXML_ELEMENT_NODE && child->GetName() == "beam")
            beams += (beams.empty() ? "" : ",") + child->GetAttribute("number", "1").utf8_string() + "=" +
                     child->GetNodeContent().Strip(wxString::both).utf8_string();
    return beams.empty() ? "-" : beams;
}

std::string ReadMeasure(const wxXmlNode* measure, const std::string& staff, const std::string& voice,
                        long long& divisions, int& notes, std::string& beams)
{
    std::vector<Token> tokens;
    Quarters voiceEnd;
    WalkMeasure(measure, divisions, [&](const wxXmlNode* child, const Quarters& start, const Quarters& length, bool chord) {
        const wxXmlNode* duration = Child(child, "duration");
        // Notes of other staves and voices are dropped here and not earlier, because WalkMeasure
        // still has to count their time.
        if (StaffOf(child) != staff || VoiceOf(child) != voice)
            return;
        // The voice jumped ahead, so the gap is written as a rest: a first note at quarter 1 is
        // preceded by "r:1". Such a rest is not added to the note count or the beams, and a gap
        // after the last note is not written.
        if (!chord && Less(voiceEnd, start))
            tokens.push_back({"r:" + Text(Sub(start, voiceEnd))});
        Token token;
        token.text = (chord ? "+" : "") + PitchToken(child) + ":" + Text(length);
        // A duration that disagrees with the type, dots and time
        // modification written beside it (a measure rest's type says
        // nothing about its length).
        const wxXmlNode* rest = Child(child, "rest");
        if (duration && Child(child, "type") && !(rest && rest->GetAttribute("measure") == "yes")) {
            // With 2 divisions, a plain quarter of duration 3 lasts 3/2 against a written 1 and
            // gets the mark.
            const Quarters written = WrittenLength(child);
            if (written.num != length.num || written.den != length.den)
                token.text += "!";
        }
        token.typelessRest = Child(child, "rest") && !Child(child, "type");
        tokens.push_back(token);
        const std::string marks = BeamsOf(child);
        // A rest appears among the beams only if it carries one, while an unbeamed note always
        // adds its dash.
        if (!Child(child, "rest") || marks != "-")
            beams += (beams.empty() ? "" : " ") + marks;
        ++notes;
        // The end only moves forward, so a note that overlaps an earlier, longer one does not open
        // a false gap.
        if (!chord && Less(voiceEnd, Add(start, length)))
            voiceEnd = Add(start, length);
    });
    // A single rest without a type is taken as a measure rest even when it is not marked as one,
    // so "r:4" and "R:4" read alike. Filler rests never have the flag set.
    if (tokens.size() == 1 && tokens[0].typelessRest && tokens[0].text[0] == 'r')
        tokens[0].text[0] = 'R';
    std::string line;
    for (const Token& token : tokens)
        line += (line.empty() ? "" : " ") + token.text;
    return line;
}

} // namespace

ReadMusic ReadStaffMusic(const std::string& path, unsigned part, unsigned staff)
{
    ReadMusic music;
    wxXmlDocument document;
    {
        // Silences wxWidgets' log messages while loading; the caller learns of a failure from the
        // error text instead.
        wxLogNull quiet;
        if (!document.Load(path) || !document.GetRoot()) {
            music.error = "cannot load " + path;
            return music;
        }
    }
    const wxXmlNode* chosen = nullptr;
    unsigned index = 0;
    // The index goes up only on part elements, because the earlier conditions stop the evaluation
    // first. Parts count from 1.
    for (const wxXmlNode* child = document.GetRoot()->GetChildren(); child; child = child->GetNext())
        if (child->GetType() == wxXML_ELEMENT_NODE && child->GetName() == "part" && ++index == part)
            chosen = child;
    if (!chosen) {
        music.error = "no part " + std::to_string(part);
        return music;
    }
    const std::string staffText = std::to_string(staff);
    music.loaded = true;
    // The voice is chosen once for the whole part, so every measure is read in the same one; a
    // measure where it is silent gives an empty line.
    music.voice = FirstVoice(chosen, staffText);
    long long divisions = FirstDivisions(chosen);
    for (const wxXmlNode* measure = chosen->GetChildren(); measure; measure = measure->GetNext())
        if (measure->GetType() == wxXML_ELEMENT_NODE && measure->GetName() == "measure") {
            std::string beams;
            music.measures.push_back(ReadMeasure(measure, staffText, music.voice, divisions, music.notes, beams));
            music.beams.push_back(beams);
        }
    return music;
}

ScoreEvents ReadScoreEvents(const std::string& path)
{
    ScoreEvents events;
    wxXmlDocument document;
    {
        wxLogNull quiet;
        if (!document.Load(path) || !document.GetRoot()) {
            events.error = "cannot load " + path;
            return events;
        }
    }
    events.loaded = true;
    unsigned partNumber = 0;
    for (const wxXmlNode* part = document.GetRoot()->GetChildren(); part; part = part->GetNext()) {
        if (part->GetType() != wxXML_ELEMENT_NODE || part->GetName() != "part")
            continue;
        // Starts each entry, so that a quarter C4 at the beginning of the first part reads "P1 S1
        // V1 @0 C4:1".
        const std::string prefix = "P" + std::to_string(++partNumber) + " S";
        long long divisions = FirstDivisions(part);
        size_t index = 0;
        for (const wxXmlNode* measure = part->GetChildren(); measure; measure = measure->GetNext()) {
            if (measure->GetType() != wxXML_ELEMENT_NODE || measure->GetName() != "measure")
                continue;
            // Measures are matched across parts by position, not by number; a part longer than
            // those before it extends the list.
            if (events.measures.size() <= index)
                events.measures.resize(index + 1);
            // Taken after the resize, which may move the elements; the callback adds to this list
            // only.
            std::vector<std::string>& list = events.measures[index++];
            WalkMeasure(measure, divisions, [&](const wxXmlNode* child, const Quarters& start, const Quarters& length, bool) {
                std::string token = PitchToken(child);
                if (token == "R")
                    token = "r"; // how a rest fills its measure is the writer's choice
                list.push_back(prefix + StaffOf(child) + " V" + VoiceOf(child) + " @" + Text(start) + " "
                               + token + ":" + Text(length));
                ++events.events;
            });
        }
    }
    // Makes the result independent of the order of parts and voices in the file. The order is that
    // of text, not time: "@10" comes before "@2".
    for (auto& list : events.measures)
        std::sort(list.begin(), list.end());
    return events;
}
