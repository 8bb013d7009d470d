// The one writer every file of the program's goes through: what it does with
// each thing that may stand at a name, and a full disk.
#include "FullDisk.h"
#include "SpecialFiles.h"
#include "TestEnv.h"
#include "platform/SafeFile.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>

namespace {

// Both tests check, after their writes, that no copy is left beside the name.
class WriterTest : public ProgramTest {
protected:
    // The hidden files left beside name.
    QStringList hiddenBeside(const QString& folder, const QString& name) const
    {
        // The name goes into the wildcard, so out1.txt finds .out1.txt.abc but not .out10.txt.abc.
        // Without Hidden the list would be empty whatever was left; System adds FIFOs and broken
        // links.
        return QDir(folder).entryList({"." + name + ".*"}, QDir::Files | QDir::Hidden | QDir::System);
    }
};

using SafeFile::AtName;

TEST_F(WriterTest, EachThingAtTheNameIsReplacedFollowedOrRefusedAsAsked)
{
    // The values index thingNames and the rows of expected, so the three must keep one order.
    enum Thing { Nothing, File, LinkToFile, DanglingLink, Fifo, Folder };
    const char* const thingNames[] = {"nothing", "file", "link to a file", "dangling link", "FIFO", "folder"};
    // The columns of expected follow this order: a Fifo with ReplaceAny is row 4, column 2, where
    // 0 means that the write succeeds.
    const AtName policies[] = {AtName::FollowLink, AtName::ReplaceLink, AtName::ReplaceAny, AtName::NewOnly};
    const char* const policyNames[] = {"FollowLink", "ReplaceLink", "ReplaceAny", "NewOnly"};
    // The errno value of the write, by policy in the order above.
    const int expected[][4] = {
        /* Nothing      */ {0, 0, 0, 0},
        /* File         */ {0, 0, 0, EEXIST},
        /* LinkToFile   */ {0, 0, 0, EEXIST},
        /* DanglingLink */ {0, 0, 0, EEXIST},
        /* Fifo         */ {EPERM, EPERM, 0, EEXIST},
        /* Folder       */ {EPERM, EISDIR, EISDIR, EEXIST},
    };
    const QString elsewhere = tempPath("elsewhere");
    ASSERT_TRUE(QDir().mkdir(elsewhere));
    // Gives each of the 24 cases a name of its own, so none finds what an earlier one left.
    int n = 0;
    for (int thing = Nothing; thing <= Folder; ++thing)
        for (int p = 0; p < 4; ++p) {
            SCOPED_TRACE(std::string(thingNames[thing]) + " with " + policyNames[p]);
            const QString name = QString("out%1.txt").arg(n++);
            const QString path = tempPath(name), target = elsewhere + "/" + name;
            // Nothing has no case here: its name stays free.
            switch (thing) {
            case File: writeBytes(path, "old"); break;
            case LinkToFile: writeBytes(target, "old"); ASSERT_TRUE(QFile::link(target, path)); break;
            case DanglingLink: ASSERT_TRUE(QFile::link(target, path)); break;
            case Fifo: ASSERT_TRUE(makeFifo(path)); break;
            case Folder: ASSERT_TRUE(QDir().mkdir(path)); break;
            }
            const int err = SafeFile::writeWhole(path, "new", policies[p]);
            EXPECT_EQ(err, expected[thing][p]);
            const QFileInfo after(path);
            if (err != 0) {
                EXPECT_EQ(after.isSymLink(), thing == LinkToFile || thing == DanglingLink) << "left as it was";
                EXPECT_EQ(after.isDir(), thing == Folder);
                // Only these two hold bytes to compare, and reading a FIFO with no writer could
                // block. For the link, the read goes through to the target.
                if (thing == File || thing == LinkToFile) {
                    EXPECT_EQ(readBytes(path), "old");
                }
            } else if (thing == LinkToFile && policies[p] == AtName::FollowLink) {
                EXPECT_TRUE(after.isSymLink()) << "the link stays";
                EXPECT_EQ(readBytes(target), "new");
            } else {
                // isFile() follows links, so isSymLink() has to be ruled out as well. A dangling
                // link ends here even with FollowLink: it is replaced by a regular file.
                EXPECT_TRUE(after.isFile() && !after.isSymLink());
                EXPECT_EQ(readBytes(path), "new");
            }
            // Nothing is written through a link that is not to be followed.
            if (thing == LinkToFile && policies[p] != AtName::FollowLink) {
                EXPECT_EQ(readBytes(target), "old");
            }
            if (thing == DanglingLink) {
                EXPECT_FALSE(QFileInfo::exists(target)) << "the link's target is never made";
            }
            EXPECT_TRUE(hiddenBeside(dir.path(), name).isEmpty());
        }
}

TEST_F(WriterTest, AFullDiskLeavesTheOldFileWholeAndNoHiddenCopy)
{
    FullDisk disk;
    if (!disk.mounted())
        GTEST_SKIP() << disk.reason();
    // Has to come before fill(), while there is still room for it.
    writeBytes(disk.path("old.txt"), "the old content");
    disk.fill();
    const QByteArray big(16 * 1024, 'x');
    // NewOnly is missing because an existing file already gives EEXIST, which would hide the full
    // disk. It is tried below at a free name.
    for (const AtName atName : {AtName::FollowLink, AtName::ReplaceLink, AtName::ReplaceAny}) {
        EXPECT_EQ(SafeFile::writeWhole(disk.path("old.txt"), big, atName), ENOSPC);
        EXPECT_EQ(readBytes(disk.path("old.txt")), "the old content");
    }
    EXPECT_EQ(SafeFile::writeWhole(disk.path("new.txt"), big, AtName::NewOnly), ENOSPC);
    // With no older file to keep, a failed write must leave the name free, not a file cut short.
    EXPECT_FALSE(QFileInfo::exists(disk.path("new.txt")));
    EXPECT_TRUE(hiddenBeside(disk.path(), "old.txt").isEmpty());
    EXPECT_TRUE(hiddenBeside(disk.path(), "new.txt").isEmpty());
    EXPECT_EQ(SafeFile::writeErrorReason(ENOSPC), "the disk is full");
}

} // namespace
