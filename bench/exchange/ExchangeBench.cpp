// Export and import of a 31-clue puzzle: each is to take well under 5 ms.
#include "FullPuzzle.h"
#include "exchange/ExportFormats.h"
#include "exchange/IpuzImport.h"

#include <benchmark/benchmark.h>

namespace {

// Times three exporters and the ipuz importer on one shared puzzle, built at the first call here
// and reused afterwards. The importer is fed the output of the ipuz exporter, so it also shows
// whether that output can be read back.
const PuzzleRecord& puzzle()
{
    static const PuzzleRecord rec = fullPuzzle();
    return rec;
}

const PuzzleInfo kInfo{QStringLiteral("MERCY"), QStringLiteral("William Shakespeare")};

void ExportIpuz(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(exportIpuz(puzzle(), kInfo));
}

void ImportIpuz(benchmark::State& state)
{
    // Exported once outside the loop, so that only the import is timed.
    const QByteArray ipuz = exportIpuz(puzzle(), kInfo);
    for (auto _ : state) {
        const ImportResult result = importIpuz(ipuz);
        if (!result.ok)
            state.SkipWithError("the exported puzzle did not import");
        benchmark::DoNotOptimize(result.record);
    }
    state.counters["bytes"] = double(ipuz.size());
}

void ExportText(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(exportText(puzzle(), kInfo));
}

void ExportWebPage(benchmark::State& state)
{
    // Declared outside the loop so that the last page is still there for its size to be reported.
    QByteArray page;
    for (auto _ : state)
        benchmark::DoNotOptimize(page = exportWebPage(puzzle(), kInfo));
    state.counters["bytes"] = double(page.size());
}

} // namespace

BENCHMARK(ExportIpuz)->Unit(benchmark::kMillisecond);
BENCHMARK(ImportIpuz)->Unit(benchmark::kMillisecond);
BENCHMARK(ExportText)->Unit(benchmark::kMillisecond);
BENCHMARK(ExportWebPage)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
