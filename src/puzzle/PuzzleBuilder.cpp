#include "PuzzleBuilder.h"

#include <chrono>

namespace {
constexpr int kSlots = 345;
constexpr int kMaxKept = 341;
} // namespace

void ClockRandom::seedFromClock()
{
    engine_.seed(static_cast<std::mt19937::result_type>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

int ClockRandom::between1And(int n)
{
    return std::uniform_int_distribution<int>(1, n)(engine_);
}

QByteArray collectQuotation(const QStringList& lines)
{
    QByteArray kept;
    for (const QString& line : lines) {
        if (line.isEmpty())
            break;
        for (const QChar ch : line) {
            const char16_t u = ch.unicode();
            if (u == ' ' || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z')) {
                if (kept.size() < kMaxKept)
                    kept.append(char(u >= 'a' && u <= 'z' ? u - 'a' + 'A' : u));
            }
        }
    }
    return kept;
}

GridSize chooseGridSize(int n)
{
    GridSize size;
    bool chosen = false;
    for (int c = 10; c <= 31; ++c)
        for (int r = 8; r <= 11; ++r) {
            const int m = (c * r) % n;
            if (m < size.best) {
                size = {c, r, m};
                chosen = true;
            }
        }
    if (chosen)
        return size;
    // No candidate wastes fewer than 10 cells (n = 320 and 331): take the
    // smallest remainder among the sizes that hold every character.
    int best = -1;
    for (int c = 10; c <= 31; ++c)
        for (int r = 8; r <= 11; ++r) {
            if (c * r < n)
                continue;
            const int m = (c * r) % n;
            if (best < 0 || m < best) {
                size = {c, r, m};
                best = m;
            }
        }
    return size;
}

BuildOutcome buildPuzzle(PuzzleRecord& record, const QStringList& lines, const QString& acrostic,
                         RandomSource& random)
{
    // A fresh record, built aside so that a refusal leaves the caller's untouched.
    alignas(2) PuzzleRecord rec;
    rec.clear();

    // Collect the quotation into the letter sequence.
    QByteArray letters(kSlots + 1, char(kBlackCell));  // slot numbers from 1
    const QByteArray kept = collectQuotation(lines);
    const int n = int(kept.size());
    if (n == 0)
        return BuildOutcome::NoQuotation;
    for (int i = 0; i < n; ++i)
        letters[i + 1] = kept[i];

    // The grid size and the leading black cells.
    const GridSize size = chooseGridSize(n);
    rec.columnCount = std::int16_t(size.columns);
    rec.rowCount = std::int16_t(size.rows);
    int pad = size.best / 2;

    // Fill the grid in reading order.
    int p = 0;
    for (int r = 1; r <= rec.rowCount; ++r)
        for (int c = 1; c <= rec.columnCount; ++c) {
            if (pad > 0) {
                rec.setSol(c, r, kBlackCell);
                rec.setUse(c, r, 1);
                --pad;
                continue;
            }
            const std::uint8_t ch = std::uint8_t(letters[++p]);
            if (ch == ' ' || ch == kBlackCell) {
                rec.setSol(c, r, kBlackCell);
                rec.setUse(c, r, 1);
            } else {
                rec.setSol(c, r, ch);
                rec.setUse(c, r, 0);
            }
        }

    // Each new puzzle places its first letters afresh.
    random.seedFromClock();

    // The first letter of every clue.
    const int cols = rec.columnCount, rows = rec.rowCount;
    const int clues = qMin(int(acrostic.size()), kMaxClues);
    for (int i = 1; i <= clues; ++i) {
        const char16_t ch = acrostic[i - 1].unicode();
        if (ch < 'A' || ch > 'Z')
            continue;
        const int sc = random.between1And(cols), sr = random.between1And(rows);
        int tc = 0, tr = 0;
        // From the cell after the start cell round to the start cell itself.
        int c = sc, r = sr;
        for (int examined = 0; examined < cols * rows && tc == 0; ++examined) {
            if (++c > cols) {
                c = 1;
                if (++r > rows)
                    r = 1;
            }
            if (rec.sol(c, r) == ch && rec.use(c, r) == 0) {
                tc = c;
                tr = r;
            }
        }
        // No free cell holds the letter: the first free letter cell will do.
        for (int r2 = 1; r2 <= rows && tc == 0; ++r2)
            for (int c2 = 1; c2 <= cols && tc == 0; ++c2)
                if (rec.use(c2, r2) == 0) {
                    tc = c2;
                    tr = r2;
                }
        if (tc == 0)
            return BuildOutcome::AcrosticTooLong;
        rec.setUse(tc, tr, std::int16_t(100 + i));
        rec.setAnswer(100 + i, makeCellRef(tc, tr));
    }

    record = rec;
    return BuildOutcome::Built;
}
