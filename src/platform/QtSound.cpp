#include "Sound.h"
#include "Program.h"
#include "SoundHold.h"
#include "WavHeader.h"

#include <QApplication>
#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace {

class QtSound : public Sound {
public:
    ~QtSound() override
    {
        // The device made for the whole run goes after the application object;
        // its player is then only left to the end of the process.
        if (!QCoreApplication::instance())
            (void)effect_.release();
    }
    // Holds the program while the sound plays, never longer than the samples
    // the file holds last; as long as that also where nothing can play it, so
    // that what waits for the sound (a notice) lasts the same.
    void playSync(const QString& name) override
    {
        const WavSound wav = start(name, 1);
        QSoundEffect* e = effect_.get();
        if (!e) {
            holdForSound(wav.lengthMs, nullptr);
            return;
        }
        holdForSound(wav.lengthMs, [this, e] {
            return effect_.get() == e && (e->isPlaying() || e->status() == QSoundEffect::Loading);
        });
    }
    void playAsync(const QString& name) override { start(name, 1); }
    void playLoop(const QString& name) override { start(name, QSoundEffect::Infinite); }
    void stop() override
    {
        if (effect_)
            effect_->stop();
    }
    void beep() override
    {
        if (hasOutput())
            QApplication::beep();
    }

private:
    static bool hasOutput() { return !QMediaDevices::audioOutputs().isEmpty(); }

    // A new sound replaces one still playing. A missing file, or one whose
    // header and size do not describe a playable sound, is silent at once;
    // with no audio device nothing plays.
    WavSound start(const QString& name, int loops)
    {
        stop();
        effect_.reset();
        const QString path = findProgramFile(name);
        if (path.isEmpty())
            return {};
        const WavSound wav = readWav(path);
        if (!wav.playable || !hasOutput())
            return wav;
        effect_ = std::make_unique<QSoundEffect>();
        effect_->setSource(QUrl::fromLocalFile(path));
        effect_->setLoopCount(loops);
        effect_->play();
        return wav;
    }

    std::unique_ptr<QSoundEffect> effect_;
};

std::unique_ptr<Sound>& current()
{
    static std::unique_ptr<Sound> s;
    return s;
}

} // namespace

std::unique_ptr<Sound> makeQtSound()
{
    return std::make_unique<QtSound>();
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
