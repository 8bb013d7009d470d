#pragma once
#include <QObject>
#include <QString>

// What plays sounds: QtMultimedia, in the module "plxsound" beside the program,
// loaded when the first sound plays (BackEndModule.h), so that start-up does
// not pay for it. Files reach it checked: plain files that hold a sound.
class SoundBackEnd {
public:
    virtual ~SoundBackEnd() = default;
    // False where no audio output exists: then nothing plays.
    virtual bool hasOutput() = 0;
    // Plays the file, replacing whatever plays; loops < 0 repeats until stop().
    virtual void play(const QString& path, int loops) = 0;
    // The last sound is still loading or playing.
    virtual bool isPlaying() = 0;
    virtual void stop() = 0;
    // The default sound of the desktop.
    virtual void beep() = 0;
};

#define PLX_SOUND_BACK_END_IID "org.palimphrase.SoundBackEnd/1"
Q_DECLARE_INTERFACE(SoundBackEnd, PLX_SOUND_BACK_END_IID)

// The module's file name without its ".so".
inline const QString kSoundModule = QStringLiteral("plxsound");
