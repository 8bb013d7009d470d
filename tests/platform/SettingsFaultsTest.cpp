// The settings file under faults: a full disk, special files in its place, a
// file too big for any real settings file, values that would break a line.
#include "FullDisk.h"
#include "SpecialFiles.h"
#include "TestEnv.h"
#include "platform/FileError.h"
#include "platform/IniFile.h"

#include <QDir>
#include <QFileInfo>
#include <fcntl.h>

namespace {

class SettingsFaultsTest : public ProgramTest {};

// Compared byte for byte after refused writes, so the CRLF ends and the order of keys matter.
// PageLength directly follows Name, which lets the successful writes show that only the value
// changed.
const QByteArray kSettings = "[DeskTop]\r\nActivePlx=/p/A.PLX\r\n\r\n[PalimpxWin]\r\nName=Ada\r\nPageLength=3\r\n";

// The text of the AppError that op raises, "" when it raises none.
QString errorOf(const std::function<void()>& op)
{
    // Only AppError is turned into text; any other exception leaves the helper and fails the test.
    try {
        op();
    } catch (const AppError& e) {
        return e.message();
    }
    return {};
}

TEST_F(SettingsFaultsTest, AWriteOnAFullDiskIsAnErrorAndKeepsEveryKey)
{
    FullDisk disk;
    if (!disk.mounted())
        GTEST_SKIP() << disk.reason();
    const QString path = disk.path("plxwdemo.INI");
    writeBytes(path, kSettings);
    // Filled only once the settings are in place, so that it is the rewrite that fails and not the
    // setup.
    disk.fill();
    IniFile ini(path);
    EXPECT_EQ(errorOf([&] { ini.writeString("DeskTop", "ActivePlx", "/p/a much longer path than before.PLX"); }),
              "Unable to write to " + path);
    EXPECT_EQ(readBytes(path), kSettings);
    EXPECT_EQ(ini.readString("PalimpxWin", "Name", ""), "Ada");
}

TEST_F(SettingsFaultsTest, WhatIsNoRegularFileReadsAsMissingAndIsNeverReplaced)
{
    struct Case {
        const char* what;
        std::function<std::string(const QString&)> make; // "" when made, else why not
        std::function<bool(const QString&)> stillThere;
    } cases[] = {
        {"FIFO", [](const QString& p) { return makeFifo(p) ? std::string() : std::string("no FIFO"); },
         [](const QString& p) { return QFileInfo(p).exists() && !QFileInfo(p).isFile(); }},
        {"endless device", makeEndlessDevice, isCharDevice},
        {"folder", [](const QString& p) { return QDir().mkdir(p) ? std::string() : std::string("no folder"); },
         [](const QString& p) { return QFileInfo(p).isDir(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The settings file is a link to the special file, as a hostile user would plant it.
        const QString special = tempPath(QString("special-") + c.what), path = tempPath(QString("ini-") + c.what);
        // A kind that cannot be made here is reported and passed over, since GTEST_SKIP would end
        // the test for the other kinds too.
        if (const std::string why = c.make(special); !why.empty()) {
            std::cout << c.what << " left out: " << why << '\n';
            continue;
        }
        ASSERT_TRUE(QFile::link(special, path));
        IniFile ini(path);
        // Opening a FIFO without a writer can block, and an endless device has no end of file, so
        // getting the default back also shows that the reader neither waited nor read on.
        EXPECT_EQ(ini.readString("DeskTop", "ActivePlx", "none"), "none");
        EXPECT_EQ(ini.readInteger("PalimpWin", "SoundCard", 1), 1);
        EXPECT_EQ(errorOf([&] { ini.writeString("DeskTop", "ActivePlx", "/p/B.PLX"); }), "Unable to write to " + path);
        // Both ends are checked: renaming a new file over path would destroy the link, and
        // renaming over its target would destroy the special file.
        EXPECT_TRUE(c.stillThere(special));
        EXPECT_TRUE(QFileInfo(path).isSymLink());
    }
}

TEST_F(SettingsFaultsTest, AFileBiggerThanAnyRealOneIsReadInPartAndNotRewritten)
{
    writeSettings(kSettings);
    QFile f(settingsPath());
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // Growing the file keeps kSettings at its start and adds zeros up to 67,108,864 bytes, so Name
    // lies in the part that is read.
    ASSERT_TRUE(f.resize(64 * 1024 * 1024)); // sparse: no disk taken
    f.close();
    IniFile ini(settingsPath());
    EXPECT_EQ(ini.readString("PalimpxWin", "Name", ""), "Ada");
    // Writing back what was read would cut off the unread rest, hence the refusal and the
    // unchanged size.
    EXPECT_EQ(errorOf([&] { ini.writeString("PalimpxWin", "Name", "Bob"); }), "Unable to write to " + settingsPath());
    EXPECT_EQ(QFileInfo(settingsPath()).size(), 64 * 1024 * 1024);
}

TEST_F(SettingsFaultsTest, ALineBreakNeverGetsIntoTheFile)
{
    writeSettings(kSettings);
    IniFile ini(settingsPath());
    // Written raw, the first value would end its own line and open a section holding SoundCard=0.
    // A lone LF or CR is refused as well.
    for (const char* value : {"/p/A.PLX\r\n[PalimpWin]\r\nSoundCard=0", "a\nb", "a\rb"})
        EXPECT_EQ(errorOf([&] { ini.writeString("DeskTop", "ActivePlx", value); }),
                  "Unable to write to " + settingsPath());
    EXPECT_EQ(readBytes(settingsPath()), kSettings);
}

TEST_F(SettingsFaultsTest, ALinkedSettingsFileIsWrittenWhereItLeadsAndTheLinkStays)
{
    const QString real = tempPath("real.ini");
    writeBytes(real, kSettings);
    QFile::setPermissions(real, QFile::ReadOwner | QFile::WriteOwner);
    ASSERT_TRUE(QFile::link(real, settingsPath()));
    IniFile(settingsPath()).writeString("PalimpxWin", "Name", "Bob");
    EXPECT_TRUE(QFileInfo(settingsPath()).isSymLink());
    EXPECT_TRUE(readBytes(real).contains("Name=Bob\r\nPageLength=3"));
    // Qt reports the owner's rights in 0x7000 and the current user's in 0x0700. The mask drops the
    // first set, and the 0x0600 that must remain leaves group and others without rights, as before
    // the write.
    EXPECT_EQ(QFileInfo(real).permissions() & 0x0FFF, QFile::ReadUser | QFile::WriteUser);
}

TEST_F(SettingsFaultsTest, AFolderThatTakesNoNewFileGetsTheFileWrittenInPlaceAndAReadOnlyFileNone)
{
    const QString folder = tempPath("program");
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString path = folder + "/plxwdemo.INI";
    writeBytes(path, kSettings);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther);
    // Without the right to write in the folder, no temporary file can be made beside the settings
    // and renamed over them. Others get the same rights as the owner, so this holds for either.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeOther);
    // And a read-only one in a folder that would let us rename another over it.
    const QString readOnly = tempPath("readonly.INI");
    writeBytes(readOnly, kSettings);
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ReadOther);
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
                                          | QFile::WriteOther | QFile::ExeOther);
    {
        // Root is not held back by file modes, so the writes run as an ordinary user. The scope
        // ends before the folder's rights are changed again.
        AsOrdinaryUser user;
        IniFile(path).writeString("PalimpxWin", "Name", "Bob");
        EXPECT_EQ(errorOf([&] { IniFile(folder + "/other.INI").writeString("DeskTop", "ActivePlx", "x"); }),
                  "Unable to write to " + folder + "/other.INI");
        EXPECT_EQ(errorOf([&] { IniFile(readOnly).writeString("DeskTop", "ActivePlx", "x"); }),
                  "Unable to write to " + readOnly);
    }
    // The folder needs its write right back before the file in it can be deleted.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_TRUE(readBytes(path).contains("Name=Bob\r\nPageLength=3"));
    EXPECT_EQ(readBytes(readOnly), kSettings);
}

} // namespace
