#include "Sound.h"
#include "BackEndModule.h"
#include "Program.h"
#include "SoundBackEnd.h"
#include "SoundHold.h"
#include "WavHeader.h"

namespace {

class QtSound : public Sound {
public:
    explicit QtSound(const QString& module) : module_(module.isEmpty() ? kSoundModule : module) {}

    // Holds the program while the sound plays, never longer than the samples
    // the file holds last; as long as that also where nothing can play it, so
    // that what waits for the sound (a notice) lasts the same.
    void playSync(const QString& name) override
    {
        const WavSound wav = start(name, 1);
        SoundBackEnd* playing = playing_;
        holdForSound(wav.lengthMs, playing ? std::function<bool()>([playing] { return playing->isPlaying(); })
                                           : std::function<bool()>());
    }
    void playAsync(const QString& name) override { start(name, 1); }
    void playLoop(const QString& name) override { start(name, -1); }
    void stop() override
    {
        if (backEnd_)
            backEnd_->stop();
    }
    void beep() override
    {
        if (SoundBackEnd* b = backEnd(); b && b->hasOutput())
            b->beep();
    }

private:
    // The module is loaded when the first sound plays; missing or unloadable,
    // every sound is silent, as with no audio device.
    SoundBackEnd* backEnd()
    {
        if (!looked_) {
            looked_ = true;
            backEnd_ = loadBackEnd<SoundBackEnd>(module_);
        }
        return backEnd_;
    }

    // A new sound replaces one still playing. A missing file, or one whose
    // header and size do not describe a playable sound, is silent at once.
    WavSound start(const QString& name, int loops)
    {
        stop();
        playing_ = nullptr;
        const QString path = findProgramFile(name);
        if (path.isEmpty())
            return {};
        const WavSound wav = readWav(path);
        if (!wav.playable)
            return wav;
        if (SoundBackEnd* b = backEnd(); b && b->hasOutput()) {
            b->play(path, loops);
            playing_ = b;
        }
        return wav;
    }

    QString module_;
    bool looked_ = false;
    SoundBackEnd* backEnd_ = nullptr;
    SoundBackEnd* playing_ = nullptr;
};

std::unique_ptr<Sound>& current()
{
    static std::unique_ptr<Sound> s;
    return s;
}

} // namespace

std::unique_ptr<Sound> makeQtSound(const QString& module)
{
    return std::make_unique<QtSound>(module);
}

Sound& sound()
{
    if (!current())
        current() = makeQtSound();
    return *current();
}

std::unique_ptr<Sound> installSound(std::unique_ptr<Sound> s)
{
    std::swap(current(), s);
    return s;
}
