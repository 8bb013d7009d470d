// What the construction assistant costs: reading the word list and the
// glosses when it is first opened, and the refresh after a click (letter
// pool, words for the active clue, health check, definition ideas).
#include "puzzle/Answers.h"
#include "assist/AssistData.h"
#include "assist/Glosses.h"
#include "assist/HealthCheck.h"
#include "assist/LetterPool.h"
#include "assist/Suggestions.h"
#include "puzzle/Acrostic.h"
#include "puzzle/PuzzleBuilder.h"

#include <benchmark/benchmark.h>
#include <fstream>
#include <iostream>
#include <string>

namespace {

// Resident memory of this process now, in MB.
double residentMB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

void FirstOpen(benchmark::State& state)
{
    for (auto _ : state) {
        AssistData data = readAssistData(WordList::defaultFolder(), Glosses::defaultFolder());
        benchmark::DoNotOptimize(data);
        if (data.words.empty() || data.glosses.empty())
            state.SkipWithError("scowl or wordnet-base is not installed");
    }
}
BENCHMARK(FirstOpen)->Unit(benchmark::kMillisecond)->Iterations(5);

// One refresh per clue of a 208-letter quotation, half-way through: clue
// answers of two letters, so that many words continue them.
void RefreshAfterClick(benchmark::State& state)
{
    static const AssistData data = readAssistData(WordList::defaultFolder(), Glosses::defaultFolder());
    const WordList& words = data.words;
    const Glosses& glosses = data.glosses;
    PuzzleRecord rec;
    SeededRandom random(1);
    buildPuzzle(rec,
                {"He had discovered a great law of human action, without knowing it, namely, that in order to make a "
                 "man or a boy covet a thing, it is only necessary to make the thing difficult to attain"},
                "MARKTWAINTOMSAWYER", random);
    for (int clue : cluesWithFirstLetter(rec))
        for (int c = 1; c <= rec.columnCount && answerLength(rec, clue) < 2; ++c)
            for (int r = 1; r <= rec.rowCount && answerLength(rec, clue) < 2; ++r)
                if (isFreeLetterCell(rec, c, r) && std::string("AEIOU").find(char(rec.sol(c, r))) != std::string::npos)
                    assignCellToClue(rec, clue, c, r);
    const std::vector<int> clues = cluesWithFirstLetter(rec);
    std::size_t i = 0;
    for (auto _ : state) {
        const int clue = clues[i++ % clues.size()];
        benchmark::DoNotOptimize(letterPoolOf(rec));
        benchmark::DoNotOptimize(suggestWords(rec, words, clue));
        benchmark::DoNotOptimize(checkHealth(rec, &words));
        benchmark::DoNotOptimize(glosses.ideasFor(QString::fromLatin1(answerText(rec, clue).c_str())));
    }
}
BENCHMARK(RefreshAfterClick)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // What the assistant's data holds once read, measured before any
    // benchmark runs: the resident memory it adds to the process.
    {
        const double before = residentMB();
        const AssistData data = readAssistData(WordList::defaultFolder(), Glosses::defaultFolder());
        const double after = residentMB();
        std::cout << "assistant data: " << data.words.size() << " words, " << data.words.stemCount() << " stems, "
                  << data.glosses.offensiveCount() << " offensive WordNet lemmas; read in " << data.readMilliseconds
                  << " ms; resident memory " << after - before << " MB (" << after << " MB in all)\n";
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
