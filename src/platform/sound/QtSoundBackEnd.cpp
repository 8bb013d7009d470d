// The sound module: QtMultimedia behind the program's sound back end.
#include "platform/SoundBackEnd.h"

#include <QApplication>
#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <memory>

class QtSoundBackEnd : public QObject, public SoundBackEnd {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID PLX_SOUND_BACK_END_IID)
    Q_INTERFACES(SoundBackEnd)

public:
    ~QtSoundBackEnd() override
    {
        // Unloaded after the application object: the player is left to the end of the process.
        if (!QCoreApplication::instance())
            (void)effect_.release();
    }
    bool hasOutput() override { return !QMediaDevices::audioOutputs().isEmpty(); }
    void play(const QString& path, int loops) override
    {
        stop();
        effect_ = std::make_unique<QSoundEffect>();
        effect_->setSource(QUrl::fromLocalFile(path));
        effect_->setLoopCount(loops < 0 ? int(QSoundEffect::Infinite) : loops);
        effect_->play();
    }
    bool isPlaying() override
    {
        return effect_ && (effect_->isPlaying() || effect_->status() == QSoundEffect::Loading);
    }
    void stop() override
    {
        if (effect_)
            effect_->stop();
    }
    void beep() override { QApplication::beep(); }

private:
    std::unique_ptr<QSoundEffect> effect_;
};

#include "QtSoundBackEnd.moc"
