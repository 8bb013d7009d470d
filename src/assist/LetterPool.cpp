#include "LetterPool.h"
#include "puzzle/Answers.h"

LetterPool letterPoolOf(const PuzzleRecord& record)
{
    LetterPool pool;
    for (int c = 1; c <= record.columnCount; ++c)
        for (int r = 1; r <= record.rowCount; ++r)
            if (isFreeLetterCell(record, c, r)) {
                // The letter must be A to Z to index the counts: C adds to counts[2].
                ++pool.counts[record.sol(c, r) - 'A'];
                ++pool.total;
            }
    for (int clue : cluesWithFirstLetter(record))
        pool.cluesWithOnlyFirstLetter += holdsOnlyFirstLetter(record, clue);
    return pool;
}
