// What the writers (settings files, MusicXML export, the tools' pictures and
// PDF) write to: only a regular file or a new name. Each case puts one kind
// of thing under the target's name, writes through AtomicFile and checks
// what the name holds afterwards, the reason given, and that no temporary
// file is left in the folder.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <wx/dir.h>

#include "app/AtomicFile.h"
#include "support/CaseName.h"
#include "support/ScratchDirectory.h"

namespace {

struct TargetCase {
    const char* name;
    // Makes what stands under the name in the working directory; returns
    // the target to write.
    std::function<std::string()> prepare;
    bool written;        // the new bytes reach a regular file
    const char* reason;  // part of the reason when refused
};

std::string Made(const std::string& name, const std::string& bytes)
{
    FILE* file = std::fopen(name.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    return name;
}

std::string Contents(const std::string& name)
{
    std::string text;
    if (FILE* file = std::fopen(name.c_str(), "rb")) {
        char buffer[256];
        for (size_t read; (read = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
            text.append(buffer, read);
        std::fclose(file);
    }
    return text;
}

std::vector<TargetCase> Cases()
{
    return {
        {"NewName", [] { return std::string("new.xml"); }, true, ""},
        {"RegularFile", [] { return Made("old.xml", "old"); }, true, ""},
        {"LinkToAFile",
         [] {
             Made("real.xml", "old");
             symlink("real.xml", "link.xml");
             return std::string("link.xml");
         },
         true, ""},
        {"LongestLegalName", [] { return std::string(250, 'n') + ".xml"; }, true, ""},
        {"NameAtTheLimit", [] { return std::string(255, 'm'); }, true, ""},
        {"Fifo",
         [] {
             mkfifo("pipe.xml", 0600);
             return std::string("pipe.xml");
         },
         false, "it is a FIFO (named pipe), not a regular file"},
        {"Device", [] { return std::string("/dev/null"); }, false, "it is a device, not a regular file"},
        {"LinkToADevice",
         [] {
             symlink("/dev/null", "null.xml");
             return std::string("null.xml");
         },
         false, "it leads to /dev/null, a device, not a regular file"},
        {"LinkToAFifo",
         [] {
             mkfifo("pipe", 0600);
             symlink("pipe", "pipe-link.xml");
             return std::string("pipe-link.xml");
         },
         false, "a FIFO (named pipe), not a regular file"},
        {"Socket",
         [] {
             const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             std::snprintf(address.sun_path, sizeof address.sun_path, "%s", "socket.xml");
             bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
             close(fd);
             return std::string("socket.xml");
         },
         false, "it is a socket, not a regular file"},
        {"Folder",
         [] {
             mkdir("folder.xml", 0700);
             return std::string("folder.xml");
         },
         false, "is a directory"},
    };
}

class AtomicTarget : public ::testing::TestWithParam<TargetCase> {};

TEST_P(AtomicTarget, WritesOnlyRegularFiles)
{
    ScratchDirectory scratch;
    const std::string target = GetParam().prepare();
    struct stat before {};
    const bool existed = lstat(target.c_str(), &before) == 0;

    AtomicFile file(wxString(target.c_str(), *wxConvFileName));
    const bool done = file.Open() && file.Write("new", 3) && file.Commit();
    EXPECT_EQ(done, GetParam().written) << file.GetReason();
    if (GetParam().written) {
        EXPECT_EQ(Contents(target), "new");
        struct stat after {};
        ASSERT_EQ(lstat(target.c_str(), &after), 0);
        EXPECT_EQ(S_ISLNK(after.st_mode), existed && S_ISLNK(before.st_mode)) << "a link stays a link";
    } else {
        EXPECT_NE(file.GetReason().Find(GetParam().reason), wxNOT_FOUND) << file.GetReason();
        struct stat after {};
        ASSERT_EQ(lstat(target.c_str(), &after), 0);
        EXPECT_EQ(after.st_mode, before.st_mode) << "what was there stays";
        EXPECT_EQ(after.st_ino, before.st_ino);
    }
    wxArrayString hidden;
    wxDir::GetAllFiles(".", &hidden, ".*", wxDIR_FILES | wxDIR_HIDDEN);
    EXPECT_TRUE(hidden.empty()) << "temporary left: " << hidden[0];
}

INSTANTIATE_TEST_SUITE_P(Table, AtomicTarget, ::testing::ValuesIn(Cases()), CaseName());

} // namespace
