#include "TestEnv.h"
#include "puzzle/AidSwitches.h"
#include "puzzle/PuzzleBuilder.h"
#include "platform/HelpViewer.h"
#include "platform/Program.h"
#include "platform/ProgramLauncher.h"
#include "platform/Sound.h"
#include "platform/SystemMetrics.h"
#include "puzzle/SharedState.h"

#include <QFile>
#include <QProcess>

namespace {
// Always draws the first cell, so the built puzzles do not depend on the clock.
class FirstCellRandom : public RandomSource {
public:
    void seedFromClock() override {}
    int between1And(int) override { return 1; }
};
} // namespace

void ProgramTest::SetUp()
{
    ASSERT_TRUE(dir.isValid());
    resetSharedState();
    resetAids();
    auto s = std::make_unique<RecordingSound>();
    // The pointer is taken before the move, which leaves the unique_ptr empty. The fixture doesn't
    // own the recorder, so the pointer is not for use once TearDown has installed null.
    sounds = s.get();
    installSound(std::move(s));
    auto h = std::make_unique<RecordingHelpViewer>();
    help = h.get();
    installHelpViewer(std::move(h));
    auto l = std::make_unique<RecordingLauncher>();
    launcher = l.get();
    installProgramLauncher(std::move(l));
    SystemMetrics m;
    m.cxFullScreen = 800;
    m.cyFullScreen = 460;
    m.cyMenu = 20;
    m.cyCaption = 20;
    m.cxScreen = 800;
    m.cyScreen = 600;
    setSystemMetrics(m);
    program().path = tempPath(QStringLiteral("plxwdemo"));
    program().arguments.clear();
}

void ProgramTest::TearDown()
{
    resetSharedState();
    resetAids();
    installSound(nullptr);
    installHelpViewer(nullptr);
    installProgramLauncher(nullptr);
}

void ProgramTest::writeSettings(const QByteArray& text) const
{
    writeBytes(settingsPath(), text);
}

// A failed ASSERT leaves only this function; the calling test runs on with the failure recorded.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(f.write(bytes), bytes.size());
}

QByteArray readBytes(const QString& path)
{
    QFile f(path);
    // A file that can't be opened reads as empty, just like one with no bytes.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

ProgramRun runProgram(const QString& program, const QStringList& args, const QString& folder, int timeoutMs)
{
    QProcess p;
    p.setWorkingDirectory(folder);
    p.start(program, args);
    if (!p.waitForFinished(timeoutMs)) {
        ADD_FAILURE() << "still running: " << args.join(' ').toStdString();
        p.kill();
        // Waits for the kill to take effect, so that the exit status read below is final: a killed
        // process counts as crashed and gives -1.
        p.waitForFinished();
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromLocal8Bit(p.readAllStandardError()),
            QString::fromLocal8Bit(p.readAllStandardOutput())};
}

QByteArray recordBytes(const PuzzleRecord& record)
{
    return QByteArray(reinterpret_cast<const char*>(&record), sizeof record);
}

PuzzleRecord samplePuzzle()
{
    PuzzleRecord rec;
    rec.clear();
    FirstCellRandom random;
    // The fixed draw makes the same record on each call. Clue 3 gets no definition here.
    buildPuzzle(rec, {QStringLiteral("THE CAT SAT")}, QStringLiteral("TCS"), random);
    rec.setClueDefinition(1, QStringLiteral("Definite article"));
    rec.setClueDefinition(2, QStringLiteral("Feline"));
    return rec;
}
