#include "Sound.h"
#include "Program.h"

#include <QApplication>
#include <QAudioDevice>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace {

class QtSound : public Sound {
public:
    void playSync(const QString& name) override
    {
        QSoundEffect* e = start(name, 1);
        if (!e)
            return;
        // Waits while still serving the window, as long as the sound lasts.
        QElapsedTimer t;
        t.start();
        while ((e->isPlaying() || e->status() == QSoundEffect::Loading) && t.elapsed() < 30000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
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

    QSoundEffect* start(const QString& name, int loops)
    {
        if (!hasOutput())
            return nullptr;
        const QString path = findProgramFile(name);
        if (path.isEmpty())
            return nullptr;
        stop();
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
