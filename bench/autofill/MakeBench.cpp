// The make chain (build, autofill, drafted definitions, health check) on the
// quotations of quotations.txt, restricted to two cores: per quotation the
// time to the first fill and to the final one (the same while the autofill
// has no search that goes on improving), the time of the whole chain, and
// every answer beside its drafted definition, for a person to judge. Then
// the shares: drafts of at most 60 characters, drafts free of the answer,
// its roots and the other answers (by an independent check), answers that
// got a draft.
//
//   --quotations=FILE  another set, in the same format
//   --collection=FILE  the records of the quotation collection (AUTHOR|WORK|YEAR|QUOTATION)
//                      instead, each with the acrostic New from a Quotation proposes first,
//                      where it is said to make a puzzle
//   --first=N          start at the N-th quotation (from 1); --count=M  take M
//   --nodes=N          the optimising search's step bound (the window's by default; 0: none)
#include "assist/AcrosticProposals.h"
#include "assist/AssistData.h"
#include "assist/QuotationCollection.h"
#include "assist/MakeCommand.h"
#include "assist/Stems.h"
#include "puzzle/Answers.h"
#include "puzzle/PuzzleBuilder.h"

#include <QFile>
#include <QRegularExpression>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <sched.h>
#include <string>
#include <vector>

namespace {

struct MakeCase {
    QString acrostic, text;
};

std::vector<MakeCase> readQuotations(const QString& path)
{
    std::vector<MakeCase> out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return out;
    for (const QByteArray& raw : f.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QStringList parts = line.split('|');
        if (parts.size() >= 2)
            out.push_back({parts[0].trimmed(), parts[1].trimmed()});
    }
    return out;
}

// The check the drafter's own rules must pass, written apart from them: no
// word of the definition holds the answer or another answer, and none has
// Snowball's stem of one.
bool holdsAnswer(const QString& definition, const std::vector<std::string>& all, Stemmer& stemmer)
{
    static const QRegularExpression nonLetters(QStringLiteral("[^a-z]+"));
    for (const QString& w : definition.toLower().split(nonLetters, Qt::SkipEmptyParts)) {
        const std::string word = w.toStdString();
        for (const std::string& a : all) {
            std::string lower = a;
            for (char& c : lower)
                c = char(std::tolower(static_cast<unsigned char>(c)));
            if (word.find(lower) != std::string::npos || stemmer.stem(word) == stemmer.stem(lower))
                return true;
        }
    }
    return false;
}

// The collection's records first to first + count - 1 (from 1), each with the
// acrostic New from a Quotation proposes first, where that one is said to
// fill with common words (the dialog's "makes a puzzle: yes"); the others
// are named on standard error and left out.
std::vector<MakeCase> readCollection(const QString& path, const WordList& words, int first, int count)
{
    std::vector<MakeCase> out;
    const QuotationList list = readQuotationFile(path, false);
    for (const QString& fault : list.faults)
        std::cerr << path.toStdString() << ": " << fault.toStdString() << '\n';
    const int end = std::min<int>(int(list.quotations.size()), first - 1 + count);
    for (int i = first - 1; i < end; ++i) {
        const Quotation& q = list.quotations[std::size_t(i)];
        const std::optional<AcrosticProposal> top = topProposal(q.author, q.work, q.text, words);
        if (top && top->verdict == FillVerdict::Common)
            out.push_back({top->acrostic, q.text});
        else
            std::cerr << "no proposal makes a puzzle: " << q.author.toStdString() << " / " << q.work.toStdString()
                      << '\n';
    }
    return out;
}

double msSince(std::chrono::steady_clock::time_point t)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
}

} // namespace

int main(int argc, char** argv)
{
    QString quotations = QStringLiteral(PLX_QUOTATIONS);
    QString collection;
    int first = 1, count = 40;
    long nodes = kOptimiseNodes;  // the optimising search's step bound, as the window's; 0 for none
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--quotations=", 13) == 0)
            quotations = QString::fromLocal8Bit(argv[i] + 13);
        else if (std::strncmp(argv[i], "--collection=", 13) == 0)
            collection = QString::fromLocal8Bit(argv[i] + 13);
        else if (std::strncmp(argv[i], "--first=", 8) == 0)
            first = std::max(1, std::atoi(argv[i] + 8));
        else if (std::strncmp(argv[i], "--count=", 8) == 0)
            count = std::max(1, std::atoi(argv[i] + 8));
        else if (std::strncmp(argv[i], "--nodes=", 8) == 0)
            nodes = std::max(0L, std::atol(argv[i] + 8));
        else {
            std::cerr << "unknown argument " << argv[i] << '\n';
            return 1;
        }
    }
    cpu_set_t allowed, two;
    sched_getaffinity(0, sizeof allowed, &allowed);
    CPU_ZERO(&two);
    for (int c = 0, taken = 0; c < CPU_SETSIZE && taken < 2; ++c)
        if (CPU_ISSET(c, &allowed)) {
            CPU_SET(c, &two);
            ++taken;
        }
    if (sched_setaffinity(0, sizeof two, &two) != 0) {
        std::cerr << "could not restrict the process to 2 cores\n";
        return 1;
    }
    const AssistData data = readAssistData(WordList::defaultFolder(), Glosses::defaultFolder());
    if (data.words.empty() || data.glosses.empty()) {
        std::cerr << "install scowl and wordnet-base\n";
        return 1;
    }
    std::vector<MakeCase> all;
    if (collection.isEmpty()) {
        all = readQuotations(quotations);
        if (all.size() < std::size_t(first)) {
            std::cerr << "no quotations in " << quotations.toStdString() << '\n';
            return 1;
        }
        all = std::vector<MakeCase>(all.begin() + (first - 1),
                                     all.begin() + std::min<std::size_t>(all.size(), first - 1 + count));
    } else {
        all = readCollection(collection, data.words, first, count);
    }
    Stemmer stemmer;
    int answers = 0, drafted = 0, short60 = 0, clean = 0, over10s = 0, unmade = 0;
    double worst200 = 0;
    std::printf("%-34s %7s %9s %9s %9s  %s\n", "acrostic", "letters", "first ms", "final ms", "chain ms", "outcome");
    for (const MakeCase& q : all) {
        SeededRandom random(1);
        FillOptions options;
        options.optimiseNodes = nodes;
        const auto start = std::chrono::steady_clock::now();
        // The first fill is on screen (and drafted for, in the window) at
        // once; the optimising search may go on improving it after that.
        double firstMs = -1;
        options.better = [&](const FillSearch&) {
            if (firstMs < 0)
                firstMs = msSince(start);
        };
        const MadePuzzle made = makePuzzle(q.text, q.acrostic, data, random, options);
        const double total = msSince(start);
        if (firstMs < 0)
            firstMs = made.fillMs;
        // A whole puzzle: its first fill and the drafting of its definitions.
        const double chain = firstMs + made.draftMs;
        const int letters = int(collectQuotation({q.text}).replace(" ", "").size());
        const PuzzleRecord& rec = made.record;
        std::printf("%-34s %7d %9.1f %9.1f %9.1f  %s (drafting %.0f ms, all %.0f ms)\n", q.acrostic.toStdString().c_str(),
                    letters, firstMs, made.fillMs, chain,
                    made.error.isEmpty() ? "made" : made.error.toStdString().c_str(), made.draftMs, total);
        over10s += chain > 10000;
        if (!made.error.isEmpty()) {
            ++unmade;
            continue;
        }
        if (letters <= 210)
            worst200 = std::max(worst200, chain);
        std::vector<std::string> texts;
        for (int clue : cluesWithFirstLetter(rec))
            texts.push_back(answerText(rec, clue));
        for (int clue : cluesWithFirstLetter(rec)) {
            const std::string answer = answerText(rec, clue);
            const QString d = rec.clueDefinition(clue);
            ++answers;
            std::printf("    %-16s %s\n", answer.c_str(), d.isEmpty() ? "(none)" : d.toStdString().c_str());
            if (d.isEmpty())
                continue;
            ++drafted;
            short60 += d.size() <= 60;
            clean += !holdsAnswer(d, texts, stemmer);
        }
        std::fflush(stdout);
    }
    sched_setaffinity(0, sizeof allowed, &allowed);
    std::printf("\nanswers %d, with a draft %d (%.1f%%; the bar 95%%)\n", answers, drafted,
                answers ? 100.0 * drafted / answers : 0.0);
    std::printf("drafts of at most 60 characters %.1f%%, free of the answers and their stems %.1f%%\n",
                drafted ? 100.0 * short60 / drafted : 0.0, drafted ? 100.0 * clean / drafted : 0.0);
    std::printf("slowest chain to a whole puzzle for a quotation of at most 210 letters %.0f ms; chains over 10 s: "
                "%d; quotations the autofill could not fill: %d of %zu\n",
                worst200, over10s, unmade, all.size());
    return 0;
}
