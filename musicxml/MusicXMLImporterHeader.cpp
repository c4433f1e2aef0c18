// Reading the title block and the part names: `work`, `movement-title`,
// `identification`, `credit` and `part-list`.

#include <algorithm>

#include "musicxml/MusicXMLCommon.h"
#include "musicxml/MusicXMLImporter.h"
#include "musicxml/PartValues.h"
#include "musicxml/MusicXMLValues.h"
#include "musicxml/WordsVocabulary.h"
#include "app/XmlText.h"

namespace {

// A title block text as one line: line breaks (a credit often holds the
// title and the subtitle) become spaces, and blanks at the ends go.
wxString OneLine(const wxString& text)
{
    wxString line = text;
    // The pair goes first: "\r\n" becomes one space here, where replacing the single characters
    // first would leave two.
    line.Replace("\r\n", " ");
    line.Replace("\n", " ");
    line.Replace("\r", " ");
    return line.Trim(true).Trim(false);
}

// A font size in points: a number, or one of the CSS size names.
double FontSizeOf(const wxString& text)
{
    static const struct {
        const char* name;
        double points;
    } kNames[] = {{"xx-small", 6},  {"x-small", 8}, {"small", 10},   {"medium", 12},
                  {"large", 14},    {"x-large", 18}, {"xx-large", 24}};
    // A number is tried before the names, and ToCDouble expects a point as the decimal sign
    // whatever the user's locale, so "12.5" reads the same everywhere.
    double size = 0;
    if (text.ToCDouble(&size))
        return size;
    for (const auto& name : kNames)
        if (text == name.name)
            return name.points;
    // A missing or unknown size counts as 0, so ReadCredit lets a later credit of any positive
    // size take the lead from it.
    return 0;
}

// A line that states a copyright ("© 2020 ...", "Copyright ...").
bool LooksLikeCopyright(const wxString& text)
{
    const wxString lower = text.Lower();
    return text.StartsWith(L"\u00A9") || lower.StartsWith(L"(c)") || lower.Contains(L"copyright");
}

} // namespace

void MusicXMLImporter::ReadWork(const XmlNode* work)
{
    // When several titles are given, the last one stays. An empty one does no harm later, as
    // FinishTitles passes over empty sources.
    for (const XmlNode* child = work->GetChildren(); child; child = child->GetNext())
        if (CodeOf(child) == MXL_WORK_TITLE)
            m_walk.titles.work = OneLine(ElementText(child));
}

void MusicXMLImporter::ReadIdentification(const XmlNode* identification)
{
    for (const XmlNode* child = identification->GetChildren(); child; child = child->GetNext()) {
        switch (CodeOf(child)) {
        case MXL_CREATOR: {
            const wxString type = AttributeText(child, MusicXMLAttr::Type, wxString());
            if (type == MusicXMLAttr::Composer)
                m_walk.information.SetComposer(ElementText(child));
            else if (type == MusicXMLAttr::Poet)
                m_walk.titles.poet = ElementText(child);
            else if (type == MusicXMLAttr::Lyricist)
                m_walk.titles.lyricist = ElementText(child);
            break;
        }
        case MXL_RIGHTS: m_walk.information.SetCopyright(ElementText(child)); break;
        case MXL_MISCELLANEOUS:
            for (const XmlNode* field = child->GetChildren(); field; field = field->GetNext()) {
                if (CodeOf(field) != MXL_MISCELLANEOUS_FIELD)
                    continue;
                const wxString name = AttributeText(field, MusicXMLAttr::Name, wxString());
                if (name == MusicXMLAttr::OtherInformation)
                    m_walk.information.SetOtherInformation(ElementText(field));
                // Fields are kept here in file order under their own names, including the one that
                // has just been set as other information.
                m_miscellaneous.emplace_back(name, ElementText(field));
            }
            break;
        default: break;
        }
    }
}

void MusicXMLImporter::ReadCredit(const XmlNode* credit)
{
    // A credit without a page belongs to page 1. One for a later page, or with a page that is not
    // a number, is left out and does not touch the title sources.
    long page = 1;
    if (!AttributeText(credit, MusicXMLAttr::Page, "1").ToLong(&page) || page != 1)
        return;
    wxString type;
    const XmlNode* words = nullptr;
    for (const XmlNode* child = credit->GetChildren(); child; child = child->GetNext()) {
        switch (CodeOf(child)) {
        case MXL_CREDIT_TYPE:
            if (type.empty())
                type = ElementText(child);
            break;
        case MXL_CREDIT_WORDS:
            // Blank words are skipped, so an empty first element does not hide the text after it.
            // Only the first words with text are used, for both the wording and the font size.
            if (!words && !OneLine(ElementText(child)).empty())
                words = child;
            break;
        default: break;
        }
    }
    if (!words)
        return;
    const wxString text = OneLine(ElementText(words));
    TitleSources& titles = m_walk.titles;
    // Set for a first-page credit with text even when its type matches none of the cases below and
    // the text itself is dropped.
    titles.credited = true;
    // The first credit of each type counts.
    const struct {
        // Both members are references, so writing to an entry's text below fills the matching
        // field of the title sources directly.
        const wxString& type;
        wxString& text;
    } typed[] = {{CreditType::Subtitle, titles.creditSubtitle},
                 {CreditType::Composer, titles.creditComposer},
                 {CreditType::Lyricist, titles.creditLyricist},
                 {CreditType::Rights, titles.creditRights}};
    for (const auto& entry : typed)
        if (type == entry.type) {
            if (entry.text.empty())
                entry.text = text;
            return;
        }
    if (type == MusicXMLAttr::Title) {
        if (m_walk.titles.creditTitle.empty())
            m_walk.titles.creditTitle = text;
    } else if (type.empty() && LooksLikeCopyright(text)) {
        // An untyped copyright line is never the title.
        if (titles.creditRights.empty())
            titles.creditRights = text;
    } else if (type.empty()) {
        // Credits that say what they are not are the title when they are
        // the largest text of the first page (the first of equals).
        const double size = FontSizeOf(AttributeText(words, MusicXMLAttr::FontSize, wxString()));
        // With sizes "14", "xx-large" and "24" in that order, the first leads because nothing is
        // held yet, the second replaces it as 24 > 14, and the third does not, since 24 > 24 is
        // false.
        if (m_walk.titles.largestCredit.empty() || size > m_walk.titles.largestSize) {
            m_walk.titles.largestCredit = text;
            m_walk.titles.largestSize = size;
        }
    }
}

// The children must be taken in file order, because a part belongs to the groups open at the point
// where it is listed. ReadPartGroup keeps that set of open groups up to date between parts.
void MusicXMLImporter::ReadPartList(const XmlNode* partList)
{
    for (const XmlNode* child = partList->GetChildren(); child; child = child->GetNext()) {
        if (CodeOf(child) == MXL_PART_GROUP) {
            ReadPartGroup(child);
            continue;
        }
        if (CodeOf(child) != MXL_SCORE_PART)
            continue;
        WalkState::ListedPart part;
        part.id = AttributeText(child, MusicXMLAttr::Id, wxString());
        for (const XmlNode* item = child->GetChildren(); item; item = item->GetNext()) {
            if (CodeOf(item) == MXL_PART_NAME)
                part.name = OneLine(ElementText(item));
            else if (CodeOf(item) == MXL_PART_ABBREVIATION)
                part.abbreviation = OneLine(ElementText(item));
        }
        // Groups are listed in the order they were opened, and they may overlap without nesting.
        // With start 1, P1, start 2, P2, stop 1, P3, the part P1 gets group 1, P2 gets groups 1
        // and 2, and P3 gets group 2 alone.
        for (const auto& open : m_walk.openGroups)
            part.groups.push_back(open.second);
        m_walk.listedParts.push_back(part);
    }
}

void MusicXMLImporter::ReadPartGroup(const XmlNode* group)
{
    // Numbers are compared as text, and a group without one is number "1", so its start and stop
    // still find each other.
    const wxString number = AttributeText(group, MusicXMLAttr::Number, wxString("1"));
    auto& open = m_walk.openGroups;
    const auto same = [&number](const auto& entry) { return entry.first == number; };
    // A stop closes the group of its number; a start of a number still
    // open closes that group first (the file forgot its stop).
    open.erase(std::remove_if(open.begin(), open.end(), same), open.end());
    // Any type other than a start, a missing one included, only closes the group.
    if (AttributeText(group, MusicXMLAttr::Type, wxString()) != MusicXMLAttr::Start)
        return;
    PartGroup started;
    // The file may use a number again once its group is closed, so the number cannot tell two
    // groups apart. This running count can, and it grows with each start.
    started.id = ++m_walk.groupCount;
    for (const XmlNode* item = group->GetChildren(); item; item = item->GetNext()) {
        switch (CodeOf(item)) {
        case MXL_GROUP_NAME: started.name = OneLine(ElementText(item)); break;
        case MXL_GROUP_ABBREVIATION: started.abbreviation = OneLine(ElementText(item)); break;
        case MXL_GROUP_SYMBOL: started.symbol = GroupSymbolFromText(ElementText(item).Strip(wxString::both)); break;
        case MXL_GROUP_BARLINE:
            started.barline = GroupBarlineFromText(ElementText(item).Strip(wxString::both));
            break;
        default: break;
        }
    }
    // The earlier group of this number was erased above, so at most one entry per number is open.
    // A restarted group therefore moves to the end of the order that parts see.
    open.emplace_back(number, started);
}

// Has to run after the work, identification and credits are read: it settles which of the
// collected sources is used for each field, and a source filled later would have no effect.
void MusicXMLImporter::FinishTitles()
{
    // The title the first page prints, when a credit says so, over the
    // work's title; an untyped credit only after both.
    const TitleSources& titles = m_walk.titles;
    // The first source with text wins. With no title credit, a work "Suite" and a movement "Gigue"
    // give "Suite". When all four are empty, no title is set here.
    for (const wxString* title : {&titles.creditTitle, &titles.work, &titles.movement, &titles.largestCredit}) {
        if (!title->empty()) {
            m_walk.information.SetTitle(*title);
            break;
        }
    }
    // The identification's poet comes before its lyricist, and the lyricist credit serves only
    // when both are empty.
    wxString poet = titles.poet.empty() ? titles.lyricist : titles.poet;
    if (poet.empty())
        poet = titles.creditLyricist;
    if (!poet.empty())
        m_walk.information.SetPoet(poet);
    if (m_walk.information.GetComposer().empty())
        m_walk.information.SetComposer(titles.creditComposer);
    if (m_walk.information.GetCopyright().empty())
        m_walk.information.SetCopyright(titles.creditRights);
    m_walk.information.SetSubtitle(titles.creditSubtitle);
    m_walk.information.SetCredited(titles.credited);
}
