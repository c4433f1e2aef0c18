// The written symbols of notes read and written back (and additive time
// signatures): note types beyond the
// editor's, stems on whole notes, triple and quarter-tone signs, marked
// signs and head shapes. Each note of the file and of the export is read
// with the toolkit's XML classes (not the importer) and compared symbol by
// symbol.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wx/xml/xml.h>

#include "ImportTestSupport.h"
#include "model/ScoreDeleter.h"

namespace {

const wxXmlNode* ChildNamed(const wxXmlNode* node, const wxString& name)
{
    for (const wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
        if (child->GetType() == wxXML_ELEMENT_NODE && child->GetName() == name)
            return child;
    return nullptr;
}

std::string Text(const wxXmlNode* node)
{
    return node ? node->GetNodeContent().utf8_string() : std::string("-");
}

// One note's written symbols, in a line: type, alter, accidental with its
// marks, notehead with its fill (the stem is left to the stem rules).
std::string Symbols(const wxXmlNode* note)
{
    std::string line = Text(ChildNamed(note, "type"));
    if (const wxXmlNode* pitch = ChildNamed(note, "pitch"))
        line += " alter " + Text(ChildNamed(pitch, "alter"));
    if (const wxXmlNode* accidental = ChildNamed(note, "accidental")) {
        line += " accidental " + Text(accidental);
        for (const char* mark : {"parentheses", "bracket", "cautionary", "editorial"})
            if (accidental->HasAttribute(mark))
                line += std::string(" ") + mark + "=" + accidental->GetAttribute(mark).utf8_string();
    }
    if (const wxXmlNode* head = ChildNamed(note, "notehead")) {
        line += " head " + Text(head);
        if (head->HasAttribute("filled"))
            line += " filled " + head->GetAttribute("filled").utf8_string();
    }
    return line;
}

std::vector<std::string> ReadNoteSymbols(const std::string& path)
{
    wxXmlDocument document;
    std::vector<std::string> notes;
    if (!document.Load(path))
        return notes;
    const wxXmlNode* part = ChildNamed(document.GetRoot(), "part");
    for (const wxXmlNode* measure = part ? part->GetChildren() : nullptr; measure; measure = measure->GetNext())
        for (const wxXmlNode* note = measure->GetChildren(); note; note = note->GetNext())
            if (note->GetType() == wxXML_ELEMENT_NODE && note->GetName() == "note")
                notes.push_back(Symbols(note));
            else if (const wxXmlNode* time = note->GetName() == "attributes" ? ChildNamed(note, "time") : nullptr)
                notes.push_back("time " + Text(ChildNamed(time, "beats")) + "/" + Text(ChildNamed(time, "beat-type")));
    return notes;
}

class NoteSymbols : public ::testing::Test {
protected:
    void TearDown() override { ScoreDeleter().DeleteAll(); }
};

TEST_F(NoteSymbols, EverySymbolIsWrittenBackAsTheFileHadIt)
{
    const std::string input = FixturePath("roundtrip/note-symbols.xml");
    const std::vector<std::string> expected = ReadNoteSymbols(input);
    ASSERT_EQ(expected.size(), 28u);
    ASSERT_FALSE(ImportInto(input).Failed());
    TempDir dir;
    const std::string output = dir.File("export.xml");
    ASSERT_TRUE(ExportTo(output));
    const std::vector<std::string> exported = ReadNoteSymbols(output);
    ASSERT_EQ(exported.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(exported[i], expected[i]) << "note " << i + 1;
}

} // namespace
