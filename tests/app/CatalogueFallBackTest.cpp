// Start-up's catalogue: whatever stands in the working directory under the
// name Language.idm, the menus get texts (the built-in ones stand in for
// what the file lacks) and one sentence names the file and what is wrong.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <sys/stat.h>

#include "app/LanguageManager.h"
#include "support/CaseName.h"
#include "support/ScratchDirectory.h"

namespace {

// Gives an empty string when the catalogue cannot be opened; otherwise the bytes are gathered in
// pieces of up to 4096.
std::string Shipped()
{
    FILE* file = std::fopen(ORVANE_SOURCE_DIR "/resources/Language.idm", "rb");
    std::string text;
    char buffer[4096];
    for (size_t read; file && (read = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        text.append(buffer, read);
    if (file)
        std::fclose(file);
    return text;
}

// The shipped catalogue with every line passed through `change` (empty
// result: line dropped).
std::string Changed(const std::function<std::string(const std::string&)>& change)
{
    const std::string shipped = Shipped();
    std::string result;
    std::size_t start = 0;
    while (start < shipped.size()) {
        const std::size_t end = shipped.find('\n', start);
        // The last line may lack its newline, and then runs to the end of the text. "a\nb" is
        // passed on as "a" and "b", and comes back as "a\nb\n" when nothing is changed. Blank
        // lines vanish even under a change that returns its argument, since an empty result means
        // dropped.
        const std::string line = shipped.substr(start, end == std::string::npos ? std::string::npos : end - start);
        const std::string changed = change(line);
        if (!changed.empty())
            result += changed + "\n";
        start = end == std::string::npos ? shipped.size() : end + 1;
    }
    return result;
}

// One state of the catalogue file and what loading it must report. The making is a function run
// inside the test, so building the table touches no files.
struct CatalogueCase {
    const char* name;
    std::function<void(const ScratchDirectory&)> make;
    const char* problem; // part of the sentence; empty: no problem
    // Independent of the problem: an empty file counts as read and still has a sentence about it.
    bool read;           // LoadOrFallBack's answer
};

std::vector<CatalogueCase> Cases()
{
    return {
        {"Shipped", [](const ScratchDirectory& dir) { dir.Write("Language.idm", Shipped()); }, "", true},
        {"Missing", [](const ScratchDirectory&) {}, "cannot be found (no such file or directory)", false},
        {"Empty", [](const ScratchDirectory& dir) { dir.Write("Language.idm", ""); }, "is empty", true},
        {"Binary",
         [](const ScratchDirectory& dir) {
             std::string bytes(65536, '\0');
             // A fixed formula gives the same bytes on every run: 13, 151, 38 and so on. It passes
             // through all values from 0 to 250 before repeating, so zero bytes and newlines are
             // among them.
             for (std::size_t i = 0; i < bytes.size(); ++i)
                 bytes[i] = static_cast<char>((i * 7919 + 13) % 251);
             dir.Write("Language.idm", bytes);
         },
         "holds none of the", true},
        {"OverAMegabyte", [](const ScratchDirectory& dir) { dir.Write("Language.idm", std::string(3000000, '[')); },
         "holds 3000000 bytes, more than a catalogue may (1048576)", false},
        {"Fifo", [](const ScratchDirectory&) { mkfifo("Language.idm", 0600); }, "is a FIFO (named pipe), not a file",
         false},
        {"Folder", [](const ScratchDirectory&) { mkdir("Language.idm", 0700); }, "is a folder, not a file", false},
        {"HeadersOnly",
         [](const ScratchDirectory& dir) {
             // Only section headers survive; every other line becomes empty and is dropped.
             dir.Write("Language.idm", Changed([](const std::string& line) {
                           return !line.empty() && line[0] == '[' ? line : std::string();
                       }));
         },
         "holds none of the", true},
        {"ValuesStartingWithNul",
         [](const ScratchDirectory& dir) {
             dir.Write("Language.idm", Changed([](const std::string& line) {
                           const std::size_t eq = line.find('=');
                           // Inserts the two characters backslash and 0 after the first equals
                           // sign, not a zero byte: "File=Open" becomes "File=\0Open". Lines
                           // without an equals sign, such as headers, stay as they are.
                           return eq == std::string::npos ? line : line.substr(0, eq + 1) + "\\0" + line.substr(eq + 1);
                       }));
         },
         "holds none of the", true},
        {"OneMenuTitleMissing",
         [](const ScratchDirectory& dir) {
             // Remembers across calls whether the current line belongs to [MenuFile], which works
             // because Changed passes the lines from top to bottom. A "File=" line in another
             // section is kept, so exactly the one title goes missing.
             bool inFile = false;
             dir.Write("Language.idm", Changed([&inFile](const std::string& line) {
                           if (!line.empty() && line[0] == '[')
                               inFile = line == "[MenuFile]";
                           return inFile && line.rfind("File=", 0) == 0 ? std::string() : line;
                       }));
         },
         "lacks 1 of the", true},
    };
}

class CatalogueAtStart : public ::testing::TestWithParam<CatalogueCase> {
protected:
    // The manager is shared by the whole run, so the shipped catalogue is loaded again; otherwise
    // later tests would see the texts of the last case.
    void TearDown() override { LanguageManager::GetInstance()->LoadFile(ORVANE_SOURCE_DIR "/resources/Language.idm"); }
};

TEST_P(CatalogueAtStart, MenusKeepTheirTextsAndTheFaultIsNamed)
{
    // Must exist before the case makes its file: the FIFO and the folder are created under
    // relative names, in the working directory.
    ScratchDirectory scratch;
    GetParam().make(scratch);
    LanguageManager* manager = LanguageManager::GetInstance();
    EXPECT_EQ(manager->Load("language"), GetParam().read);
    const std::string problem = manager->GetProblem().utf8_string();
    // Compared exactly, because an empty text would be found in any sentence and the search below
    // could not show that there is no problem.
    if (*GetParam().problem == '\0') {
        EXPECT_EQ(problem, "");
    } else {
        // The expected part has to follow the file name directly, as in "Language.idm is empty".
        EXPECT_NE(problem.find("Language.idm " + std::string(GetParam().problem)), std::string::npos) << problem;
    }
    // Checked in every case, also when Load answers false. Only emptiness is tested, since the
    // text may come from the file or from the built-in ones.
    for (const auto& [group, key] : {std::pair<const char*, const char*>{"MenuFile", "File"}, {"MenuEdit", "Edit"},
                                     {"MenuView", "View"}, {"MenuHelpAbout", "Help"}, {"Common", "OK"},
                                     {"Preferences", "FontName"}})
        EXPECT_FALSE(manager->GetText(group, key).empty()) << group << "/" << key;
}

INSTANTIATE_TEST_SUITE_P(Table, CatalogueAtStart, ::testing::ValuesIn(Cases()), CaseName());

} // namespace
