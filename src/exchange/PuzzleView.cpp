/*
 * Flattens a puzzle record into lists of cells and clues, and spells the quotation and the
 * acrostic from them. Cells are built first in reading order; the answers are then walked to link
 * each clue with its cells, both ways. The text functions read only the finished view.
 */
#include "PuzzleView.h"

PuzzleView viewOf(const PuzzleRecord& rec)
{
    PuzzleView v;
    v.columns = rec.columnCount;
    v.rows = rec.rowCount;
    v.cells.reserve(v.columns * v.rows);
    for (int r = 1; r <= v.rows; ++r)
        for (int c = 1; c <= v.columns; ++c) {
            ViewCell cell;
            cell.col = c;
            cell.row = r;
            const std::uint8_t s = rec.sol(c, r);
            cell.black = s == kBlackCell || rec.use(c, r) == 1;
            if (!cell.black) {
                cell.letter = s >= 'A' && s <= 'Z' ? char(s) : 0;
                const std::uint8_t e = rec.entry(c, r);
                cell.entry = e >= 'A' && e <= 'Z' ? char(e) : 0;
                // Blanked letters are counted too, so blanking one does not shift the numbers
                // after it.
                cell.number = ++v.letterCount;
            }
            v.cells.append(cell);
        }
    // An answer ends at its first missing letter: cells named after such a
    // hole are no part of it, as everywhere else in the program.
    const int clues = clueCountOf(rec);
    for (int i = 1; i <= clues; ++i) {
        if (rec.answer(100 + i) == 0)
            continue;
        ViewClue clue;
        clue.index = i;
        clue.label = ClueLabel(i);
        clue.definition = rec.clueDefinition(i);
        for (int k = 1; k <= kMaxClues; ++k) {
            const CellPos p = AnswerCell(rec, i + 100 * k);
            if (p.col == 0)
                break;
            const int at = v.indexOf(p.col, p.row);
            // Stopping at a cell already taken keeps each cell in one answer at most.
            if (v.cells[at].black || v.cells[at].clue != 0)
                break;  // a hostile record; the answer stops where it stops making sense
            v.cells[at].clue = i;
            clue.cells.append(at);
        }
        if (!clue.cells.isEmpty())
            v.clues.append(clue);
    }
    return v;
}

QString quotationText(const PuzzleView& view)
{
    QString out;
    bool gap = false;
    for (const ViewCell& cell : view.cells) {
        if (cell.black) {
            // The space is written only ahead of the next letter, so black cells at either end add
            // none and a run of them adds one. The end of a row is no gap.
            gap = !out.isEmpty();
            continue;
        }
        if (gap)
            out += QLatin1Char(' ');
        gap = false;
        out += cell.letter ? QChar::fromLatin1(cell.letter) : QLatin1Char('?');
    }
    return out;
}

QString acrosticText(const PuzzleView& view)
{
    QString out;
    for (const ViewClue& clue : view.clues) {
        // A first cell exists because viewOf leaves out clues without cells.
        const char first = view.cells[clue.cells.first()].letter;
        out += first ? QChar::fromLatin1(first) : QLatin1Char('?');
    }
    return out;
}
