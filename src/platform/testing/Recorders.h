#pragma once
#include "platform/HelpViewer.h"
#include "platform/ProgramLauncher.h"
#include "platform/Sound.h"

#include <QStringList>
#include <set>

// Records every sound call as "sync NAME", "async NAME", "loop NAME", "stop", "beep".
class RecordingSound : public Sound {
public:
    QStringList calls;
    void playSync(const QString& name) override { calls << "sync " + name; }
    void playAsync(const QString& name) override { calls << "async " + name; }
    void playLoop(const QString& name) override { calls << "loop " + name; }
    void stop() override { calls << "stop"; }
    void beep() override { calls << "beep"; }
};

// Records "open FILE CONTEXT" and "quit FILE".
class RecordingHelpViewer : public HelpViewer {
public:
    QStringList calls;
    void open(const QString& file, int context) override { calls << QString("open %1 %2").arg(file).arg(context); }
    void quit(const QString& file) override { calls << "quit " + file; }
};

// Records "start COMMANDLINE" and "forward INSTANCE". Each start returns the
// next instance (1, 2, ...) or 0 while failStarts is set; an instance runs
// until the test ends it.
class RecordingLauncher : public ProgramLauncher {
public:
    QStringList calls;
    bool failStarts = false;
    std::set<qint64> running;
    qint64 start(const QString& commandLine) override
    {
        calls << "start " + commandLine;
        if (failStarts)
            return 0;
        running.insert(++last_);
        return last_;
    }
    bool isRunning(qint64 instance) override { return running.count(instance) != 0; }
    void bringForward(qint64 instance) override { calls << QString("forward %1").arg(instance); }
    void endAll() { running.clear(); }

private:
    qint64 last_ = 0;
};
