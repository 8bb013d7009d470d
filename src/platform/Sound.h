#pragma once
#include <QString>
#include <memory>

// The sound device: WAV files named without a folder, played synchronously,
// asynchronously or looping; a beep.
class Sound {
public:
    virtual ~Sound() = default;
    virtual void playSync(const QString& name) = 0;
    virtual void playAsync(const QString& name) = 0;
    virtual void playLoop(const QString& name) = 0;
    virtual void stop() = 0;
    virtual void beep() = 0;
};

Sound& sound();
std::unique_ptr<Sound> installSound(std::unique_ptr<Sound> s);

// Plays through QtMultimedia in the sound module (SoundBackEnd.h), loaded
// when the first sound plays; silent when the module or an audio output is missing.
// `module` names another module (tests); empty, the program's own.
std::unique_ptr<Sound> makeQtSound(const QString& module = {});
