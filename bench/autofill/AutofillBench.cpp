// Autofill on the quotations of quotations.txt, each built into a puzzle with
// fixed random draws. Prints per quotation the time, whether it filled, the
// search steps and the widest word level used. Pass --quotations=FILE to use
// another file, --words=FOLDER for another word list folder, --budget=MS to
// give each autofill another time than the program's 5 s.
#include "assist/Autofill.h"
#include "assist/LetterPool.h"
#include "grid/PuzzleBuilder.h"

#include <QFile>
#include <QString>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <iostream>

namespace {

struct Quotation {
    QString acrostic;
    QString text;
};

std::vector<Quotation> readQuotations(const QString& path)
{
    std::vector<Quotation> all;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return all;
    while (!f.atEnd()) {
        const QString line = QString::fromUtf8(f.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const qsizetype bar = line.indexOf('|');
        if (bar > 0)
            all.push_back({line.left(bar), line.mid(bar + 1)});
    }
    return all;
}

const WordList* words = nullptr;
std::chrono::milliseconds budget = std::chrono::seconds(5);

void runAutofill(benchmark::State& state, const Quotation& q)
{
    SeededRandom random(1);
    PuzzleRecord built;
    buildPuzzle(built, {q.text}, q.acrostic, random);
    AutofillResult last;
    for (auto _ : state) {
        PuzzleRecord rec = built;
        last = autofill(rec, *words, budget);
        benchmark::DoNotOptimize(rec);
        if (!last.placed.empty() && letterPoolOf(rec).total != 0)
            state.SkipWithError("a free letter is left after the fill");
    }
    state.counters["filled"] = last.search.outcome == FillSearch::Outcome::Filled;
    state.counters["steps"] = double(last.search.steps);
    state.counters["level"] = last.search.widestLevel;
    state.counters["letters"] = double(collectQuotation({q.text}).replace(" ", "").size());
}

} // namespace

int main(int argc, char** argv)
{
    QString quotations = QStringLiteral(PLX_QUOTATIONS);
    QString folder = WordList::defaultFolder();
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--quotations=", 13) == 0)
            quotations = QString::fromLocal8Bit(argv[i] + 13);
        else if (std::strncmp(argv[i], "--words=", 8) == 0)
            folder = QString::fromLocal8Bit(argv[i] + 8);
        else if (std::strncmp(argv[i], "--budget=", 9) == 0) {
            char* end = nullptr;
            const long ms = std::strtol(argv[i] + 9, &end, 10);
            if (end == argv[i] + 9 || *end != '\0' || ms <= 0) {
                std::cerr << "--budget wants a number of milliseconds above 0\n";
                return 1;
            }
            budget = std::chrono::milliseconds(ms);
        }
        else
            rest.push_back(argv[i]);
    }
    const auto start = std::chrono::steady_clock::now();
    static const WordList list = WordList::read(folder);
    std::cerr << "word list: " << list.size() << " words read in "
              << std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count()
              << " ms\n";
    if (list.empty()) {
        std::cerr << "no word list in " << folder.toStdString() << " (install scowl)\n";
        return 1;
    }
    words = &list;
    static const std::vector<Quotation> all = readQuotations(quotations);
    if (all.empty()) {
        std::cerr << "no quotations in " << quotations.toStdString() << '\n';
        return 1;
    }
    for (const Quotation& q : all)
        benchmark::RegisterBenchmark(q.acrostic.toStdString().c_str(),
                                     [&q](benchmark::State& s) { runAutofill(s, q); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    int n = int(rest.size());
    benchmark::Initialize(&n, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
