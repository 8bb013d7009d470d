#pragma once
#include <QString>
#include <QtGlobal>
#include <memory>

// Starts other programs from a command line and keeps an eye on them.
// An instance is what start() returned: 0 or another value that names no
// running program means "not running".
class ProgramLauncher {
public:
    virtual ~ProgramLauncher() = default;
    // Splits the command line into program and arguments as a shell would and
    // starts the program without a shell. 0 when it cannot be started.
    virtual qint64 start(const QString& commandLine) = 0;
    virtual bool isRunning(qint64 instance) = 0;
    // Brings the program's window forward, as far as the desktop allows.
    virtual void bringForward(qint64 instance) = 0;
};

ProgramLauncher& programLauncher();
std::unique_ptr<ProgramLauncher> installProgramLauncher(std::unique_ptr<ProgramLauncher> l);

// Starts programs as detached processes; an instance is a process id.
std::unique_ptr<ProgramLauncher> makeProcessLauncher();
