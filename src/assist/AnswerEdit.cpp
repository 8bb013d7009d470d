/*
 * Moves single letters between the grid and an answer, always changing the cell's use and the
 * answer's reference together.
 */
#include "AnswerEdit.h"

int giveCellToClue(PuzzleRecord& rec, int clue, int c, int r)
{
    if (clue < 1 || clue > kMaxClues || rec.use(c, r) != 0)
        return 0;
    // Position k of a clue has index clue + 100 * k, so position 3 of clue 5 is 305.
    for (int k = 1; k <= kMaxClues; ++k)
        if (rec.answer(clue + 100 * k) == 0) {
            rec.setUse(c, r, std::int16_t(clue + 100 * k));
            rec.setAnswer(clue + 100 * k, makeCellRef(c, r));
            return k;
        }
    return 0;
}

bool takeLetterFromClue(PuzzleRecord& rec, int clue, int k)
{
    const CellPos p = AnswerCell(rec, clue + 100 * k);
    if (p.col == 0)
        return false;
    rec.setUse(p.col, p.row, 0);
    rec.setAnswer(clue + 100 * k, 0);
    return true;
}
