// A full grid paint against a bare QPainter doing the same drawing: a 31 x 11
// grid at the cell size of a 1024-pixel-high screen. Prints both figures and
// their ratio; the grid paint should cost at most 1.5 times the baseline. The
// same paint with the solving aids' corner labels should cost at most 1.5
// times the plain one.
#include "puzzle/AidSwitches.h"
#include "puzzle/Checks.h"
#include "grid/GridDisplay.h"
#include "platform/Canvas.h"
#include "puzzle/SharedState.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>

namespace {

// 1024 - 20 (caption) - 20 (menu), in 23 rows: cells of 42. The box is 12 cells
// high and as wide as a 1280-pixel screen less 6.
constexpr int kCell = (1024 - 20 - 20) / 23;
constexpr int kWidth = 1280 - 6, kHeight = 12 * kCell;
constexpr int kColumns = 31, kRows = 11;

void setUpPuzzle()
{
    puzzle.clear();
    puzzle.columnCount = kColumns;
    puzzle.rowCount = kRows;
    int i = 0;
    for (int r = 1; r <= kRows; ++r)
        for (int c = 1; c <= kColumns; ++c, ++i) {
            const bool black = i % 7 == 6;
            puzzle.setSol(c, r, black ? kBlackCell : std::uint8_t('A' + i % 26));
            puzzle.setUse(c, r, black ? 1 : 0);
        }
    PuzzleMode = EditingGrid;
    cellSize = kCell;
}

QFont gridFont()
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize((10 * 96 + 36) / 72);
    f.setBold(true);
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

void GridImagePaint(benchmark::State& state)
{
    setUpPuzzle();
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    ImageCanvas cv(image);
    cv.font.name = QStringLiteral("System");
    cv.font.size = 10;
    cv.font.bold = true;
    for (auto _ : state) {
        paintGridImage(cv, kWidth, kHeight);
        benchmark::DoNotOptimize(image.constBits());
    }
}

// The solver's grid with the corner labels on (each cell's number and clue
// letter) and one clue tinted: every letter cell belongs to a clue, as in a
// finished puzzle.
void GridImagePaintLabelled(benchmark::State& state)
{
    setUpPuzzle();
    int letters = 0;
    for (int r = 1; r <= kRows; ++r)
        for (int c = 1; c <= kColumns; ++c) {
            if (puzzle.sol(c, r) == kBlackCell)
                continue;
            const int clue = letters % 26 + 1, k = letters / 26 + 1;
            puzzle.setUse(c, r, std::int16_t(clue + 100 * k));
            puzzle.setAnswer(clue + 100 * k, makeCellRef(c, r));
            puzzle.setEntry(c, r, puzzle.sol(c, r));
            ++letters;
        }
    PuzzleMode = Solving;
    setAidOn(Aid::ClueLetters, true);
    setAidOn(Aid::ActiveClueTint, true);
    tintedClue = 1;
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    ImageCanvas cv(image);
    cv.font.name = QStringLiteral("System");
    cv.font.size = 10;
    cv.font.bold = true;
    for (auto _ : state) {
        paintGridImage(cv, kWidth, kHeight);
        benchmark::DoNotOptimize(image.constBits());
    }
    resetAids();
}

// The same picture with one QPainter: surround, border, and each cell filled,
// outlined and lettered.
void BarePainter(benchmark::State& state)
{
    setUpPuzzle();
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    const QFont font = gridFont();
    const QFontMetrics fm(font);
    const int left = (kWidth - kColumns * kCell) / 2, top = (kHeight - kRows * kCell) / 2;
    for (auto _ : state) {
        QPainter p(&image);
        p.fillRect(image.rect(), QColor(0, 192, 192));
        p.setPen(Qt::black);
        p.drawRect(0, 0, kWidth - 1, kHeight - 1);
        p.setFont(font);
        for (int r = 1; r <= kRows; ++r)
            for (int c = 1; c <= kColumns; ++c) {
                const int x = left + (c - 1) * kCell, y = top + (r - 1) * kCell;
                const bool black = puzzle.sol(c, r) == kBlackCell;
                p.fillRect(x, y, kCell + 1, kCell + 1, black ? Qt::black : Qt::white);
                p.setPen(Qt::black);
                p.drawRect(x, y, kCell, kCell);
                if (!black) {
                    const QString letter(QChar::fromLatin1(char(puzzle.sol(c, r))));
                    p.setPen(QColor(0, 0, 128));
                    p.drawText(x + (kCell - fm.horizontalAdvance(letter)) / 2, y + fm.ascent(), letter);
                }
            }
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

// A shared machine is noisy: the medians of a few repetitions are compared.
BENCHMARK(GridImagePaint)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(GridImagePaintLabelled)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BarePainter)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Prints the two figures and their ratio after the usual table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median" && !r.error_occurred)
                times_[r.run_name.function_name] = r.GetAdjustedCPUTime();
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const double grid = times_["GridImagePaint"], bare = times_["BarePainter"];
        if (grid > 0 && bare > 0)
            std::printf("median CPU time: grid paint %.1f us, bare QPainter %.1f us, ratio %.2f (goal: at most 1.50)\n", grid, bare,
                        grid / bare);
        const double labelled = times_["GridImagePaintLabelled"];
        if (grid > 0 && labelled > 0)
            std::printf("with the corner labels: %.1f us, %.2f times the plain grid paint (goal: at most 1.50)\n", labelled,
                        labelled / grid);
    }

private:
    std::map<std::string, double> times_;
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
