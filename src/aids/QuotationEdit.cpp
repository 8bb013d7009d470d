#include "QuotationEdit.h"
#include "puzzle/CellChoice.h"

#include <climits>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

bool isLetter(std::uint8_t ch)
{
    return ch >= 'A' && ch <= 'Z';
}

bool inGrid(const PuzzleRecord& rec, CellPos p)
{
    return p.col >= 1 && p.col <= rec.columnCount && p.row >= 1 && p.row <= rec.rowCount;
}

// The quotation as laid in the grid: each letter cell in reading order, and a
// separator (col 0) for every black cell between the first and last letter.
std::vector<CellPos> quotationCells(const PuzzleRecord& rec)
{
    std::vector<CellPos> cells;
    std::size_t lastLetter = 0;
    for (int r = 1; r <= rec.rowCount; ++r)
        for (int c = 1; c <= rec.columnCount; ++c) {
            const std::uint8_t ch = rec.sol(c, r);
            if (isLetter(ch)) {
                cells.push_back({c, r});
                lastLetter = cells.size();
            } else if (ch == kBlackCell && !cells.empty()) {
                cells.push_back({});
            }
        }
    cells.resize(lastLetter);
    return cells;
}

int key(CellPos p)
{
    return makeCellRef(p.col, p.row);
}

// Where each old letter cell went: the fewest insertions, deletions and
// changes that turn the old quotation into the new one, and among those the
// one that keeps the most text together, so that a word typed in front of a
// word moves it whole rather than lending it its first letter. The letters
// the alignment leaves equal keep their answers.
std::map<int, CellPos> followCells(const PuzzleRecord& old, const PuzzleRecord& fresh)
{
    const std::vector<CellPos> a = quotationCells(old), b = quotationCells(fresh);
    const std::size_t n = a.size(), m = b.size();
    auto symbol = [](const PuzzleRecord& rec, CellPos p) { return p.col ? int(rec.sol(p.col, p.row)) : ' '; };
    auto same = [&](std::size_t i, std::size_t j) { return symbol(old, a[i]) == symbol(fresh, b[j]); };
    // An edit outweighs any number of breaks between runs of equal text.
    constexpr long kEdit = 1 << 20;
    constexpr long kNever = LONG_MAX / 4;
    // run: the best cost of the prefixes ending in a pair left equal; gap: ending otherwise.
    std::vector<long> run((n + 1) * (m + 1), kNever), gap((n + 1) * (m + 1), kNever);
    auto at = [&](std::vector<long>& t, std::size_t i, std::size_t j) -> long& { return t[i * (m + 1) + j]; };
    auto best = [&](std::size_t i, std::size_t j) { return std::min(at(run, i, j), at(gap, i, j)); };
    at(gap, 0, 0) = 0;
    for (std::size_t i = 0; i <= n; ++i)
        for (std::size_t j = 0; j <= m; ++j) {
            if (i == 0 && j == 0)
                continue;
            if (i > 0 && j > 0 && same(i - 1, j - 1))
                at(run, i, j) = std::min(at(run, i - 1, j - 1), at(gap, i - 1, j - 1) + 1);
            long g = kNever;
            if (i > 0 && j > 0 && !same(i - 1, j - 1))
                g = std::min(g, best(i - 1, j - 1) + kEdit);
            if (i > 0)
                g = std::min(g, best(i - 1, j) + kEdit);
            if (j > 0)
                g = std::min(g, best(i, j - 1) + kEdit);
            at(gap, i, j) = g;
        }
    std::map<int, CellPos> moved;
    std::size_t i = n, j = m;
    bool inRun = at(run, i, j) <= at(gap, i, j);
    while (i > 0 || j > 0) {
        if (inRun) {
            if (a[i - 1].col)
                moved[key(a[i - 1])] = b[j - 1];
            const long here = at(run, i, j);
            inRun = at(run, i - 1, j - 1) == here;
            --i;
            --j;
            continue;
        }
        const long here = at(gap, i, j);
        std::size_t pi = i, pj = j;
        if (i > 0 && j > 0 && !same(i - 1, j - 1) && best(i - 1, j - 1) + kEdit == here) {
            pi = i - 1;
            pj = j - 1;
        } else if (i > 0 && best(i - 1, j) + kEdit == here) {
            pi = i - 1;
        } else {
            pj = j - 1;
        }
        inRun = at(run, pi, pj) <= at(gap, pi, pj);
        i = pi;
        j = pj;
    }
    return moved;
}

void place(PuzzleRecord& rec, int clue, int k, CellPos p)
{
    rec.setUse(p.col, p.row, std::int16_t(clue + 100 * k));
    rec.setAnswer(clue + 100 * k, makeCellRef(p.col, p.row));
}

bool cellFree(const PuzzleRecord& rec, CellPos p)
{
    return inGrid(rec, p) && rec.sol(p.col, p.row) != kBlackCell && rec.use(p.col, p.row) == 0;
}

// The old answer's letter at position k, 0 for none.
char oldLetter(const PuzzleRecord& old, int clue, int k)
{
    const CellPos p = AnswerCell(old, clue + 100 * k);
    if (!inGrid(old, p))
        return 0;
    const std::uint8_t ch = old.sol(p.col, p.row);
    return isLetter(ch) ? char(ch) : 0;
}

// The answer as the constructor made it, holes shown as dots.
QString answerWord(const PuzzleRecord& old, int clue)
{
    QString word;
    int last = 0;
    for (int k = 1; k <= kMaxClues; ++k)
        if (oldLetter(old, clue, k))
            last = k;
    for (int k = 1; k <= last; ++k) {
        const char ch = oldLetter(old, clue, k);
        word += ch ? QChar::fromLatin1(ch) : QChar('.');
    }
    return word;
}

} // namespace

QString quotationText(const PuzzleRecord& rec)
{
    QString text;
    for (int r = 1; r <= rec.rowCount; ++r)
        for (int c = 1; c <= rec.columnCount; ++c) {
            const std::uint8_t ch = rec.sol(c, r);
            if (isLetter(ch))
                text += QChar::fromLatin1(char(ch));
            else if (ch == kBlackCell)
                text += QLatin1Char(' ');
        }
    return text.trimmed();
}

QString acrosticText(const PuzzleRecord& rec)
{
    QString text;
    const int clues = clueCountOf(rec);
    for (int i = 1; i <= clues; ++i) {
        const CellPos p = AnswerCell(rec, 100 + i);
        const std::uint8_t ch = inGrid(rec, p) ? rec.sol(p.col, p.row) : 0;
        text += isLetter(ch) ? QChar::fromLatin1(char(ch)) : QChar(' ');
    }
    return text;
}

BuildOutcome rebuildPuzzle(const PuzzleRecord& old, PuzzleRecord& out, const QStringList& lines,
                           const QString& acrostic, QStringList& notKept)
{
    // The grid of the new text, without first letters: those come from the old answers.
    alignas(2) PuzzleRecord fresh;
    SeededRandom unused(0);
    const BuildOutcome built = buildPuzzle(fresh, lines, QString(), unused);
    if (built != BuildOutcome::Built)
        return built;
    int letterCells = 0;
    for (int r = 1; r <= fresh.rowCount; ++r)
        for (int c = 1; c <= fresh.columnCount; ++c)
            letterCells += isLetter(fresh.sol(c, r)) ? 1 : 0;
    const std::map<int, CellPos> moved = followCells(old, fresh);
    auto movedCell = [&](const PuzzleRecord& rec, int n) -> std::optional<CellPos> {
        const CellPos p = AnswerCell(rec, n);
        const auto it = inGrid(rec, p) ? moved.find(key(p)) : moved.end();
        if (it == moved.end())
            return std::nullopt;
        return it->second;
    };

    QStringList lost;
    const int clues = std::min<int>(int(acrostic.size()), kMaxClues);
    auto acrosticLetter = [&](int clue) -> char {
        const char16_t ch = clue <= clues ? acrostic[clue - 1].toUpper().unicode() : 0;
        return ch >= 'A' && ch <= 'Z' ? char(ch) : 0;
    };
    // Too few letters for the acrostic is the quotation's fault; a first
    // letter that finds no room later is the kept answers'.
    int firstLetters = 0;
    for (int i = 1; i <= clues; ++i)
        firstLetters += acrosticLetter(i) ? 1 : 0;
    if (letterCells < firstLetters)
        return BuildOutcome::AcrosticTooLong;

    // Clues the acrostic no longer has.
    for (int i = 1; i <= kMaxClues; ++i) {
        if (acrosticLetter(i))
            continue;
        const QString word = answerWord(old, i);
        const QString definition = old.clueDefinition(i);
        if (!word.isEmpty() || !definition.isEmpty())
            lost << QStringLiteral("Clue %1 (%2) is no longer in the acrostic; its answer and definition are gone.")
                        .arg(ClueLabel(i), word.isEmpty() ? definition : word);
    }

    // Every letter whose cell is still in the quotation keeps it; a first
    // letter only while it is still the acrostic's letter.
    for (int i = 1; i <= clues; ++i) {
        const char first = acrosticLetter(i);
        if (!first)
            continue;
        fresh.setClueDefinition(i, old.clueDefinition(i));
        for (int k = 1; k <= kMaxClues; ++k) {
            const std::optional<CellPos> p = movedCell(old, i + 100 * k);
            if (p && cellFree(fresh, *p) && (k > 1 || fresh.sol(p->col, p->row) == std::uint8_t(first)))
                place(fresh, i, k, *p);
        }
    }

    // First letters that lost their cell or changed with the acrostic.
    for (int i = 1; i <= clues; ++i) {
        const char first = acrosticLetter(i);
        if (!first || fresh.answer(100 + i) != 0)
            continue;
        const std::vector<CellPos> choice = chooseCells(fresh, i, std::string(1, first));
        if (!choice.empty()) {
            place(fresh, i, 1, choice.front());
            continue;
        }
        // As a new puzzle does: the first free letter cell, whatever it holds.
        std::optional<CellPos> any;
        for (int r = 1; r <= fresh.rowCount && !any; ++r)
            for (int c = 1; c <= fresh.columnCount && !any; ++c)
                if (cellFree(fresh, {c, r}))
                    any = CellPos{c, r};
        if (!any)
            return BuildOutcome::AnswersFillQuotation;
        place(fresh, i, 1, *any);
        lost << QStringLiteral("Clue %1: no free %2 is left in the quotation for its first letter.")
                    .arg(ClueLabel(i), QChar::fromLatin1(first));
    }

    // The other letters whose cells went: a free cell holding the letter, else a hole.
    for (int i = 1; i <= clues; ++i) {
        if (!acrosticLetter(i))
            continue;
        for (int k = 2; k <= kMaxClues; ++k) {
            if (old.answer(i + 100 * k) == 0 || fresh.answer(i + 100 * k) != 0)
                continue;
            const char letter = oldLetter(old, i, k);
            if (!letter) {
                lost << QStringLiteral("Clue %1 (%2): letter %3 stood on a cell without a letter.")
                            .arg(ClueLabel(i), answerWord(old, i))
                            .arg(k);
                continue;
            }
            const std::vector<CellPos> choice = chooseCells(fresh, i, std::string(1, letter));
            if (!choice.empty())
                place(fresh, i, k, choice.front());
            else
                lost << QStringLiteral("Clue %1 (%2): letter %3, %4, is no longer free in the quotation.")
                            .arg(ClueLabel(i), answerWord(old, i))
                            .arg(k)
                            .arg(QChar::fromLatin1(letter));
        }
    }

    // The solver's letters follow their cells too.
    for (const auto& [ref, to] : moved) {
        const CellPos from = decodeCellRef(std::int16_t(ref));
        fresh.setEntry(to.col, to.row, old.entry(from.col, from.row));
    }

    out = fresh;
    notKept = lost;
    return BuildOutcome::Built;
}
