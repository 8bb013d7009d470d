#pragma once
#include <QString>
#include <functional>

// The solving timer: the time spent on a puzzle while its window was active,
// kept per puzzle across runs in a file beside the settings file.

// Milliseconds on a clock that never goes back; tests install their own.
using SolvingClock = std::function<qint64()>;
// nullptr puts the steady clock back.
void installSolvingClock(SolvingClock clock);

class SolvingTimer {
public:
    // A puzzle begins, paused, with the time it had already taken.
    void start(const QString& puzzlePath, qint64 elapsedMs);
    // No puzzle: paused at nothing.
    void stop();
    void setRunning(bool on);
    bool running() const { return running_; }
    qint64 elapsedMs() const;
    const QString& puzzlePath() const { return path_; }

private:
    QString path_;
    qint64 banked_ = 0;     // time of the spans already ended
    qint64 since_ = 0;      // clock reading when the running span began
    bool running_ = false;
};

// "m:ss", or "h:mm:ss" from an hour on.
QString clockText(qint64 ms);

// A puzzle's key in the file of times: its path, with nothing in it that may
// end the key or start a section.
QString timesKeyFor(const QString& puzzlePath);

// The file of times: "PLXTIMES.INI" in the settings file's folder.
QString timesFilePath(const QString& settingsPath);
// A puzzle's stored time in milliseconds (whole seconds); 0 when none is kept.
qint64 storedSolvingTime(const QString& timesPath, const QString& puzzlePath);
// Raises the settings file's write error when the file cannot be written.
void storeSolvingTime(const QString& timesPath, const QString& puzzlePath, qint64 ms);
