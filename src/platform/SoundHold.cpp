/*
 * Blocks the caller in a nested event loop until a sound stops or its time runs out, or hands the
 * wait to an installed hook.
 */
#include "SoundHold.h"

#include <QEventLoop>
#include <QTimer>

namespace {
SoundHoldHook& holdHook()
{
    static SoundHoldHook hook;
    return hook;
}
} // namespace

SoundHoldHook installSoundHoldHook(SoundHoldHook hook)
{
    std::swap(holdHook(), hook);
    return hook;
}

void holdForSound(int ms, const std::function<bool()>& stillPlaying)
{
    if (ms <= 0)
        return;
    // Copied out of the shared slot, so a hook that installs another one does not destroy itself
    // while running.
    if (const SoundHoldHook hook = holdHook()) {
        hook(ms);
        return;
    }
    QEventLoop wait;
    QTimer end;
    end.setSingleShot(true);
    end.setTimerType(Qt::PreciseTimer);
    QObject::connect(&end, &QTimer::timeout, &wait, &QEventLoop::quit);
    QTimer poll;
    if (stillPlaying) {
        QObject::connect(&poll, &QTimer::timeout, &wait, [&] {
            if (!stillPlaying())
                wait.quit();
        });
        poll.start(10);
    }
    end.start(ms);
    wait.exec(QEventLoop::ExcludeUserInputEvents);
}
