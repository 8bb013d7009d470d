/*
 * Builds the puzzle the print tests share. The quotation is written into the grid row by row, then
 * a second pass deals its letters to the clues, and last each clue gets a definition. The second
 * pass relies on the black cells set by the first.
 */
#include "PrintFixture.h"

#include <QString>

namespace {
const char* const kQuotation =
    "TO BE OR NOT TO BE THAT IS THE QUESTION WHETHER TIS NOBLER IN THE MIND TO SUFFER THE SLINGS AND "
    "ARROWS OF OUTRAGEOUS FORTUNE OR TO TAKE ARMS AGAINST A SEA OF TROUBLES AND BY OPPOSING END THEM TO "
    "DIE TO SLEEP NO MORE AND BY A SLEEP TO SAY WE END THE HEARTACHE AND THE THOUSAND NATURAL SHOCKS "
    "THAT FLESH IS HEIR TO TIS A CONSUMMATION DEVOUTLY TO BE WISHED";
}

PuzzleRecord quotationPuzzle(int clues)
{
    PuzzleRecord rec;
    rec.clear();
    rec.columnCount = 31;
    rec.rowCount = 11;
    const QByteArray text(kQuotation);
    int i = 0;
    for (int r = 1; r <= rec.rowCount; ++r)
        for (int c = 1; c <= rec.columnCount; ++c, ++i) {
            // A text shorter than the grid is padded with blanks, which become black cells.
            const char ch = i < text.size() ? text[i] : ' ';
            if (ch == ' ') {
                rec.setSol(c, r, kBlackCell);
                rec.setUse(c, r, 1);
            } else {
                rec.setSol(c, r, std::uint8_t(ch));
            }
        }
    // Deal the letter cells round the clues, one letter per clue per round.
    int letters[kMaxClues + 1] = {};
    int next = 0;
    for (int r = 1; r <= rec.rowCount; ++r)
        for (int c = 1; c <= rec.columnCount; ++c) {
            if (rec.sol(c, r) == kBlackCell)
                continue;
            // `clues` must lie between 1 and kMaxClues. With 31 clues, letter cells 0 and 31 both
            // go to clue 1.
            const int clue = next % clues + 1;
            ++next;
            // A full clue still uses up its turn, so this cell stays untaken.
            if (letters[clue] == 9)
                continue;
            const int k = ++letters[clue];
            // The key joins both numbers: the third letter of clue 5 is 305.
            rec.setAnswer(clue + 100 * k, makeCellRef(c, r));
            rec.setUse(c, r, std::int16_t(clue + 100 * k));
        }
    for (int clue = 1; clue <= clues; ++clue)
        rec.setClueDefinition(clue, QStringLiteral("Definition of clue %1, a few words long").arg(ClueLabel(clue)));
    return rec;
}
