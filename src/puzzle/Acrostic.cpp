/*
 * Keeps a record's two views of the clue answers in step: the answer map, which names a cell for
 * each letter, and the use map, which names a letter for each cell. One number links them, clue +
 * 100 * position, so letter 3 of clue 5 is 305. Changes check their arguments before writing, and
 * a refused call leaves the record as it was. Adding fills the first hole; removing goes through
 * emptyPosition, which clears both views.
 */
#include "Acrostic.h"

namespace {

bool validClue(int clue)
{
    return clue >= 1 && clue <= kMaxClues;
}

bool insideGrid(const PuzzleRecord& rec, const CellPos& p)
{
    return p.col >= 1 && p.col <= rec.columnCount && p.row >= 1 && p.row <= rec.rowCount;
}

// Empties answer position n; its cell is freed only when it really is that
// letter's, so a record whose two directions disagree loses nothing else.
CellPos emptyPosition(PuzzleRecord& rec, int n)
{
    // Look the cell up before clearing the answer, because the answer entry is what leads to it.
    const CellPos p = AnswerCell(rec, n);
    rec.setAnswer(n, 0);
    if (insideGrid(rec, p) && rec.use(p.col, p.row) == n)
        rec.setUse(p.col, p.row, 0);
    return p;
}

} // namespace

int clueCount(const PuzzleRecord& record)
{
    return clueCountOf(record);
}

std::array<CellPos, kMaxClues> answerPositions(const PuzzleRecord& record, int clue)
{
    std::array<CellPos, kMaxClues> out{};
    if (!validClue(clue))
        return out;
    // Positions count from 1 and the array from 0, so letter k lands in slot k - 1.
    for (int k = 1; k <= kMaxClues; ++k)
        out[std::size_t(k - 1)] = AnswerCell(record, clue + 100 * k);
    return out;
}

int answerLength(const PuzzleRecord& record, int clue)
{
    if (!validClue(clue))
        return 0;
    int k = 0;
    // Testing k first keeps k + 1 within 31. Letters beyond a hole are not counted.
    while (k < kMaxClues && record.answer(clue + 100 * (k + 1)) != 0)
        ++k;
    return k;
}

int firstFreePosition(const PuzzleRecord& record, int clue)
{
    if (!validClue(clue))
        return 0;
    for (int k = 1; k <= kMaxClues; ++k)
        if (record.answer(clue + 100 * k) == 0)
            return k;
    return 0;
}

bool cellIsFree(const PuzzleRecord& record, int c, int r)
{
    // The bounds test comes first so that sol and use are read only for a cell of the grid.
    return insideGrid(record, {c, r}) && record.sol(c, r) != kBlackCell && record.use(c, r) == 0;
}

int assignCellToClue(PuzzleRecord& record, int clue, int c, int r)
{
    if (!validClue(clue) || !cellIsFree(record, c, r))
        return 0;
    const int k = firstFreePosition(record, clue);
    if (k == 0)
        return 0;
    const int n = clue + 100 * k;
    record.setUse(c, r, std::int16_t(n));
    record.setAnswer(n, makeCellRef(c, r));
    return k;
}

CellPos takeBackLetter(PuzzleRecord& record, int clue, int k)
{
    // Taking back a middle letter leaves a hole: with 1 to 5 filled, removing 3 makes answerLength
    // 2, and the next assigned cell becomes letter 3.
    if (!validClue(clue) || k < 2 || k > kMaxClues || record.answer(clue + 100 * k) == 0)
        return {};
    return emptyPosition(record, clue + 100 * k);
}

int spillAnswer(PuzzleRecord& record, int clue)
{
    if (!validClue(clue))
        return 0;
    int emptied = 0;
    // Runs over all positions rather than stopping at answerLength, so letters stranded behind a
    // hole are given back too.
    for (int k = kMaxClues; k >= 2; --k)
        if (record.answer(clue + 100 * k) != 0) {
            emptyPosition(record, clue + 100 * k);
            ++emptied;
        }
    return emptied;
}
