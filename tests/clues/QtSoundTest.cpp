#include "TestEnv.h"
#include "WavFiles.h"
#include "platform/BackEndModule.h"
#include "platform/Program.h"
#include "platform/Sound.h"
#include "platform/SoundBackEnd.h"
#include "platform/SoundHold.h"
#include "platform/WavHeader.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <sys/stat.h>

namespace {

bool hasAudioOutput()
{
    SoundBackEnd* b = loadBackEnd<SoundBackEnd>(kSoundModule);
    return b && b->hasOutput();
}

class QtSoundTest : public ProgramTest {
protected:
    // The holds of synchronous sounds, on a test clock.
    QList<int> holds;
    SoundHoldHook previous = installSoundHoldHook([this](int ms) { holds << ms; });
    void TearDown() override
    {
        installSoundHoldHook(previous);
        ProgramTest::TearDown();
    }
};

// With no audio device (as on a test machine) or no file, every call returns
// and nothing is shown; with a device the short effect plays.
TEST_F(QtSoundTest, MissingFilesAndMissingDevicesAreSilentAndFailNothing)
{
    RecordProperty("audioOutput", hasAudioOutput());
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
    EXPECT_TRUE(holds.isEmpty());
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
    // A new sound replaces the loop; the synchronous one holds for its length.
    real->playSync("PLXSFX5.WAV");
    real->playAsync("plxsfx5.wav");
    real->stop();
    EXPECT_TRUE(seam->messages.empty());
    const WavSound shipped = readWav(tempPath("plxsfx5.wav"));
    ASSERT_TRUE(shipped.playable);
    EXPECT_GT(shipped.lengthMs, 0);
    EXPECT_EQ(holds, QList<int>{shipped.lengthMs});
}

// A synchronous sound holds the program for the length its samples really
// have, whatever the header claims; a file that describes no playable sound,
// or is too large to load, is silent at once.
TEST_F(QtSoundTest, ASyncSoundHoldsForTheLengthItsFileReallyHolds)
{
    const qint64 twoGb = 0x7FFFFFF0;
    QByteArray adpcm = wavFile(8000, 16, 1, 800, -1, 2);
    QByteArray dataBeforeFormat = wavFile(8000, 16, 1, 800);
    dataBeforeFormat.replace(12, 4, "junk");
    const struct {
        const char* what;
        QByteArray file;
        int hold;  // -1: no hold
    } rows[] = {
        {"empty", {}, -1},
        {"header only", wavFile(8000, 16, 1, 0), -1},
        {"header only, claiming 2 GB", wavFile(8000, 16, 1, 0, twoGb), -1},
        {"a second of samples, claiming 2 GB", wavFile(8000, 16, 1, 8000, twoGb), 1000},
        {"a quarter second, stereo", wavFile(44100, 16, 2, 11025), 250},
        {"a header cut off", wavFile(8000, 16, 1, 800).left(30), -1},
        {"not a WAV file", QByteArray("RIFF\x10\0\0\0AVI LIST", 16), -1},
        {"a format the player does not decode", adpcm, -1},
        {"no format before the samples", dataBeforeFormat, -1},
        {"20 MB of samples", wavFile(44100, 16, 2, 5 * 1024 * 1024), -1},
    };
    std::unique_ptr<Sound> real = makeQtSound();
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        writeBytes(tempPath("PLXSFX5.WAV"), r.file);
        holds.clear();
        real->playSync("PLXSFX5.WAV");
        real->playAsync("PLXSFX5.WAV");
        real->playLoop("PLXSFX5.WAV");
        real->stop();
        // Two empty lists are compared apart: Qt's comparison hands memcmp their null data.
        if (r.hold < 0)
            EXPECT_TRUE(holds.isEmpty()) << holds.size() << " holds";
        else
            EXPECT_EQ(holds, QList<int>{r.hold});
    }
    EXPECT_TRUE(seam->messages.empty());
}

TEST_F(QtSoundTest, AFifoOrAFolderAtTheSoundsNameIsSilentAndNeverOpened)
{
    std::unique_ptr<Sound> real = makeQtSound();
    ASSERT_EQ(mkfifo(QFile::encodeName(tempPath("PLXSFX5.WAV")).constData(), 0600), 0);
    real->playSync("PLXSFX5.WAV");  // opening it would wait for a writer for ever
    ASSERT_TRUE(QDir(dir.path()).mkdir("PLXSFX3.WAV"));
    real->playAsync("PLXSFX3.WAV");
    EXPECT_TRUE(holds.isEmpty());
}

// The real hold, no test clock: no longer than the file's samples last, also
// for a header that claims 2 GB (the program once waited 30 s for it).
TEST_F(QtSoundTest, TheRealHoldEndsWithTheSamples)
{
    installSoundHoldHook(nullptr);
    writeBytes(tempPath("PLXSFX5.WAV"), wavFile(8000, 16, 1, 2400, 0x7FFFFFF0));
    std::unique_ptr<Sound> real = makeQtSound();
    QElapsedTimer clock;
    clock.start();
    real->playSync("PLXSFX5.WAV");
    if (!hasAudioOutput()) {
        EXPECT_GE(clock.elapsed(), 290) << "with no device the hold lasts the sound's length";
    }
    EXPECT_LT(clock.elapsed(), 3000);
}

bool mapped(const QString& module)
{
    QFile maps("/proc/self/maps");
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(QFile::encodeName("/" + module + ".so"));
}

// The module is loaded by the first sound that plays, not before: a copy of
// it under a name of its own shows when that happens.
TEST_F(QtSoundTest, TheFirstSoundLoadsTheModule)
{
    const QStringList folders = backEndFolders();
    QTemporaryDir modules;
    ASSERT_TRUE(QFile::copy(folders.value(0) + "/" + kSoundModule + ".so", modules.filePath("plxfirstsound.so")));
    setBackEndFolders({modules.path()});
    writeBytes(tempPath("PLXSFX2.WAV"), wavFile(8000, 16, 1, 80));
    writeBytes(tempPath("PLXSFX3.WAV"), {});
    std::unique_ptr<Sound> real = makeQtSound("plxfirstsound");
    real->playAsync("PLXSFX9.WAV");
    real->playAsync("PLXSFX3.WAV");
    EXPECT_FALSE(mapped("plxfirstsound")) << "no sound has played yet";
    real->playAsync("PLXSFX2.WAV");
    EXPECT_TRUE(mapped("plxfirstsound"));
    real->stop();
    setBackEndFolders(folders);
}

// A module that is missing or cannot be loaded leaves every sound silent, as
// with no audio device: the synchronous one still holds for its length.
TEST_F(QtSoundTest, AMissingOrBrokenModuleIsSilent)
{
    const QStringList folders = backEndFolders();
    QTemporaryDir modules;
    writeBytes(modules.filePath("plxbrokensound.so"), "not a shared object");
    setBackEndFolders({modules.path()});
    writeBytes(tempPath("PLXSFX5.WAV"), wavFile(8000, 16, 1, 4000));
    for (const char* module : {"plxmissingsound", "plxbrokensound"}) {
        SCOPED_TRACE(module);
        holds.clear();
        std::unique_ptr<Sound> real = makeQtSound(module);
        real->playLoop("PLXSFX5.WAV");
        real->playSync("PLXSFX5.WAV");
        real->playAsync("PLXSFX5.WAV");
        real->beep();
        real->stop();
        EXPECT_EQ(holds, QList<int>{500});
    }
    EXPECT_TRUE(seam->messages.empty());
    setBackEndFolders(folders);
}

} // namespace
