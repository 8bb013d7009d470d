/*
 * Makes one large puzzle for tests to share, drawing from a fixed random seed. The builder runs
 * first and leaves each clue with its first letter; the loops after it deal the free cells out to
 * the clues, then fill in some of the solver's letters and the definitions.
 */
#include "FullPuzzle.h"
#include "puzzle/PuzzleBuilder.h"

PuzzleRecord fullPuzzle()
{
    const QString quotation = QStringLiteral(
        "THE QUALITY OF MERCY IS NOT STRAINED IT DROPPETH AS THE GENTLE RAIN FROM HEAVEN UPON THE PLACE BENEATH "
        "IT IS TWICE BLEST IT BLESSETH HIM THAT GIVES AND HIM THAT TAKES TIS MIGHTIEST IN THE MIGHTIEST IT "
        "BECOMES THE THRONED MONARCH BETTER THAN HIS CROWN HIS SCEPTRE SHOWS THE FORCE OF TEMPORAL POWER THE "
        "ATTRIBUTE TO AWE AND MAJESTY");
    PuzzleRecord rec;
    rec.clear();
    SeededRandom random(7);
    buildPuzzle(rec, {quotation}, QStringLiteral("WILLIAMSHAKESPEAREMERCHANTOFVEN"), random);
    // Every other letter goes to the clues in turn, so each answer runs long.
    int length[kMaxClues + 1] = {};
    for (int i = 1; i <= kMaxClues; ++i)
        length[i] = 1;
    int clue = 0, n = 0;
    for (int r = 1; r <= rec.rowCount; ++r)
        for (int c = 1; c <= rec.columnCount; ++c) {
            if (rec.use(c, r) != 0)
                continue;
            for (int tries = 0; tries < kMaxClues; ++tries) {
                clue = clue % kMaxClues + 1;
                if (length[clue] < kMaxClues)
                    break;
            }
            if (length[clue] >= kMaxClues)
                continue;
            // A use is the clue plus 100 times the letter's place, so the second letter of clue 3
            // is 203. Counting starts at 1 for the letter already placed.
            const int index = clue + 100 * ++length[clue];
            rec.setUse(c, r, std::int16_t(index));
            rec.setAnswer(index, makeCellRef(c, r));
        }
    // The test for a black cell (use 1) comes first, so n counts letter cells alone.
    for (int r = 1; r <= rec.rowCount; ++r)
        for (int c = 1; c <= rec.columnCount; ++c)
            if (rec.use(c, r) != 1 && ++n % 3 == 0)
                rec.setEntry(c, r, rec.sol(c, r));
    for (int i = 1; i <= kMaxClues; ++i)
        rec.setClueDefinition(i, QStringLiteral("Definition %1: a clue as long as a clue may be, sixty chars").arg(i, 2).left(kClueTextCapacity));
    return rec;
}
