// A failed export never costs the file that was there, and leaves no
// temporary file behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <wx/dir.h>

#include "support/EditorScore.h"
#include "support/FileSizeLimit.h"
#include "ImportTestSupport.h"
#include "model/ScoreDeleter.h"
#include "musicxml/MusicXMLExporter.h"

namespace {

// Exports the same small score to targets that cannot be written, cannot be replaced, already
// exist or are reached through a link, then looks at what is left on disk. The checks compare file
// contents, permission bits and the full listing of the folder, where a leftover temporary file
// would show up as an extra name. The fixture builds the score before each test and clears the
// document after it.
std::vector<std::string> Entries(const std::string& folder)
{
    std::vector<std::string> names;
    wxDir dir(folder);
    wxString name;
    // Hidden entries are listed too, so a temporary file whose name starts with a dot does not
    // escape the check.
    for (bool more = dir.GetFirst(&name, wxString(), wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN); more;
         more = dir.GetNext(&name))
        names.push_back(name.utf8_string());
    // A directory is read in no fixed order; sorting lets the tests compare against a literal
    // list.
    std::sort(names.begin(), names.end());
    return names;
}

mode_t ModeOf(const std::string& path)
{
    struct stat info {};
    stat(path.c_str(), &info);
    // The mask drops the file type bits and keeps the permissions with setuid, setgid and sticky.
    // If stat fails, the zeroed struct gives 0, which matches no expected mode.
    return info.st_mode & 07777;
}

class ExportFile : public ::testing::Test {
protected:
    void SetUp() override { BuildEditorPiece(); }
    void TearDown() override { ScoreDeleter().DeleteAll(); }
    TempDir m_dir;
};

TEST_F(ExportFile, WriteFailureKeepsTheOldFile)
{
    const std::string path = m_dir.File("score.xml");
    WriteWholeFile(path, "the good old score");
    MusicXMLExporter exporter(path);
    // Declared outside the block so the result outlives the limit, and started at true so that
    // only a failing export can make it false.
    bool exported = true;
    {
        // Every write past 1 kB fails, as on a full disk.
        FileSizeLimit limit(1024);
        ASSERT_TRUE(limit.IsApplied());
        exported = exporter.Export();
    }

    EXPECT_FALSE(exported);
    EXPECT_EQ(exporter.GetFailureReason(), "file too large"); // the write's own errno, not a generic one
    EXPECT_EQ(ReadWholeFile(path), "the good old score");
    EXPECT_EQ(Entries(m_dir.Path()), std::vector<std::string>{"score.xml"});
}

TEST_F(ExportFile, TargetThatCannotBeReplacedStaysAndNoTemporaryRemains)
{
    const std::string folder = m_dir.File("score.xml");
    // A directory under the target's name: a file cannot be renamed over it.
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    MusicXMLExporter exporter(folder);
    EXPECT_FALSE(exporter.Export());
    EXPECT_EQ(exporter.GetFailureReason(), "is a directory");
    EXPECT_EQ(Entries(m_dir.Path()), std::vector<std::string>{"score.xml"});

    // Here the parent folder does not exist, so no file can be created beside the target either.
    MusicXMLExporter nowhere(m_dir.File("missing/score.xml"));
    EXPECT_FALSE(nowhere.Export());
    EXPECT_EQ(nowhere.GetFailureReason(), "no such file or directory");
}

TEST_F(ExportFile, ReplacedFileKeepsItsPermissionsAndNewOnesGetTheUsualOnes)
{
    const std::string kept = m_dir.File("kept.xml");
    WriteWholeFile(kept, "old");
    // 0640 differs from the 0644 a new file gets under a umask of 022, so the two cases can be
    // told apart.
    chmod(kept.c_str(), 0640);
    ASSERT_TRUE(ExportTo(kept));
    EXPECT_EQ(ModeOf(kept), 0640u);
    EXPECT_NE(ReadWholeFile(kept), "old");

    // The umask belongs to the whole process. It is pinned so that 0666 without 022 gives 0644,
    // and put back before the checks that follow.
    const mode_t mask = umask(022);
    const std::string fresh = m_dir.File("fresh.xml");
    EXPECT_TRUE(ExportTo(fresh));
    umask(mask);
    EXPECT_EQ(ModeOf(fresh), 0644u);
    EXPECT_EQ(Entries(m_dir.Path()), (std::vector<std::string>{"fresh.xml", "kept.xml"}));
}

// Through a symbolic link the link's target is written, and the link stays.
TEST_F(ExportFile, SymbolicLinkKeepsPointingAtTheWrittenFile)
{
    ASSERT_EQ(mkdir(m_dir.File("real").c_str(), 0755), 0);
    WriteWholeFile(m_dir.File("real/score.xml"), "old");
    // The link's text is relative and resolves from the folder the link is in, not from the
    // working directory.
    ASSERT_EQ(symlink("real/score.xml", m_dir.File("link.xml").c_str()), 0);
    MusicXMLExporter exporter(m_dir.File("link.xml"));
    ASSERT_TRUE(exporter.Export()) << exporter.GetFailureReason();
    struct stat info {};
    // lstat looks at the link itself; stat would follow it and report a regular file.
    ASSERT_EQ(lstat(m_dir.File("link.xml").c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    EXPECT_NE(ReadWholeFile(m_dir.File("real/score.xml")).find("<score-partwise"), std::string::npos);
    EXPECT_EQ(Entries(m_dir.File("real")), std::vector<std::string>{"score.xml"});
}

} // namespace
