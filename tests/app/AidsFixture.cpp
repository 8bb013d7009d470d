/*
 * Builds the small puzzle the aids tests solve, linking each answer letter to its cell in both
 * directions.
 */
#include "AidsFixture.h"

PuzzleRecord aidsGrid()
{
    PuzzleRecord rec = gridRecord({"CAT#DOG#AB", "EMU#ANT#CD", "QRSTUVWXYZ", "ABCDEFGHIJ", "KLMNOPQRST",
                                   "UVWXYZABCD", "EFGHIJKLMN", "OPQRSTUVWX"},
                                  {{1, 1}, {5, 1}, {1, 2}});
    const int firstCol[] = {1, 5, 1}, row[] = {1, 1, 2};
    for (int clue = 1; clue <= 3; ++clue)
        for (int k = 2; k <= 3; ++k) {
            // k is the letter's place in its answer; letter 1 comes from the positions given to
            // gridRecord(). Clue 2 with k = 3 gives column 7, row 1, and the number 302.
            const int c = firstCol[clue - 1] + k - 1, r = row[clue - 1];
            rec.setAnswer(clue + 100 * k, makeCellRef(c, r));
            rec.setUse(c, r, std::int16_t(clue + 100 * k));
        }
    rec.setClueDefinition(1, "Pet");
    rec.setClueDefinition(2, "Hound");
    rec.setClueDefinition(3, "Bird");
    return rec;
}
