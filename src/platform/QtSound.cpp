#include "Sound.h"
#include "Program.h"

#include <QApplication>
#include <QAudioDevice>
#include <QCoreApplication>
#include <QEventLoop>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

namespace {

// No effect of ours is longer than this; a sound that never reports its end
// must not hold the program for ever.
constexpr int kLongestSyncMs = 30000;

class QtSound : public Sound {
public:
    ~QtSound() override
    {
        // The device made for the whole run goes after the application object;
        // its player is then only left to the end of the process.
        if (!QCoreApplication::instance())
            (void)effect_.release();
    }
    void playSync(const QString& name) override
    {
        QSoundEffect* e = start(name, 1);
        if (!e)
            return;
        // The windows keep painting while the sound plays; clicks and keys wait
        // in the queue until it has ended, as with the blocking system call.
        QEventLoop wait;
        const auto checkEnd = [&] {
            if (effect_.get() != e || (!e->isPlaying() && e->status() != QSoundEffect::Loading))
                wait.quit();
        };
        QObject::connect(e, &QSoundEffect::playingChanged, &wait, checkEnd, Qt::QueuedConnection);
        QObject::connect(e, &QSoundEffect::statusChanged, &wait, checkEnd, Qt::QueuedConnection);
        // Another sound started meanwhile (by a timer) replaces this one and ends the wait.
        QObject::connect(e, &QObject::destroyed, &wait, &QEventLoop::quit);
        QTimer::singleShot(kLongestSyncMs, &wait, &QEventLoop::quit);
        QTimer::singleShot(0, &wait, checkEnd);
        wait.exec(QEventLoop::ExcludeUserInputEvents);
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

    // A new sound replaces one still playing. A missing or unplayable file, or
    // no audio device, is silent: the sound just does not play.
    QSoundEffect* start(const QString& name, int loops)
    {
        stop();
        if (!hasOutput())
            return nullptr;
        const QString path = findProgramFile(name);
        if (path.isEmpty())
            return nullptr;
        effect_ = std::make_unique<QSoundEffect>();
        effect_->setSource(QUrl::fromLocalFile(path));
        effect_->setLoopCount(loops);
        effect_->play();
        return effect_.get();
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
