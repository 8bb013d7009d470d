/*
 * Compares the solver's entries with the solution. The verdict and the crosses both rest on
 * cellIsWrong, so a cell that is crossed is also one that spoils the verdict. Scoring leaves the
 * record alone; clearEntries is the one function here that changes it. The crosses are placed by
 * the shared gridLeft, gridTop and cellSize, which must fit the grid now on the canvas.
 */
#include "Scoring.h"
#include "grid/ScreenColours.h"
#include "platform/Canvas.h"
#include "puzzle/SharedState.h"

bool cellIsWrong(const PuzzleRecord& record, int col, int row)
{
    return record.sol(col, row) != kBlackCell && record.entry(col, row) != record.sol(col, row);
}

Verdict scoreGrid(const PuzzleRecord& record)
{
    // A wrong letter followed by a blank goes from Mistakes to Incomplete; a wrong letter after
    // that blank changes nothing more.
    Verdict verdict = Verdict::Solved;
    for (int r = 1; r <= record.rowCount; ++r)
        for (int c = 1; c <= record.columnCount; ++c) {
            if (!cellIsWrong(record, c, r))
                continue;
            if (verdict != Verdict::Incomplete)
                verdict = Verdict::Mistakes;
            // Just cells that are already wrong get here, so black cells are not mistaken for
            // blanks.
            const std::uint8_t e = record.entry(c, r);
            if (e == 0 || e == ' ')
                verdict = Verdict::Incomplete;
        }
    return verdict;
}

namespace {

// With cellSize 24 and inset 6 the strokes join (x+6, y+6) to (x+19, y+19) and (x+19, y+6) to
// (x+6, y+19).
void crossCell(Canvas& cv, int x, int y, int inset)
{
    cv.line(x + inset, y + inset, x + cellSize - inset + 1, y + cellSize - inset + 1);
    cv.line(x + cellSize - inset + 1, y + inset, x + inset, y + cellSize - inset + 1);
}

} // namespace

void drawMistakeCross(Canvas& cv, int c, int r)
{
    const Pen kept = cv.pen;
    cv.pen.width = 2;
    cv.pen.color = ScreenColours::Mistake;
    // Cells count from 1, so cell (1, 1) starts exactly at gridLeft, gridTop.
    crossCell(cv, gridLeft + (c - 1) * cellSize, gridTop + (r - 1) * cellSize, cellSize / 4);
    cv.pen.width = kept.width;
    cv.pen.color = kept.color;
}

void drawMistakes(Canvas& cv, const PuzzleRecord& record)
{
    const int inset = cellSize / 4;
    const Pen kept = cv.pen;
    cv.pen.width = 2;
    cv.pen.color = ScreenColours::Mistake;
    int y = gridTop;
    for (int r = 1; r <= record.rowCount; ++r) {
        int x = gridLeft;
        for (int c = 1; c <= record.columnCount; ++c) {
            if (cellIsWrong(record, c, r))
                crossCell(cv, x, y, inset);
            x += cellSize;
        }
        y += cellSize;
    }
    cv.pen.width = kept.width;
    cv.pen.color = kept.color;
}

// Goes by the entry and not by the solution: a black cell keeps its code because that code is
// stored among the entries too.
void clearEntries(PuzzleRecord& record)
{
    for (int r = 1; r <= record.rowCount; ++r)
        for (int c = 1; c <= record.columnCount; ++c)
            if (record.entry(c, r) != kBlackCell)
                record.setEntry(c, r, 0);
}
