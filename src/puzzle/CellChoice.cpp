/*
 * Picks a free grid cell for each requested letter, one letter at a time, without changing the
 * record. The grid is flattened into reading order with a word number per cell, then every
 * candidate is scored against the cells the answer already has. Each pick joins those cells and so
 * steers the next, which makes the result depend on the order of the letters.
 */
#include "CellChoice.h"
#include "Answers.h"

#include <climits>
#include <cstdlib>

namespace {

// The grid in reading order, each cell with the quotation word it belongs to
// (a run of letter cells between black cells; a word may wrap to the next row).
struct ReadingOrder {
    std::vector<CellPos> cells;
    // Two cells belong to the same word exactly when their numbers are equal and not -1.
    std::vector<int> wordOf;  // per cell, -1 for a black cell
    // Turns a 1-based cell into a 0-based index: with 10 columns, column 3 of row 2 is 12.
    int indexOf(CellPos p, const PuzzleRecord& rec) const { return (p.row - 1) * rec.columnCount + (p.col - 1); }
};

ReadingOrder readingOrder(const PuzzleRecord& rec)
{
    ReadingOrder order;
    int word = 0;
    // Declared outside the row loop and not reset per row, which lets a word run on from the end
    // of one row to the start of the next.
    bool inWord = false;
    for (int r = 1; r <= rec.rowCount; ++r)
        for (int c = 1; c <= rec.columnCount; ++c) {
            const bool black = rec.use(c, r) == 1 || rec.sol(c, r) == kBlackCell;
            if (!black && !inWord)
                ++word;
            inWord = !black;
            order.cells.push_back({c, r});
            order.wordOf.push_back(black ? -1 : word);
        }
    return order;
}

} // namespace

std::vector<CellPos> chooseCells(const PuzzleRecord& rec, int clue, std::string_view letters)
{
    const ReadingOrder order = readingOrder(rec);
    const int n = int(order.cells.size());
    std::vector<char> taken(std::size_t(n), 0);  // by this answer
    // The record stays unchanged, so isFreeLetterCell would offer a cell again after it was
    // chosen; this list prevents that.
    std::vector<char> used(std::size_t(n), 0);   // chosen here
    std::vector<int> answerCells;
    for (int k = 1; k <= kMaxClues; ++k) {
        const CellPos p = AnswerCell(rec, clue + 100 * k);
        if (p.col != 0) {
            const int i = order.indexOf(p, rec);
            taken[std::size_t(i)] = 1;
            answerCells.push_back(i);
        }
    }
    auto neighboursAnswer = [&](int i) {
        const int w = order.wordOf[std::size_t(i)];
        // Adjacent indexes can lie on either side of a row's end, which is right for a wrapped
        // word. The word test is kept along with it.
        return (i > 0 && taken[std::size_t(i - 1)] && order.wordOf[std::size_t(i - 1)] == w)
            || (i + 1 < n && taken[std::size_t(i + 1)] && order.wordOf[std::size_t(i + 1)] == w);
    };

    std::vector<CellPos> chosen;
    for (char letter : letters) {
        int best = -1;
        // Smaller is better: neighbour, letters of the answer in the word, -distance, reading order.
        long bestKey[3] = {LONG_MAX, LONG_MAX, LONG_MAX};
        for (int i = 0; i < n; ++i) {
            const CellPos p = order.cells[std::size_t(i)];
            if (used[std::size_t(i)] || !isFreeLetterCell(rec, p.col, p.row) || rec.sol(p.col, p.row) != letter)
                continue;
            const int w = order.wordOf[std::size_t(i)];
            // With no answer cells yet, nearest stays n, larger than any real distance, and all
            // candidates tie on it.
            long inWord = 0, nearest = n;
            for (int a : answerCells) {
                inWord += order.wordOf[std::size_t(a)] == w;
                nearest = std::min<long>(nearest, std::abs(a - i));
            }
            // Compared from left to right: (0, 1, -9) beats (0, 2, -30) because fewer letters in
            // the word outweigh distance, and both beat (1, 1, -1). The distance is negated so
            // that farther is smaller. On a full tie the earlier cell stays, as only a strictly
            // smaller key replaces it.
            const long key[3] = {neighboursAnswer(i) ? 1L : 0L, inWord, -nearest};
            if (std::lexicographical_compare(key, key + 3, bestKey, bestKey + 3)) {
                std::copy(key, key + 3, bestKey);
                best = i;
            }
        }
        // One letter without a cell drops the earlier picks as well, so a caller gets a cell for
        // each letter or none.
        if (best < 0)
            return {};
        used[std::size_t(best)] = taken[std::size_t(best)] = 1;
        answerCells.push_back(best);
        chosen.push_back(order.cells[std::size_t(best)]);
    }
    return chosen;
}
