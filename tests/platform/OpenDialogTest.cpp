/*
 * Feeds OpenDialog one queued answer in seam->files before each Execute and checks the length
 * limit, the suffix list and the extension flag that result.
 */
#include "TestEnv.h"
#include "platform/OpenDialog.h"

namespace {

class OpenDialogTest : public ProgramTest {};

TEST_F(OpenDialogTest, KeepsAtMost255CharactersAndComparesTheExtensionWithoutCase)
{
    OpenDialog d;
    d.defaultExt = "PLX";
    d.filter = "Palimphrase(*.PLX)|*.PLX";
    d.setFileName(QString(300, 'x'));
    EXPECT_EQ(d.fileName().size(), 255);
    EXPECT_EQ(d.filterSuffixes(), QStringList{"PLX"});

    struct Case {
        const char* chosen;
        bool different;
    } cases[] = {{"/p/a.PLX", false}, {"/p/a.plx", false}, {"/p/a.Plx", false},
                 {"/p/a.txt", true},  {"/p/a", true},      {"/p/a.plx.bak", true}};
    for (const Case& c : cases) {
        seam->files.push_back(QString(c.chosen));
        ASSERT_TRUE(d.Execute());
        EXPECT_EQ(d.extensionDifferent(), c.different) << c.chosen;
        EXPECT_EQ(d.fileName(), c.chosen);
    }
    // A nullopt answer makes Execute return false, and it must also clear the flag that the last
    // case, /p/a.plx.bak, left true.
    seam->files.push_back(std::nullopt);
    EXPECT_FALSE(d.Execute());
    EXPECT_FALSE(d.extensionDifferent());
}

} // namespace
