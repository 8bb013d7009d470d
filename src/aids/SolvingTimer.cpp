/*
 * Adds up solving time in milliseconds as a banked total plus the span still running, and keeps it
 * per puzzle in an ini file. A caller passes the stored time to start(), which leaves the timer
 * paused, turns it on and off with setRunning(), and hands elapsedMs() back to storeSolvingTime().
 * The file holds whole seconds.
 */
#include "SolvingTimer.h"

#include "platform/IniFile.h"

#include <QElapsedTimer>
#include <QUrl>
#include <algorithm>
#include <limits>

namespace {

const QString kTimesSection = QStringLiteral("SolvingTimes");

// While the function held here is empty, now() reads its own steady clock instead.
SolvingClock& testClock()
{
    static SolvingClock c;
    return c;
}

qint64 now()
{
    if (testClock())
        return testClock()();
    static QElapsedTimer steady = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return steady.elapsed();
}

} // namespace

QString timesKeyFor(const QString& puzzlePath)
{
    // Only '/' is exempted from the encoding, so "a/b=c" becomes "a/b%3Dc".
    return QString::fromLatin1(QUrl::toPercentEncoding(puzzlePath, "/"));
}

void installSolvingClock(SolvingClock c)
{
    testClock() = std::move(c);
}

void SolvingTimer::start(const QString& puzzlePath, qint64 elapsedMs)
{
    path_ = puzzlePath;
    banked_ = std::max<qint64>(0, elapsedMs);
    running_ = false;
}

void SolvingTimer::stop()
{
    start(QString(), 0);
}

void SolvingTimer::setRunning(bool on)
{
    // A repeated call must not move since_, or the time of the running span would be lost.
    if (on == running_)
        return;
    if (on)
        since_ = now();
    else
        banked_ += std::max<qint64>(0, now() - since_);
    running_ = on;
}

qint64 SolvingTimer::elapsedMs() const
{
    return banked_ + (running_ ? std::max<qint64>(0, now() - since_) : 0);
}

QString clockText(qint64 ms)
{
    // 3725000 ms is 3725 s and gives "1:02:05"; a negative time counts as 0.
    const qint64 s = std::max<qint64>(0, ms) / 1000;
    const auto two = [](qint64 v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    if (s >= 3600)
        return QStringLiteral("%1:%2:%3").arg(s / 3600).arg(two(s / 60 % 60), two(s % 60));
    return QStringLiteral("%1:%2").arg(s / 60).arg(two(s % 60));
}

QString timesFilePath(const QString& settingsPath)
{
    return settingsPath.left(settingsPath.lastIndexOf(QLatin1Char('/')) + 1) + QStringLiteral("PLXTIMES.INI");
}

qint64 storedSolvingTime(const QString& timesPath, const QString& puzzlePath)
{
    if (puzzlePath.isEmpty())
        return 0;
    return qint64(std::max(0, IniFile(timesPath).readInteger(kTimesSection, timesKeyFor(puzzlePath), 0))) * 1000;
}

void storeSolvingTime(const QString& timesPath, const QString& puzzlePath, qint64 ms)
{
    if (puzzlePath.isEmpty())
        return;
    // Capped before the narrowing to int; 61999 ms is stored as 61.
    const qint64 seconds = std::min<qint64>(std::max<qint64>(0, ms) / 1000, std::numeric_limits<int>::max());
    IniFile(timesPath, IniFile::Use::Shared).writeInteger(kTimesSection, timesKeyFor(puzzlePath), int(seconds));
}
