// A letter typed into the real main window, from the key to the repainted
// window, with every aid on (the modern solver's kit included, the pencil
// on) and with every aid off. The goal with every aid on: a median of at most
// 2 ms a key. A 31 x 11 grid of 26 clues at the cell size of a 1280 x 1024 screen.
#include "aids/AidsController.h"
#include "aids/SolvingKit.h"
#include "app/Palimphrase.h"
#include "app/Windows.h"
#include "platform/PaintBox.h"
#include "platform/Program.h"
#include "platform/IniFile.h"
#include "platform/SystemMetrics.h"
#include "platform/testing/ScriptedModalSeam.h"
#include "puzzle/AidSwitches.h"
#include "puzzle/SharedState.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <optional>

namespace {

constexpr int kColumns = 31, kRows = 11;

PuzzleRecord benchPuzzle()
{
    PuzzleRecord rec;
    rec.clear();
    rec.columnCount = kColumns;
    rec.rowCount = kRows;
    int i = 0, letters = 0;
    for (int r = 1; r <= kRows; ++r)
        for (int c = 1; c <= kColumns; ++c, ++i) {
            const bool black = i % 7 == 6;
            rec.setSol(c, r, black ? kBlackCell : std::uint8_t('A' + i % 26));
            if (black) {
                rec.setUse(c, r, 1);
                continue;
            }
            const int clue = letters % 26 + 1, k = letters / 26 + 1;
            rec.setUse(c, r, std::int16_t(clue + 100 * k));
            rec.setAnswer(clue + 100 * k, makeCellRef(c, r));
            ++letters;
        }
    for (int clue = 1; clue <= 26; ++clue)
        rec.setClueDefinition(clue, "A definition of middling length");
    return rec;
}

struct Window {
    QTemporaryDir dir;
    std::optional<ScopedScriptedSeam> seam;
    std::optional<ProgramWindows> windows;
    std::vector<CellPos> cells;
    std::size_t next = 0;
    TPalimphrase& main() { return *windows->main; }
};

Window* window = nullptr;

// Counts the paints the grid gets on screen.
class PaintCounter : public QObject {
public:
    PaintCounter(QWidget* w, int& count) : w_(w), count_(count) { w->installEventFilter(this); }
    ~PaintCounter() override { w_->removeEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++count_;
        return false;
    }

private:
    QWidget* w_;
    int& count_;
};

void setAids(bool on)
{
    for (int i = 0; i < int(Aid::Count); ++i)
        setAidOn(Aid(i), on);
    window->main().Aids->AidsChanged();
    if (on && !window->main().Kit->pencilOn())
        window->main().Kit->Pencil1->trigger();
    QApplication::processEvents();
}

// Each key lands on the next letter cell in turn, clicked first (not timed);
// right and wrong letters by turns, so that the autocheck marks and unmarks.
void typeLetters(benchmark::State& state, bool aids)
{
    setAids(aids);
    TPalimphrase& w = window->main();
    int n = 0, painted = 0, unpainted = 0;
    PaintCounter counter(w.GridImage, painted);
    for (auto _ : state) {
        state.PauseTiming();
        const CellPos p = window->cells[window->next++ % window->cells.size()];
        QTest::mouseClick(w.GridImage, Qt::LeftButton, {},
                          QPoint(gridLeft + (p.col - 1) * cellSize + cellSize / 2, gridTop + (p.row - 1) * cellSize + cellSize / 2));
        QApplication::processEvents();
        const char letter = ++n % 2 ? char(puzzle.sol(p.col, p.row)) : 'Q';
        const int before = painted;
        state.ResumeTiming();
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &w, char(letter - 'A' + 'a'));
        QApplication::processEvents();
        unpainted += painted == before ? 1 : 0;
    }
    // A run whose keys did not reach the screen measured nothing.
    if (unpainted > 0)
        state.SkipWithError("the grid was not repainted after each key");
    setAids(false);
}

void KeyPressEveryAidOn(benchmark::State& state)
{
    typeLetters(state, true);
}

void KeyPressClassic(benchmark::State& state)
{
    typeLetters(state, false);
}

BENCHMARK(KeyPressClassic)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(400)->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(KeyPressEveryAidOn)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(400)->Repetitions(5)
    ->ReportAggregatesOnly(true);

class GoalReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median" && !r.error_occurred)
                times_[r.run_name.function_name] = r.GetAdjustedRealTime();
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("median per key: every aid off %.2f ms, every aid on %.2f ms (goal: at most 2.00)\n",
                    times_["KeyPressClassic"], times_["KeyPressEveryAidOn"]);
    }

private:
    std::map<std::string, double> times_;
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Window w;
    window = &w;
    w.seam.emplace();
    // A 1280 x 1024 screen with its caption and menu.
    setSystemMetrics({1280, 1024 - 20 - 20, 20, 20, 1280, 1024});
    program().path = w.dir.filePath(QStringLiteral("plxwdemo"));
    const QString path = w.dir.filePath(QStringLiteral("BENCH.PLX"));
    const PuzzleRecord rec = benchPuzzle();
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(reinterpret_cast<const char*>(&rec), sizeof rec) != qint64(sizeof rec))
        return 1;
    f.close();
    w.windows.emplace(createWindows());
    w.main().Aids->AidsChanged();
    w.main().setGeometry(0, 0, 1280, 1004);
    w.main().show();
    QApplication::setActiveWindow(&w.main());
    (*w.seam)->files.push_back(path);
    w.main().Solve1->trigger();
    if (PuzzleMode != Solving)
        return 1;
    for (int r = 1; r <= kRows; ++r)
        for (int c = 1; c <= kColumns; ++c)
            if (puzzle.sol(c, r) != kBlackCell)
                w.cells.push_back({c, r});
    QApplication::processEvents();

    benchmark::Initialize(&argc, argv);
    GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // The window goes before the application; nothing is saved.
    puzzleModified = false;
    w.windows.reset();
    return 0;
}
