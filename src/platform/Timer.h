#pragma once
#include <QObject>
#include <QTimer>
#include <functional>

// A window timer: an interval, an enabled switch and a tick handler.
class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(QObject* parent = nullptr);

    std::function<void()> onTimer;

    int interval() const { return interval_; }
    void setInterval(int ms);
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);

private:
    void tick();

    QTimer timer_;
    int interval_ = 1000;
    bool enabled_ = false;
};

// The responsive pause: enables the timer and keeps processing window
// messages until the timer's tick handler has disabled it again.
void responsivePause(Timer& timer);

// Tests take the waiting out of pauses: an installed hook runs once the timer
// is enabled and may tick it at once (onTimer); the pause still lasts until
// the timer is disabled. Returns the previous hook.
using PauseHook = std::function<void(Timer&)>;
PauseHook installPauseHook(PauseHook hook);
