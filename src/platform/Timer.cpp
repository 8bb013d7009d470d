/*
 * Wraps a repeating QTimer whose ticks run a replaceable handler, and offers a pause that pumps
 * events until that handler switches the timer off.
 */
#include "Timer.h"
#include "ErrorGuard.h"

#include <QCoreApplication>

Timer::Timer(QObject* parent) : QObject(parent)
{
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] { guardEvent([this] { tick(); }); });
}

void Timer::setInterval(int ms)
{
    interval_ = ms;
    timer_.setInterval(ms);
}

void Timer::setEnabled(bool on)
{
    enabled_ = on;
    // Passing interval_ here makes the default of 1000 count even if setInterval was not called.
    if (on)
        timer_.start(interval_);
    else
        timer_.stop();
}

void Timer::tick()
{
    if (onTimer)
        onTimer();
}

namespace {
PauseHook& pauseHook()
{
    static PauseHook hook;
    return hook;
}
} // namespace

PauseHook installPauseHook(PauseHook hook)
{
    std::swap(pauseHook(), hook);
    return hook;
}

void responsivePause(Timer& timer)
{
    timer.setEnabled(true);
    if (const PauseHook hook = pauseHook())
        hook(timer);
    // Does not run at all if the hook has already disabled the timer.
    while (timer.enabled())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}
