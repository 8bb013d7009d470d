// Puzzle and byline files under faults: a full disk, special files in their
// place, a folder that takes no new file.
#include "FullDisk.h"
#include "Litter.h"
#include "SpecialFiles.h"
#include "TestEnv.h"
#include "platform/FileError.h"
#include "puzzle/Byline.h"
#include "puzzle/PuzzleFile.h"
#include "puzzle/SharedState.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Each test prepares files in a temporary folder, loads or saves through the puzzle file
// functions, and then compares the bytes, the error code and often the folder listing.
// ReadPuzzleFile and WritePuzzleFile share two globals: puzzle holds the record, and puzzleFile
// names the file that a save writes to.
class HostileFilesTest : public ProgramTest {};

// The code of the FileError that op raises, 0 when it raises none.
int errorOf(const std::function<void()>& op)
{
    // Catches FileError alone; any other exception escapes and fails the test.
    try {
        op();
    } catch (const FileError& e) {
        return e.code();
    }
    return 0;
}

// A record takes 9783 bytes, so this file has 9800. The extra 17 show whether a save keeps what
// follows the record.
QByteArray longerFile(const PuzzleRecord& record)
{
    return recordBytes(record) + QByteArray("seventeen bytes!!");
}

TEST_F(HostileFilesTest, SaveAndNewOnAFullDiskReportItAndLeaveTheOldFileWhole)
{
    FullDisk disk;
    if (!disk.mounted())
        GTEST_SKIP() << disk.reason();
    const QString saved = disk.path("SAVED.PLX"), created = disk.path("NEW.PLX");
    const QByteArray old = longerFile(samplePuzzle());
    // Both files must be written before the disk is filled, since nothing more fits afterwards.
    writeBytes(saved, old);
    writeBytes(created, old);
    disk.fill();

    ReadPuzzleFile(saved);
    // The record in memory now differs from the file, so a partial write would show in the byte
    // comparison.
    puzzle.setEntry(1, 1, 'Q');
    EXPECT_EQ(errorOf([] { WritePuzzleFile(); }), FileError::DiskFull);
    EXPECT_EQ(readBytes(saved), old);
    puzzle.setEntry(2, 1, 'R');
    EXPECT_EQ(errorOf([&] { CreatePuzzleFile(created); }), FileError::DiskFull);
    EXPECT_EQ(readBytes(created), old) << "New over a file never leaves it empty";
    // Hidden files are listed too, so a temporary file left behind by either failed write would
    // appear here.
    EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{".filler", "NEW.PLX", "SAVED.PLX"}));
}

TEST_F(HostileFilesTest, ASaveRemovesWhatKilledSavesLeftAndNothingARunningOneWrites)
{
    const QString path = tempPath("LITTER.PLX");
    writeBytes(path, recordBytes(samplePuzzle()));
    ReadPuzzleFile(path);
    puzzle.setEntry(1, 1, 'Q');
    expectLitterCleared(path, [] { WritePuzzleFile(); });
    // Clearing leftovers must not get in the way of the save itself: the file ends up with the
    // changed record.
    EXPECT_EQ(readBytes(path), recordBytes(puzzle));
}

TEST_F(HostileFilesTest, SaveReplacesTheFileKeepingItsTailPermissionsAndLink)
{
    const QString real = tempPath("REAL.PLX"), link = tempPath("LINK.PLX");
    const QByteArray old = longerFile(samplePuzzle());
    writeBytes(real, old);
    QFile::setPermissions(real, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    ASSERT_TRUE(QFile::link(real, link));
    // Loading through the link makes the link the save's target. The save has to reach the real
    // file behind it; replacing the link's own name would turn LINK.PLX into a regular file and
    // leave REAL.PLX old.
    ReadPuzzleFile(link);
    puzzle.setEntry(1, 1, 'Q');
    WritePuzzleFile();
    EXPECT_EQ(readBytes(real), recordBytes(puzzle) + old.mid(9783));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    // The mask drops Qt's owner bits (0xF000) and keeps those for the current user, the group and
    // others, which is why the expected value says User where the set-up said Owner.
    EXPECT_EQ(QFileInfo(real).permissions() & 0x0FFF, QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"LINK.PLX", "REAL.PLX"}));
}

TEST_F(HostileFilesTest, OnlyRegularFilesAreReadOrReplacedAndNothingBlocks)
{
    const QString fifo = tempPath("FIFO.PLX"), device = tempPath("DEVICE.PLX"), folder = tempPath("FOLDER.PLX");
    ASSERT_TRUE(makeFifo(fifo));
    ASSERT_TRUE(QDir().mkdir(folder));
    // The helper returns an empty string on success and otherwise the reason why no device node
    // could be made.
    const std::string noDevice = makeEndlessDevice(device);
    QStringList paths{fifo, folder};
    if (noDevice.empty())
        paths << device;
    else
        std::cout << "device node case left out: " << noDevice << '\n';
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        // Opening a FIFO for reading normally waits for a writer, and there is none here. The
        // refusal must come without that wait, or the test would hang.
        EXPECT_EQ(errorOf([&] { ReadPuzzleFile(path); }), FileError::AccessDenied);
        EXPECT_EQ(errorOf([] { WritePuzzleFile(); }), FileError::AccessDenied);
        EXPECT_EQ(errorOf([&] { CreatePuzzleFile(path); }), FileError::AccessDenied);
    }
    EXPECT_EQ(QFileInfo(fifo).isFile(), false);
    EXPECT_TRUE(QFileInfo(folder).isDir());
    if (noDevice.empty()) {
        EXPECT_TRUE(isCharDevice(device)) << "a device node is never replaced";
    }
}

TEST_F(HostileFilesTest, AFolderThatTakesNoNewFileIsWrittenInPlace)
{
    const QString folder = tempPath("shared");
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString path = folder + "/IN.PLX", locked = folder + "/LOCKED.PLX";
    const QByteArray old = longerFile(samplePuzzle());
    writeBytes(path, old);
    writeBytes(locked, old);
    // The two files differ in one right: others may write IN.PLX but only read LOCKED.PLX. The
    // folder loses its write permission after both exist, because no file can be created in it
    // from then on.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther);
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::ReadOther);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    // Without the execute bit for others, the ordinary user could not pass through the temporary
    // folder to reach the shared one.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeOther);
    {
        // Root is not held back by permission bits, so the checks run as an ordinary user within
        // this scope.
        AsOrdinaryUser user;
        ReadPuzzleFile(path);
        puzzle.setEntry(1, 1, 'Q');
        EXPECT_EQ(errorOf([] { WritePuzzleFile(); }), 0);
        EXPECT_EQ(errorOf([&] { CreatePuzzleFile(folder + "/NEW.PLX"); }), FileError::AccessDenied);
        // Set directly, so the save aims at the locked file without loading it first.
        puzzleFile = locked;
        EXPECT_EQ(errorOf([] { WritePuzzleFile(); }), FileError::AccessDenied);
    }
    // Gives the write permission back, without which an ordinary owner could not remove the
    // folder's contents.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(readBytes(path).left(9783), recordBytes(puzzle));
    EXPECT_EQ(readBytes(path).mid(9783), old.mid(9783));
    EXPECT_EQ(readBytes(locked), old);
}

TEST_F(HostileFilesTest, ABylineFileThatIsNoRegularFileGivesTheFallbackWithoutWaiting)
{
    // The byline file's name is fixed, so each kind of special file needs a folder of its own.
    const QString fifoFolder = tempPath("fifo"), deviceFolder = tempPath("device");
    ASSERT_TRUE(QDir().mkdir(fifoFolder));
    ASSERT_TRUE(QDir().mkdir(deviceFolder));
    ASSERT_TRUE(makeFifo(fifoFolder + "/PALIMPX.BYS"));
    EXPECT_EQ(LookUpByline(fifoFolder + "/AMADEUS.PLX"), "an Palimphrase puzzle");
    const std::string noDevice = makeEndlessDevice(deviceFolder + "/PALIMPX.BYS");
    // The FIFO half has already been checked by now; the skip leaves out only the device half.
    if (!noDevice.empty())
        GTEST_SKIP() << noDevice;
    EXPECT_EQ(LookUpByline(deviceFolder + "/AMADEUS.PLX"), "an Palimphrase puzzle");
}

} // namespace
