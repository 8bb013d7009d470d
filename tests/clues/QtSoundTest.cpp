#include "TestEnv.h"
#include "platform/Program.h"
#include "platform/Sound.h"

#include <QDir>
#include <QFile>
#include <QAudioDevice>
#include <QMediaDevices>

namespace {

class QtSoundTest : public ProgramTest {};

// With no audio device (as on a test machine) or no file, every call returns
// and nothing is shown; with a device the short effect plays.
TEST_F(QtSoundTest, MissingFilesAndMissingDevicesAreSilentAndFailNothing)
{
    RecordProperty("audioOutputs", int(QMediaDevices::audioOutputs().size()));
    std::unique_ptr<Sound> real = makeQtSound();
    for (const char* name : {"PLXSFX9.WAV", "", "../nowhere/x.wav"}) {
        real->playAsync(name);
        real->playLoop(name);
        real->playSync(name);
        real->stop();
    }
    real->beep();
    real->stop();
    EXPECT_TRUE(seam->messages.empty());
}

TEST_F(QtSoundTest, AShippedEffectFoundBesideTheProgramWithoutRegardToCaseEndsASyncPlay)
{
    ASSERT_TRUE(QFile::copy(PLX_RESOURCES_DIR "/sounds/plxsfx5.wav", tempPath("plxsfx5.wav")));
    EXPECT_EQ(findProgramFile("PLXSFX5.WAV"), tempPath("plxsfx5.wav"));
    // The current folder is not where the program's own files are looked for.
    const QString previous = QDir::currentPath();
    QTemporaryDir other;
    ASSERT_TRUE(QFile::copy(PLX_RESOURCES_DIR "/sounds/plxsfx1.wav", other.filePath("PLXSFX1.WAV")));
    QDir::setCurrent(other.path());
    EXPECT_EQ(findProgramFile("PLXSFX1.WAV"), "");
    QDir::setCurrent(previous);

    std::unique_ptr<Sound> real = makeQtSound();
    real->playLoop("PLXSFX5.WAV");
    // A new sound replaces the loop; the synchronous one returns when it has ended.
    real->playSync("PLXSFX5.WAV");
    real->playAsync("plxsfx5.wav");
    real->stop();
    EXPECT_TRUE(seam->messages.empty());
}

} // namespace
