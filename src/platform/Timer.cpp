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

void responsivePause(Timer& timer)
{
    timer.setEnabled(true);
    while (timer.enabled())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}
