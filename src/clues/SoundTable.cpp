/*
 * Ties program events to sound files and to the switch that allows them: the celebration reads its
 * setting afresh, the others follow soundsOn.
 */
#include "SoundTable.h"
#include "platform/IniFile.h"
#include "platform/Sound.h"
#include "puzzle/SettingsKeys.h"
#include "puzzle/SharedState.h"

void PlayCelebrationSound()
{
    // settings may still be null, and then nothing plays.
    if (settings && settings->readInteger(SettingsKeys::PalimpxWin, SettingsKeys::SoundCard, 0) == 1)
        sound().playLoop(SoundFiles::Celebration);
}

void StopCelebrationSound()
{
    // Stops without looking at the setting, so a loop ends even if "SoundCard" was changed while
    // it played.
    sound().stop();
}

void PlayMistakesSound()
{
    if (soundsOn)
        sound().playAsync(SoundFiles::Mistakes);
}

void PlaySavePromptSound()
{
    if (soundsOn)
        sound().playAsync(SoundFiles::SavePrompt);
}

void PlayNoMoreCluesSound()
{
    if (soundsOn)
        sound().playSync(SoundFiles::NoMoreClues);
    else
        sound().beep();
}

void PlayStepBackBeep()
{
    sound().beep();
}
