// The file dialogs' folder survives the run: the folder of the last file
// imported or exported is kept in the working directory's settings and
// taken up at the next start, unless it is gone or the file is damaged.
#include <gtest/gtest.h>

#include <wx/filename.h>

#include "support/ScratchDirectory.h"
#include "support/AppFixture.h"
#include "ui/OrvaneDocManager.h"

namespace {

TEST(LastFolder, KeptForTheNextRunUnlessGoneOrDamaged)
{
    ScratchDirectory scratch;
    auto* manager = static_cast<OrvaneDocManager*>(TestApp::DocManager());
    const wxString before = manager->GetLastDirectory();
    const wxString scores = scratch.GetPath() + "/scores";
    ASSERT_TRUE(wxFileName::Mkdir(scores));

    manager->RememberFolderOf(scores + "/song.xml");
    manager->SetLastDirectory(scratch.GetPath()); // what a fresh start has
    manager->RestoreLastFolder();
    EXPECT_EQ(manager->GetLastDirectory(), scores);

    const struct {
        const char* what;
        std::string settings;
    } unusable[] = {
        {"a folder that is gone", "<LastFolder>" + (scores + "/gone").ToStdString() + "</LastFolder>"},
        {"a damaged file", "<LastFolder>" + scores.ToStdString() + "</Last"},
        {"another root", "<Layout>" + scores.ToStdString() + "</Layout>"},
        {"an empty file", ""},
    };
    for (const auto& c : unusable) {
        scratch.Write(OrvaneDocManager::kSettingsFile, c.settings);
        manager->SetLastDirectory(scratch.GetPath());
        manager->RestoreLastFolder();
        EXPECT_EQ(manager->GetLastDirectory(), scratch.GetPath()) << c.what;
    }
    manager->SetLastDirectory(before);
}

} // namespace
