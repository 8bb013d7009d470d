// The verdicts of the acrostic proposals against the autofill itself. For
// every quotation of the collection, the proposals are made as the
// new-puzzle dialog makes them; the top one (every one with --all) that may
// fill is built into a puzzle with fixed draws and autofilled. One said to
// fill with common words (the dialog's "makes a puzzle: yes") that does not
// fill breaks the dialog's promise, and the check fails; of those said to
// need rare words (the dialog is unsure of them) it counts how many fill.
// Prints per quotation the time of the proposals, the verdict and the fill.
//
//   --quotations=FILE  another collection, in the same format
//   --acrostics=FILE   quotations with their acrostics given instead, in the
//                      autofill benchmark's format (ACROSTIC|QUOTATION)
//   --all              every proposal said to fill, not only the top one
//   --budget=MS        another outer limit for the autofill than its 5 s
#include "assist/AcrosticProposals.h"
#include "assist/AssistData.h"
#include "assist/Autofill.h"
#include "assist/QuotationCollection.h"
#include "puzzle/PuzzleBuilder.h"

#include <QFile>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <iostream>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Case {
    QString label;
    QString text;
    QString acrostic;  // given, or empty for the proposals'
    QString author, work;
};

std::vector<Case> readAcrostics(const QString& path)
{
    std::vector<Case> out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return out;
    while (!f.atEnd()) {
        const QString line = QString::fromUtf8(f.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QStringList fields = line.split('|');
        if (fields.size() >= 2)
            out.push_back({fields[0], fields[1], QString(fields[0]).remove(' '), {}, {}});
    }
    return out;
}

struct Tally {
    int claimed = 0, filled = 0, noClaim = 0;
    int unsure = 0, unsureFilled = 0;
    double slowestPrepareMs = 0;  // of the words read for one quotation, before any acrostic
    double slowestMs = 0;
    std::vector<std::string> broken;
};

// Builds and fills one acrostic said to fill; false when it does not.
bool fills(const QString& text, const QString& acrostic, const WordList& words, std::chrono::milliseconds budget,
           double& ms)
{
    SeededRandom random(1);
    PuzzleRecord rec;
    if (buildPuzzle(rec, {text}, acrostic, random) != BuildOutcome::Built)
        return false;
    FillOptions options;
    options.budget = budget;
    options.threads = 2;
    const auto start = Clock::now();
    const AutofillResult fill = autofill(rec, words, options);
    ms = msSince(start);
    return fill.search.outcome == FillSearch::Outcome::Filled;
}

} // namespace

int main(int argc, char** argv)
{
    QString collection = QStringLiteral(PLX_COLLECTION);
    QString acrostics;
    bool all = false;
    std::chrono::milliseconds budget = std::chrono::seconds(5);
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--quotations=", 13) == 0)
            collection = QString::fromLocal8Bit(argv[i] + 13);
        else if (std::strncmp(argv[i], "--acrostics=", 12) == 0)
            acrostics = QString::fromLocal8Bit(argv[i] + 12);
        else if (std::strcmp(argv[i], "--all") == 0)
            all = true;
        else if (std::strncmp(argv[i], "--budget=", 9) == 0)
            budget = std::chrono::milliseconds(std::atol(argv[i] + 9));
        else {
            std::cerr << "unknown argument " << argv[i] << '\n';
            return 1;
        }
    }
    const AssistData& data = assistData();
    if (data.words.empty()) {
        std::cerr << "no word list (install scowl)\n";
        return 1;
    }
    std::vector<Case> cases;
    if (!acrostics.isEmpty()) {
        cases = readAcrostics(acrostics);
    } else {
        const QuotationList list = readQuotationFile(collection, false);
        for (const QString& fault : list.faults)
            std::cerr << collection.toStdString() << ": " << fault.toStdString() << '\n';
        for (const Quotation& q : list.quotations)
            cases.push_back({q.author + " / " + q.work, q.text, {}, q.author, q.work});
    }
    if (cases.empty()) {
        std::cerr << "no quotations read\n";
        return 1;
    }

    Tally tally;
    std::printf("%-44s %7s %8s  %-24s %s\n", "quotation", "letters", "ms", "acrostic", "verdict / autofill");
    for (const Case& c : cases) {
        std::vector<std::pair<QString, FillVerdict>> tried;
        const auto start = Clock::now();
        int letters = 0;
        if (c.acrostic.isEmpty()) {
            const std::vector<AcrosticProposal> proposals = proposeAcrostics(c.author, c.work, c.text, data.words);
            for (const AcrosticProposal& p : proposals)
                tried.push_back({p.acrostic, p.verdict});
            if (!proposals.empty())
                letters = int(proposals.front().averageLength * proposals.front().acrostic.size() + 0.5);
        } else {
            const QuotationFill fill(c.text, data.words);
            tally.slowestPrepareMs = std::max(tally.slowestPrepareMs, msSince(start));
            tried.push_back({c.acrostic, fill.verdict(c.acrostic.toStdString())});
            letters = fill.letters();
        }
        const double ms = msSince(start);
        tally.slowestMs = std::max(tally.slowestMs, ms / double(std::max<std::size_t>(1, tried.size())));
        std::printf("%-44.44s %7d %8.1f", c.label.toUtf8().constData(), letters, ms);
        if (tried.empty()) {
            std::printf("  no proposal\n");
            ++tally.noClaim;
            continue;
        }
        bool first = true;
        for (const auto& [acrostic, verdict] : tried) {
            if (!first && !all)
                break;
            std::printf("%s  %-24s %s", first ? "" : "\n                                                         ",
                        acrostic.toUtf8().constData(), verdictText(verdict).toUtf8().constData());
            first = false;
            if (verdict == FillVerdict::NoFill) {
                ++tally.noClaim;
                continue;
            }
            double fillMs = 0;
            const bool ok = fills(c.text, acrostic, data.words, budget, fillMs);
            if (verdict == FillVerdict::Rare) {
                ++tally.unsure;
                tally.unsureFilled += ok;
                std::printf(" / %s in %.0f ms", ok ? "filled" : "not filled", fillMs);
                continue;
            }
            ++tally.claimed;
            std::printf(" / %s in %.0f ms", ok ? "filled" : "NOT FILLED", fillMs);
            if (ok)
                ++tally.filled;
            else
                tally.broken.push_back((c.label + " " + acrostic).toStdString());
        }
        std::printf("\n");
        std::fflush(stdout);
    }
    std::printf("\nsaid to fill with common words: %d, filled: %d; said to need rare words: %d, filled: %d; "
                "said not to fill: %d; slowest verdict %.1f ms a proposal\n",
                tally.claimed, tally.filled, tally.unsure, tally.unsureFilled, tally.noClaim, tally.slowestMs);
    if (tally.slowestPrepareMs > 0)
        std::printf("of it, the words of a quotation gathered before its verdict: at most %.1f ms\n",
                    tally.slowestPrepareMs);
    for (const std::string& b : tally.broken)
        std::printf("BROKEN PROMISE: %s\n", b.c_str());
    return tally.broken.empty() ? 0 : 2;
}
