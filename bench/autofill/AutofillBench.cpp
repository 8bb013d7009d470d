// Autofill on the quotations of quotations.txt, each built into a puzzle with
// fixed random draws. The whole set runs three times, restricted to one core,
// to two and to all the process may use, and the answers must be the same
// each time. Prints per quotation the time, the widest level, how many
// answers are of level 50 or commoner, how many rarer than 60, the breaks
// of the answer rules found by an independent check, and the peak
// memory of the fill; then the figures against the quality bar.
//
//   --quotations=FILE  another set, in the same format
//   --answers          one line per quotation, ACROSTIC|MS|answer answer ...
//                      in clue order (ACROSTIC|MS|none), one run only
//   --words=FOLDER     another scowl folder; --glosses=FOLDER another WordNet
//   --budget=MS        another outer limit than the program's 5 s
//   --optimal          the optimising search after the first fill, on 2 cores,
//                      over the tuning set and then the validation set: per
//                      quotation the cost, the words rarer than 50 and 60, the
//                      proven lower bound, the time to the first fill and to
//                      the end; with --answers one line a quotation,
//                      ACROSTIC|first ms|final ms|answers|proven, gap N or no fill
//   --nodes=N          the optimising search's step bound (default 4000);
//                      with --answers the line ends |cost rare least nodes
//   --compare-cbc      with --optimal: the same integer program solved whole
//                      by CBC alone (no ladder of levels), with no step bound
//                      under a clock of --cbc-seconds=S (default 300), side by side
#include "puzzle/Answers.h"
#include "assist/AnswerRules.h"
#include "assist/AssistData.h"
#include "assist/Autofill.h"
#include "assist/LetterPool.h"
#include "assist/Stems.h"
#include "puzzle/PuzzleBuilder.h"

#include <QFile>
#include <QFileInfo>
#include <QString>
#include <algorithm>
#include <climits>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <malloc.h>
#include <sched.h>
#include <string>
#include <vector>

namespace {

// Reads the quotations, builds each into a puzzle, lets autofill complete it and checks the
// finished answers apart from the search. A run is one pass over the set under one core limit. Its
// results stay in the order of the quotations, so the later comparisons match them by index. The
// table and the verdict both come from those results, and the exit status from the verdict. The
// core limit must be set before the fills of a run start, and the word data, read once, must
// outlive the checker that refers to it.
struct Quotation {
    QString acrostic;
    QString text;
    // What the integer program of ilp_compare.py has proven of it, if
    // anything: a third field after another bar.
    QString proven;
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
        // Skips a line with no bar (-1) and one whose acrostic would be empty (0).
        if (bar <= 0)
            continue;
        // For "ABC|Some text|note" the bars are at 3 and 13, so the text is the 13 - 3 - 1 = 9
        // characters from position 4, and the rest is the proven note. Without a second bar that
        // note stays empty, which main takes as nothing proven.
        const qsizetype second = line.indexOf('|', bar + 1);
        if (second < 0)
            all.push_back({line.left(bar), line.mid(bar + 1), {}});
        else
            all.push_back({line.left(bar), line.mid(bar + 1, second - bar - 1), line.mid(second + 1).trimmed()});
    }
    return all;
}

// A figure of /proc/self/status in MB.
double statusMB(const char* key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    // The key must include its colon. The number after it is in kB; stod skips the blanks before
    // it and stops at the unit, and 1024 turns it into MB. A key that isn't found gives 0.
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0)
            return std::stod(line.substr(std::strlen(key))) / 1024.0;
    return 0;
}

// The peak resident memory starts again from the present.
void resetPeak()
{
    // On Linux, writing 5 here sets VmHWM back to the current resident size. The temporary stream
    // is flushed and closed at the end of the statement, so the reset is done before the caller
    // reads any figure.
    std::ofstream("/proc/self/clear_refs") << "5";
}

std::string lower(std::string s)
{
    // The cast matters because tolower is undefined for negative values, which a plain char above
    // 127 can have.
    for (char& ch : s)
        ch = char(std::tolower(static_cast<unsigned char>(ch)));
    return s;
}

struct Result {
    std::string acrostic;
    double firstMs = -1;  // the first fill shown, with --optimal
    long cost = -1, lowerBound = -1, nodes = 0;
    long firstCost = -1;  // the first fill's, with --optimal
    int firstRare = 0;
    int rareAtLeast = 0;
    std::string optimality;
    int letters = 0;
    double ms = 0;
    double peakMB = 0;
    std::string outcome;
    std::vector<std::string> answers;  // clue order
    std::vector<int> levels;
    // Breaks of the rules between answers or with the quotation's words (a
    // root shared, one held by another), and answers that fail the
    // breakfast-table or the definition test.
    std::vector<std::string> pairBreaks, wordBreaks;
};

// The rules checked again from scratch with answerrules' functions, on the
// quotation's text as written (split at hyphens and apostrophes) and with
// roots worked out here, so that a fault of the word list's or the fill's
// bookkeeping shows.
struct Checker {
    // A reference, so the data must live as long as the checker.
    const AssistData& data;
    Stemmer stemmer;

    int levelOf(std::string_view lowerWord) const { return data.words.levelOf(lowerWord).value_or(INT_MAX); }
    std::vector<std::string> rootsOf(const std::string& word, bool quotation = false)
    {
        std::vector<std::string> out{stemmer.stem(word)};
        const std::vector<std::string> lemmas = data.glosses.lemmasOf(word);
        for (const std::string& l : lemmas)
            out.push_back(stemmer.stem(l));
        for (std::string& r :
             answerrules::compoundRoots(word, [this](std::string_view w) { return levelOf(w); }, stemmer, quotation))
            out.push_back(std::move(r));
        for (const std::string& l : lemmas)
            if (const std::string v = data.glosses.variantOf(l); !v.empty())
                out.push_back('~' + v);
        return out;
    }
    // Two answers: a root shared, or either holds the other.
    bool clash(const std::string& a, const std::string& b)
    {
        return a.find(b) != std::string::npos || b.find(a) != std::string::npos
            || answerrules::shareRoot(rootsOf(a), rootsOf(b));
    }
    bool clashWithQuotation(const std::string& answer, const std::string& word)
    {
        return answerrules::clashesWithQuotationWord(answer, rootsOf(answer), word, rootsOf(word, true),
                                                     [this](std::string_view w) { return levelOf(w); });
    }
    // What is wrong with the answer by itself, or "".
    std::string fault(const std::string& word, int level)
    {
        const std::vector<std::string> lemmas = data.glosses.lemmasOf(word);
        if (answerrules::failsBreakfastTest(word, lemmas, data.glosses))
            return "fails the breakfast-table test";
        if (!data.glosses.empty() && !answerrules::definable(word, lemmas, level, data.glosses))
            return "has no definition";
        return "";
    }
};

Result runOne(const Quotation& q, const AssistData& data, const FillOptions& options, Checker& check)
{
    SeededRandom random(1);
    PuzzleRecord rec;
    buildPuzzle(rec, {q.text}, q.acrostic, random);
    Result r;
    r.acrostic = q.acrostic.toStdString();
    r.letters = int(collectQuotation({q.text}).replace(" ", "").size());
    malloc_trim(0);  // what earlier quotations freed is not counted as this one's
    resetPeak();
    const double before = statusMB("VmRSS:");
    const auto start = std::chrono::steady_clock::now();
    FillOptions run = options;
    if (run.optimiseNodes > 0)
        run.better = [&](const FillSearch& shown) {
            if (r.firstMs >= 0)
                return;
            r.firstMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            r.firstCost = shown.cost;
            r.firstRare = shown.rareWords;
        };
    const AutofillResult fill = autofill(rec, data.words, run);
    r.cost = fill.search.cost;
    r.lowerBound = fill.search.lowerBound;
    r.rareAtLeast = fill.search.rareAtLeast;
    r.nodes = fill.search.optimiseNodes;
    const std::string gap = "gap " + std::to_string(r.cost - r.lowerBound);
    switch (fill.search.optimality) {
    case FillSearch::Optimality::Proven: r.optimality = "proven"; break;
    case FillSearch::Optimality::StepBound: r.optimality = r.cost < 0 ? "no fill found" : gap; break;
    case FillSearch::Optimality::OuterLimit: r.optimality = (r.cost < 0 ? "no fill found" : gap) + " (clock)"; break;
    case FillSearch::Optimality::Unavailable: r.optimality = "no CBC"; break;
    case FillSearch::Optimality::NotSought: r.optimality = "-"; break;
    }
    if (fill.search.outcome == FillSearch::Outcome::NoFill && fill.search.optimality == FillSearch::Optimality::Proven)
        r.optimality = "no fill";
    r.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    r.peakMB = statusMB("VmHWM:") - before;
    switch (fill.search.outcome) {
    case FillSearch::Outcome::Filled: r.outcome = "filled"; break;
    case FillSearch::Outcome::NoFill: r.outcome = "no fill"; break;
    case FillSearch::Outcome::TimedOut: r.outcome = "timed out"; break;
    case FillSearch::Outcome::Cancelled: r.outcome = "cancelled"; break;
    case FillSearch::Outcome::NothingToFill: r.outcome = "nothing to fill"; break;
    }
    if (fill.placed.empty())
        return r;
    if (letterPoolOf(rec).total != 0)
        r.outcome = "letters left over";
    for (int clue : cluesWithFirstLetter(rec)) {
        r.answers.push_back(answerText(rec, clue));
        r.levels.push_back(data.words.levelOf(r.answers.back()).value_or(99));
    }
    const std::vector<std::string> words = answerrules::quotationWords(q.text.toStdString());
    std::vector<std::string> answers;
    for (const std::string& a : r.answers)
        answers.push_back(lower(a));
    for (std::size_t i = 0; i < answers.size(); ++i) {
        if (const std::string f = check.fault(answers[i], r.levels[i]); !f.empty())
            r.wordBreaks.push_back(r.answers[i] + " " + f);
        for (std::size_t j = i + 1; j < answers.size(); ++j)
            if (check.clash(answers[i], answers[j]))
                r.pairBreaks.push_back(r.answers[i] + "/" + r.answers[j]);
        for (const std::string& w : words)
            if (check.clashWithQuotation(answers[i], w))
                r.pairBreaks.push_back(r.answers[i] + "/quotation " + w);
    }
    return r;
}

// The first n cores of those the process may use.
bool restrictTo(const cpu_set_t& all, int n)
{
    cpu_set_t set;
    CPU_ZERO(&set);
    int taken = 0;
    // Takes cores in rising order: with 2, 3 and 5 allowed, n = 2 gives 2 and 3. If fewer than n
    // are allowed, all of them are taken.
    for (int c = 0; c < CPU_SETSIZE && taken < n; ++c)
        if (CPU_ISSET(c, &all)) {
            CPU_SET(c, &set);
            ++taken;
        }
    // Process id 0 means the calling thread; threads it starts later inherit the mask, so this
    // must come before the fill.
    return sched_setaffinity(0, sizeof set, &set) == 0;
}

std::string joined(const std::vector<std::string>& words)
{
    std::string out;
    for (const std::string& w : words)
        out += (out.empty() ? "" : " ") + w;
    return out.empty() ? "none" : out;
}

int countAbove(const std::vector<int>& levels, int level)
{
    return int(std::count_if(levels.begin(), levels.end(), [level](int l) { return l > level; }));
}

// The optimising search over one set, on 2 cores; with cbc, beside it the
// whole program solved by CBC alone (no ladder) under cbcSeconds of clock.
// Gives the quotations that break the bar.
int runOptimal(const char* name, const std::vector<Quotation>& set, const AssistData& data, FillOptions options,
               Checker& check, bool answersOnly, bool cbc, int cbcSeconds)
{
    if (!answersOnly) {
        std::printf("\n== %s set, %zu quotations, optimising to %ld nodes ==\n", name, set.size(), options.optimiseNodes);
        std::printf("%-30s %7s %11s %7s %5s %6s %9s %9s %7s %6s %6s  %s\n", "acrostic", "letters", "cost", ">50",
                    "least", "bound", "first ms", "final ms", "peakMB", "nodes", "broken", "proven");
    }
    int broken = 0, answers = 0, common = 0, slowFirst = 0, offBar = 0, atMostOne = 0, filled = 0;
    for (const Quotation& q : set) {
        const Result r = runOne(q, data, options, check);
        answers += int(r.levels.size());
        common += int(r.levels.size()) - countAbove(r.levels, 50);
        filled += !r.levels.empty();
        atMostOne += !r.levels.empty() && countAbove(r.levels, 50) <= 1;
        const double first = r.firstMs < 0 ? r.ms : r.firstMs;
        slowFirst += first > (r.letters <= 250 ? 1000 : 3000);
        broken += int(r.pairBreaks.size() + r.wordBreaks.size());
        if (answersOnly) {
            std::cout << r.acrostic << '|' << long(first + 0.5) << '|' << long(r.ms + 0.5) << '|' << joined(r.answers)
                      << '|' << (r.outcome == "no fill" && r.optimality == "proven" ? "no fill" : r.optimality) << '|'
                      << r.cost << ' ' << countAbove(r.levels, 50) << ' ' << r.rareAtLeast << ' ' << r.nodes
                      << std::endl;
            continue;
        }
        const std::string cost = std::to_string(r.firstCost) + ">" + std::to_string(r.cost);
        const std::string rare = std::to_string(r.firstRare) + ">" + std::to_string(countAbove(r.levels, 50));
        std::printf("%-30s %7d %11s %7s %5d %6ld %9.0f %9.0f %7.1f %6ld %6d  %s\n", r.acrostic.c_str(), r.letters,
                    cost.c_str(), rare.c_str(), r.rareAtLeast, r.lowerBound, first, r.ms, r.peakMB, r.nodes,
                    int(r.pairBreaks.size() + r.wordBreaks.size()), r.optimality.c_str());
        for (const std::vector<std::string>* breaks : {&r.pairBreaks, &r.wordBreaks})
            for (const std::string& b : *breaks)
                std::printf("    breaks a rule: %s\n", b.c_str());
        if (cbc) {
            FillOptions reference = options;
            reference.optimiseNodes = 100000000;
            reference.optimiseBudget = std::chrono::seconds(cbcSeconds);
            reference.optimiseWhole = true;
            const Result c = runOne(q, data, reference, check);
            const bool cbcCommon = !c.levels.empty() && countAbove(c.levels, 50) == 0;
            const bool met = (!cbcCommon || (countAbove(r.levels, 50) <= 1 && r.ms <= 60000))
                && (c.levels.empty() || !r.levels.empty());
            offBar += !met;
            std::printf("    CBC alone: cost %ld, >50 %d, bound %ld, %.0f ms, %.1f MB, %s%s\n", c.cost,
                        countAbove(c.levels, 50), c.lowerBound, c.ms, c.peakMB, c.optimality.c_str(),
                        met ? "" : "  BELOW THE BAR");
        }
        std::fflush(stdout);
    }
    if (!answersOnly)
        std::printf("%s: filled %d of %zu, at most one answer rarer than 50 in %d; answers of level 50 or commoner "
                    "%d of %d = %.1f%%; first fill over its bar: %d; rule breaks: %d%s\n",
                    name, filled, set.size(), atMostOne, common, answers, answers ? 100.0 * common / answers : 0.0,
                    slowFirst, broken, cbc ? (", below the bar against CBC: " + std::to_string(offBar)).c_str() : "");
    return broken + offBar;
}

} // namespace

int main(int argc, char** argv)
{
    QString quotations = QStringLiteral(PLX_QUOTATIONS);
    QString wordFolder = WordList::defaultFolder();
    QString glossFolder = Glosses::defaultFolder();
    FillOptions options;
    bool answersOnly = false, optimal = false, compareCbc = false;
    int cbcSeconds = 300;
    options.optimiseNodes = 4000;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--quotations=", 13) == 0)
            quotations = QString::fromLocal8Bit(argv[i] + 13);
        else if (std::strncmp(argv[i], "--words=", 8) == 0)
            wordFolder = QString::fromLocal8Bit(argv[i] + 8);
        else if (std::strncmp(argv[i], "--glosses=", 10) == 0)
            glossFolder = QString::fromLocal8Bit(argv[i] + 10);
        else if (std::strcmp(argv[i], "--answers") == 0)
            answersOnly = true;
        else if (std::strcmp(argv[i], "--optimal") == 0)
            optimal = true;
        else if (std::strcmp(argv[i], "--compare-cbc") == 0)
            compareCbc = true;
        else if (std::strncmp(argv[i], "--cbc-seconds=", 14) == 0) {
            cbcSeconds = std::atoi(argv[i] + 14);
            if (cbcSeconds <= 0) {
                std::cerr << "--cbc-seconds wants a number above 0\n";
                return 1;
            }
        }
        else if (std::strncmp(argv[i], "--nodes=", 8) == 0) {
            char* end = nullptr;
            options.optimiseNodes = std::strtol(argv[i] + 8, &end, 10);
            if (end == argv[i] + 8 || *end != '\0' || options.optimiseNodes <= 0) {
                std::cerr << "--nodes wants a number above 0\n";
                return 1;
            }
        }
        else if (std::strncmp(argv[i], "--budget=", 9) == 0) {
            char* end = nullptr;
            const long ms = std::strtol(argv[i] + 9, &end, 10);
            if (end == argv[i] + 9 || *end != '\0' || ms <= 0) {
                std::cerr << "--budget wants a number of milliseconds above 0\n";
                return 1;
            }
            options.budget = std::chrono::milliseconds(ms);
        } else {
            std::cerr << "unknown argument " << argv[i] << '\n';
            return 1;
        }
    }
    const double start = statusMB("VmRSS:");
    const AssistData data = readAssistData(wordFolder, glossFolder);
    std::cerr << "word list: " << data.words.size() << " words read in " << data.readMilliseconds << " ms, "
              << statusMB("VmRSS:") - start << " MB resident\n";
    if (data.words.empty()) {
        std::cerr << "no word list in " << wordFolder.toStdString() << " (install scowl)\n";
        return 1;
    }
    const std::vector<Quotation> all = readQuotations(quotations);
    if (all.empty()) {
        std::cerr << "no quotations in " << quotations.toStdString() << '\n';
        return 1;
    }
    Checker check{data, {}};
    if (!optimal)
        options.optimiseNodes = 0;
    if (optimal) {
        cpu_set_t allowed;
        sched_getaffinity(0, sizeof allowed, &allowed);
        if (CPU_COUNT(&allowed) > 2 && !restrictTo(allowed, 2)) {
            std::cerr << "could not restrict the process to 2 cores\n";
            return 1;
        }
        const std::string label = quotations == QStringLiteral(PLX_QUOTATIONS) ? std::string("tuning") : QFileInfo(quotations).fileName().toStdString();
        int off = runOptimal(label.c_str(), all, data, options, check, answersOnly, compareCbc, cbcSeconds);
        if (quotations == QStringLiteral(PLX_QUOTATIONS)) {
            const std::vector<Quotation> validation = readQuotations(QStringLiteral(PLX_VALIDATION));
            off += runOptimal("validation", validation, data, options, check, answersOnly, compareCbc, cbcSeconds);
        }
        return off == 0 ? 0 : 2;
    }
    if (answersOnly) {
        // The rules' breaks go to the error stream, so that the lines stay as they are.
        std::size_t breaks = 0;
        for (const Quotation& q : all) {
            const Result r = runOne(q, data, options, check);
            std::cout << r.acrostic << '|' << long(r.ms + 0.5) << '|' << joined(r.answers) << std::endl;
            for (const auto* list : {&r.pairBreaks, &r.wordBreaks})
                for (const std::string& b : *list)
                    std::cerr << "  " << r.acrostic << " breaks a rule: " << b << '\n';
            breaks += r.pairBreaks.size() + r.wordBreaks.size();
        }
        std::cerr << "answers breaking a rule: " << breaks << " (bar 0)\n";
        return breaks == 0 ? 0 : 2;
    }

    cpu_set_t allowed;
    sched_getaffinity(0, sizeof allowed, &allowed);
    const int cores = CPU_COUNT(&allowed);
    std::vector<int> runs{1};
    if (cores >= 2)
        runs.push_back(2);
    if (cores > 2)
        runs.push_back(cores);
    std::vector<std::vector<Result>> results;
    for (int n : runs) {
        if (!restrictTo(allowed, n)) {
            std::cerr << "could not restrict the process to " << n << " cores\n";
            return 1;
        }
        std::printf("\n== %d core%s ==\n", n, n == 1 ? "" : "s");
        std::printf("%-30s %7s %8s %6s %6s %5s %6s %5s %7s  %s\n", "acrostic", "letters", "ms", "widest", "<=50",
                    ">60", "roots", "words", "peakMB", "outcome");
        results.emplace_back();
        for (const Quotation& q : all) {
            const Result r = runOne(q, data, options, check);
            const int common = int(std::count_if(r.levels.begin(), r.levels.end(), [](int l) { return l <= 50; }));
            const int rare = int(std::count_if(r.levels.begin(), r.levels.end(), [](int l) { return l > 60; }));
            const int widest = r.levels.empty() ? 0 : *std::max_element(r.levels.begin(), r.levels.end());
            std::printf("%-30s %7d %8.1f %6d %3d/%-2zu %5d %6d %5d %7.1f  %s\n", r.acrostic.c_str(), r.letters, r.ms,
                        widest, common, r.levels.size(), rare, int(r.pairBreaks.size()), int(r.wordBreaks.size()),
                        r.peakMB, r.outcome.c_str());
            for (const auto* list : {&r.pairBreaks, &r.wordBreaks})
                for (const std::string& b : *list)
                    std::printf("    breaks a rule: %s\n", b.c_str());
            if (!q.proven.isEmpty())
                std::printf("    proven: %s\n", q.proven.toUtf8().constData());
            std::fflush(stdout);
            results.back().push_back(r);
        }
    }
    sched_setaffinity(0, sizeof allowed, &allowed);

    // The quality bar, judged on the two-core run (the one-core run when
    // that is all there is).
    const std::vector<Result>& judged = results[runs.size() > 1 ? 1 : 0];
    int answers = 0, common = 0, rareFills = 0, rareWhereProven = 0, shared = 0, offensive = 0, unfilled = 0, slow = 0;
    double worstShort = 0, worstLong = 0;
    for (const Result& r : judged) {
        answers += int(r.levels.size());
        common += int(std::count_if(r.levels.begin(), r.levels.end(), [](int l) { return l <= 50; }));
        const bool rare = std::count_if(r.levels.begin(), r.levels.end(), [](int l) { return l > 60; }) > 1;
        rareFills += rare;
        rareWhereProven += rare && !all[std::size_t(&r - judged.data())].proven.isEmpty();
        shared += int(r.pairBreaks.size());
        offensive += int(r.wordBreaks.size());
        unfilled += r.answers.empty();
        if (r.letters <= 250) {
            worstShort = std::max(worstShort, r.ms);
            slow += r.ms > 1000;
        } else {
            worstLong = std::max(worstLong, r.ms);
            slow += r.ms > 3000;
        }
    }
    bool same = true;
    for (std::size_t run = 1; run < results.size(); ++run)
        for (std::size_t i = 0; i < all.size(); ++i)
            if (results[run][i].answers != results[0][i].answers) {
                same = false;
                std::printf("DIFFERENT on %d cores: %s\n", runs[run], results[run][i].acrostic.c_str());
            }
    std::printf("\n== quality bar (%d cores) ==\n", runs[runs.size() > 1 ? 1 : 0]);
    std::printf("filled: %zu of %zu\n", judged.size() - std::size_t(unfilled), judged.size());
    std::printf("slowest 150-250 letters: %.0f ms (bar 1000); slowest 250-280: %.0f ms (bar 3000); over the bar: %d\n",
                worstShort, worstLong, slow);
    std::printf("answers of level 50 or commoner: %d of %d = %.1f%% (bar 95%%)\n", common, answers,
                answers ? 100.0 * common / answers : 0.0);
    std::printf("fills with more than one answer rarer than level 60: %d (bar 0), %d of them where the integer program "
                "proves that no fill of level 50 or commoner exists\n",
                rareFills, rareWhereProven);
    std::printf("answer pairs sharing a root or holding one another, or an answer and a quotation word: %d (bar 0)\n"
                "answers failing the breakfast-table or the definition test: %d (bar 0)\n",
                shared, offensive);
    std::printf("answers identical on 1, 2 and all cores: %s\n", same ? "yes" : "NO");
    return same && shared == 0 && offensive == 0 && unfilled == 0 ? 0 : 2;
}
