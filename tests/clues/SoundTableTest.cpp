/*
 * Checks which sound call each game event makes under two separate SoundCard settings. A table
 * drives the first test: for each row it writes a settings file, starts the program, triggers the
 * event and compares the calls the recording device took down. The second test changes the file
 * while the program runs, to show when the celebration reads it. Settings must be written before
 * start(), since the start-up flag is checked right after it.
 */
#include "AppFixture.h"
#include "clues/SoundTable.h"
#include "puzzle/SharedState.h"
#include "puzzle/ShowWarning.h"

#include <functional>

namespace {

// Every row of the sound table with the recording device: which file, how it
// plays, and which switch it follows.
class SoundTableTest : public AppTest {};

TEST_F(SoundTableTest, EveryEventPlaysItsSoundWithItsFlagsUnderItsCondition)
{
    // Where an event follows one setting, its rows give the other the opposite value, so reading
    // the wrong one fails: mistakes play with 1 at start and 0 in the preferences.
    struct Row {
        const char* event;
        bool soundsOnAtStart;      // "SoundCard" of "PalimpWin"
        const char* soundCardPrefs; // "SoundCard" of "PalimpxWin", nullptr = absent
        std::function<void()> play;
        QStringList expected;
    } rows[] = {
        {"celebration, preferences on", false, "1", PlayCelebrationSound, {"loop PLXSFX1.WAV"}},
        {"celebration, preferences off", true, "0", PlayCelebrationSound, {}},
        // Absent counts as off here, unlike in the preferences dialog.
        {"celebration, preferences absent", true, nullptr, PlayCelebrationSound, {}},
        {"end of celebration", true, "1", StopCelebrationSound, {"stop"}},
        {"warning, sounds off", false, "0", [] { ShowWarning("Careful!"); }, {"async PLXSFX2.WAV"}},
        {"warning, sounds on", true, "1", [] { ShowWarning("Careful!"); }, {"async PLXSFX2.WAV"}},
        {"mistakes, sounds on", true, "0", PlayMistakesSound, {"async PLXSFX3.WAV"}},
        {"mistakes, sounds off", false, "1", PlayMistakesSound, {}},
        {"save prompt, sounds on", true, "0", PlaySavePromptSound, {"async PLXSFX4.WAV"}},
        {"save prompt, sounds off", false, "1", PlaySavePromptSound, {}},
        {"no more clues, sounds on", true, "0", PlayNoMoreCluesSound, {"sync PLXSFX5.WAV"}},
        {"no more clues, sounds off", false, "1", PlayNoMoreCluesSound, {"beep"}},
        {"step back from A, sounds on", true, "1", PlayStepBackBeep, {"beep"}},
        {"step back from A, sounds off", false, "0", PlayStepBackBeep, {"beep"}},
    };
    for (const Row& r : rows) {
        QByteArray ini = "[PalimpWin]\r\nSoundCard=" + QByteArray(r.soundsOnAtStart ? "1" : "0") + "\r\n";
        // nullptr leaves the whole section out, which is a different case from a value of 0.
        if (r.soundCardPrefs)
            ini += "[PalimpxWin]\r\nSoundCard=" + QByteArray(r.soundCardPrefs) + "\r\n";
        writeSettings(ini);
        start();
        ASSERT_EQ(soundsOn, r.soundsOnAtStart) << r.event;
        // Only calls made by play() may count in the comparison below.
        sounds->calls.clear();
        r.play();
        EXPECT_EQ(sounds->calls, r.expected) << r.event;
        windows.reset();
    }
}

TEST_F(SoundTableTest, TheCelebrationReadsThePreferenceAtThatMomentNotAtStartUp)
{
    // No second start() follows the rewrite below, so only a fresh read can see the 1. The first
    // call adds nothing, the second adds the one loop entry.
    writeSettings("[PalimpxWin]\r\nSoundCard=0\r\n");
    start();
    PlayCelebrationSound();
    writeSettings("[PalimpxWin]\r\nSoundCard=1\r\n");
    PlayCelebrationSound();
    EXPECT_EQ(sounds->calls, QStringList{"loop PLXSFX1.WAV"});
}

} // namespace
