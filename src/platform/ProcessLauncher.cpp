#include "CommandLine.h"
#include "ProgramLauncher.h"
#include "WindowRaise.h"

#include <QFile>
#include <QProcess>
#include <map>
#include <optional>

namespace {

// The state letter and start time of a process from /proc, so that a process
// id used again by another program later does not count as ours.
struct ProcessStat {
    char state;
    QByteArray startTime;
};

std::optional<ProcessStat> readStat(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray line = f.readAll();
    // The command name may hold spaces and parentheses; the fields follow the last ')'.
    const qsizetype close = line.lastIndexOf(')');
    if (close < 0)
        return std::nullopt;
    const QList<QByteArray> fields = line.mid(close + 2).split(' ');
    // Fields from the state (3rd of the file) on; the start time is the 22nd.
    if (fields.size() < 20 || fields[0].isEmpty())
        return std::nullopt;
    return ProcessStat{fields[0][0], fields[19]};
}

class ProcessLauncher : public ProgramLauncher {
public:
    qint64 start(const QString& commandLine) override
    {
        const std::optional<QStringList> words = splitCommandLine(commandLine);
        if (!words || words->isEmpty())
            return 0;
        qint64 pid = 0;
        if (!QProcess::startDetached(words->first(), words->mid(1), QString(), &pid) || pid <= 0)
            return 0;
        const std::optional<ProcessStat> stat = readStat(pid);
        started_[pid] = stat ? stat->startTime : QByteArray();
        return pid;
    }

    bool isRunning(qint64 instance) override
    {
        const auto it = started_.find(instance);
        if (it == started_.end())
            return false;
        const std::optional<ProcessStat> stat = readStat(instance);
        // Z: ended but not yet reaped by whoever adopted it; X: dead.
        if (!stat || stat->state == 'Z' || stat->state == 'X' || stat->startTime != it->second) {
            started_.erase(it);
            return false;
        }
        return true;
    }

    void bringForward(qint64 instance) override
    {
        if (isRunning(instance))
            raiseWindowOfProcess(instance);
    }

private:
    std::map<qint64, QByteArray> started_;
};

std::unique_ptr<ProgramLauncher>& current()
{
    static std::unique_ptr<ProgramLauncher> l;
    return l;
}

} // namespace

std::unique_ptr<ProgramLauncher> makeProcessLauncher()
{
    return std::make_unique<ProcessLauncher>();
}

ProgramLauncher& programLauncher()
{
    if (!current())
        current() = makeProcessLauncher();
    return *current();
}

std::unique_ptr<ProgramLauncher> installProgramLauncher(std::unique_ptr<ProgramLauncher> l)
{
    std::swap(current(), l);
    return l;
}
