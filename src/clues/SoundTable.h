#pragma once
#include <QString>

// Which sound plays on which event, and how, under which switch. The warning
// box plays its own sound (it lives below this library) and agrees with the
// name here.
namespace SoundFiles {
inline const QString Celebration = QStringLiteral("PLXSFX1.WAV");
inline const QString Warning = QStringLiteral("PLXSFX2.WAV");
inline const QString Mistakes = QStringLiteral("PLXSFX3.WAV");
inline const QString SavePrompt = QStringLiteral("PLXSFX4.WAV");
inline const QString NoMoreClues = QStringLiteral("PLXSFX5.WAV");
} // namespace SoundFiles

// The celebration of a correct solution: loops until StopCelebrationSound,
// when "SoundCard" in "PalimpxWin" reads 1 now (absent counts as 0), whatever
// the start-up switch says.
void PlayCelebrationSound();
void StopCelebrationSound();

// Scoring found wrong letters: before "Do you want to see your mistakes?". Follows soundsOn.
void PlayMistakesSound();

// Before "Save current changes?". Follows soundsOn.
void PlaySavePromptSound();

// The clue writer's "No More Clues!": the chime, played to its end, with
// sounds on; the default beep with them off.
void PlayNoMoreCluesSound();

// Stepping back from clue A in the clue writer: always the default beep.
void PlayStepBackBeep();
