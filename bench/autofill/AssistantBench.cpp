// What the construction assistant costs: reading the word list and the
// glosses when it is first opened, and the refresh after a click (letter
// pool, words for the active clue, health check, definition ideas).
#include "assist/Answers.h"
#include "assist/Glosses.h"
#include "assist/HealthCheck.h"
#include "assist/LetterPool.h"
#include "assist/Suggestions.h"
#include "grid/Acrostic.h"
#include "grid/PuzzleBuilder.h"

#include <benchmark/benchmark.h>

namespace {

void FirstOpen(benchmark::State& state)
{
    for (auto _ : state) {
        WordList words = WordList::read(WordList::defaultFolder());
        Glosses glosses = Glosses::read(Glosses::defaultFolder());
        benchmark::DoNotOptimize(words);
        benchmark::DoNotOptimize(glosses);
        if (words.empty() || glosses.empty())
            state.SkipWithError("scowl or wordnet-base is not installed");
    }
}
BENCHMARK(FirstOpen)->Unit(benchmark::kMillisecond)->Iterations(5);

// One refresh per clue of a 208-letter quotation, half-way through: clue
// answers of two letters, so that many words continue them.
void RefreshAfterClick(benchmark::State& state)
{
    static const WordList words = WordList::read(WordList::defaultFolder());
    static const Glosses glosses = Glosses::read(Glosses::defaultFolder());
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

BENCHMARK_MAIN();
