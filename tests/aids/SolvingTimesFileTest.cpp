// The file of solving times, which every running copy of the program changes.
#include "LostUpdate.h"
#include "SpecialFiles.h"
#include "TestEnv.h"
#include "aids/SolvingTimer.h"

#include <QDir>
#include <QFileInfo>

namespace {

class SolvingTimesFileTest : public ProgramTest {
protected:
    QString times() const { return timesFilePath(settingsPath()); }
};

TEST_F(SolvingTimesFileTest, AnotherCopysChangeIsNeverWipedByOurs)
{
    writeBytes(times(), "[SolvingTimes]\r\n");
    // Our copy stores B while the other copy adds A, and both must be there afterwards. The file
    // holds whole seconds and the calls milliseconds: the 7 written here reads back as 7000.
    raceTheOtherCopy(times(), "/p/A.PLX=7\r\n", [&] { storeSolvingTime(times(), "/p/B.PLX", 9'000); });
    EXPECT_EQ(storedSolvingTime(times(), "/p/A.PLX"), 7'000);
    EXPECT_EQ(storedSolvingTime(times(), "/p/B.PLX"), 9'000);
}

TEST_F(SolvingTimesFileTest, ALinkAtItsNameIsReplacedAndWhatItLedToKept)
{
    ASSERT_TRUE(QDir().mkdir(tempPath("elsewhere")));
    const QString real = tempPath("elsewhere/real.ini"), fifo = tempPath("elsewhere/fifo");
    writeBytes(real, "[SolvingTimes]\r\n/p/A.PLX=7\r\n");
    QFile::setPermissions(real, QFile::ReadOwner);  // root would write it all the same
    ASSERT_TRUE(makeFifo(fifo));
    // Opening a fifo for reading blocks until someone writes to it, so a store that followed the
    // link would hang here instead of failing.
    for (const QString& target : {real, fifo}) {
        SCOPED_TRACE(target.toStdString());
        // The first pass leaves an ordinary file at this name, and a link cannot be made over it.
        QFile::remove(times());
        ASSERT_TRUE(QFile::link(target, times()));
        storeSolvingTime(times(), "/p/B.PLX", 9'000);
        EXPECT_FALSE(QFileInfo(times()).isSymLink());
        EXPECT_EQ(storedSolvingTime(times(), "/p/B.PLX"), 9'000);
    }
    EXPECT_EQ(readBytes(real), "[SolvingTimes]\r\n/p/A.PLX=7\r\n");
    EXPECT_FALSE(QFileInfo(fifo).isFile());
}

} // namespace
