// Writes the fuzz target's seed corpus into the folder given: puzzles built
// from quotations, finished constructions, and records at the grid's limits.
#include "puzzle/PuzzleBuilder.h"
#include "puzzle/PuzzleFile.h"
#include "puzzle/SharedState.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdio>

namespace {

// A fixed sequence, so the seeds are the same on every run.
class StepRandom : public RandomSource {
public:
    void seedFromClock() override {}
    int between1And(int n) override { return int(next_++ % unsigned(n)) + 1; }

private:
    unsigned next_ = 7;
};

// Gives every free letter cell to a clue in turn, as a finished construction has them.
void assignAllLetters(PuzzleRecord& rec)
{
    const int clues = clueCountOf(rec);
    if (clues == 0)
        return;
    int next[kMaxClues + 1];
    for (int i = 1; i <= clues; ++i)
        next[i] = 2;
    int clue = 1;
    for (int r = 1; r <= rec.rowCount; ++r)
        for (int c = 1; c <= rec.columnCount; ++c) {
            if (rec.use(c, r) != 0 || next[clue] > kMaxClues)
                continue;
            const int n = clue + 100 * next[clue]++;
            rec.setUse(c, r, std::int16_t(n));
            rec.setAnswer(n, makeCellRef(c, r));
            rec.setEntry(c, r, rec.sol(c, r));
            clue = clue % clues + 1;
        }
}

bool write(const QString& path, const PuzzleRecord& rec, const QByteArray& selections = {})
{
    puzzle = rec;
    try {
        CreatePuzzleFile(path);
    } catch (...) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    if (selections.isEmpty())
        return true;
    QFile f(path);
    return f.open(QIODevice::Append) && f.write(selections) == selections.size();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "cannot make %s\n", argv[1]);
        return 1;
    }

    struct Quote {
        const char* name;
        QStringList lines;
        const char* acrostic;
    };
    const Quote quotes[] = {
        {"short", {"THE CAT SAT"}, "TCS"},
        {"two-lines", {"Every puzzle hides a line", "of someone's words"}, "EPH"},
        {"long",
         {"A crossword asks for words; an acrostic asks for a sentence, and gives it back only "
          "when every clue is answered and every letter has found its square in the grid above "
          "the clues, which is why a solver keeps going long after midnight"},
         "ACROSTICPUZZLE"},
    };

    bool ok = true;
    for (const Quote& q : quotes) {
        PuzzleRecord rec;
        StepRandom random;
        if (buildPuzzle(rec, q.lines, QString::fromLatin1(q.acrostic), random) != BuildOutcome::Built) {
            std::fprintf(stderr, "quotation %s did not build\n", q.name);
            return 1;
        }
        ok &= write(out.filePath(QStringLiteral("built-%1.plx").arg(q.name)), rec);
        // A constructor's session: pick clues, click cells, give letters back, spill,
        // switch modes and type; then a solver's clicks, keys and cheat.
        const QByteArray session("\x05\x10\x00\x00\x40\x30\x01\x60\x30\x06\x40\x00\x08\x00\x00"
                                 "\x07\x00\x00\x00\x50\x30\x03\x01\x02\x03\x0e\x0f\x07\x01\x00"
                                 "\x0a\x01\x00\x00\x48\x38\x03\x05\x10\x04\x12\x13\x09\x00\x00",
                                 45);
        ok &= write(out.filePath(QStringLiteral("session-%1.plx").arg(q.name)), rec, session);
        assignAllLetters(rec);
        // Selections past the record: a cursor in the grid on clue 2, one on the last cell.
        const QByteArray sel("\x02\x03\x02\x1f\x0c\x1f", 6);
        ok &= write(out.filePath(QStringLiteral("finished-%1.plx").arg(q.name)), rec, sel);
    }

    // The grid's limits: the fresh record, the largest grid all letters, one cell.
    PuzzleRecord rec;
    rec.clear();
    ok &= write(out.filePath(QStringLiteral("fresh.plx")), rec);
    rec.columnCount = kMaxColumns;
    rec.rowCount = kMaxRows;
    for (int c = 1; c <= kMaxColumns; ++c)
        for (int r = 1; r <= kMaxRows; ++r)
            rec.setSol(c, r, std::uint8_t((c + r) % 7 == 0 ? kBlackCell : 'A' + (c * r) % 26));
    ok &= write(out.filePath(QStringLiteral("largest.plx")), rec);
    rec.clear();
    rec.columnCount = 1;
    rec.rowCount = 1;
    rec.setSol(1, 1, 'Q');
    ok &= write(out.filePath(QStringLiteral("one-cell.plx")), rec);
    // Just past the limit: refused.
    rec.columnCount = kMaxColumns + 1;
    ok &= write(out.filePath(QStringLiteral("too-wide.plx")), rec);
    return ok ? 0 : 1;
}
