#include "AcrosticStrips.h"
#include "puzzle/Acrostic.h"
#include "CellMarks.h"
#include "GridDisplay.h"
#include "ScreenColours.h"
#include "platform/Canvas.h"
#include "puzzle/SharedState.h"

namespace {

// The letter a strip shows for a first-letter cell: the solver's while
// solving, the quotation's while constructing (although the cell is taken).
QString stripLetter(const CellPos& p)
{
    if (p.col == 0)
        return {};
    switch (PuzzleMode) {
    case Solving:
    case Deleted:
        return letterText(puzzle.entry(p.col, p.row));
    case EditingGrid:
    case EditingAcrostic:
        return letterText(puzzle.sol(p.col, p.row));
    default:
        return {};
    }
}

void paintSlot(Canvas& cv, int width, int k, const QColor& fill, const QString& letter)
{
    cv.brushColor = fill;
    cv.font.color = ScreenColours::Letter;
    drawLetterBox(cv, answerStripLeft(width) + (k - 1) * cellSize, 0, cellSize, letter);
}

void refreshGrid(InputViews& v)
{
    paintGridImage(*v.grid.canvas, v.grid.width, v.grid.height);
}

} // namespace

void paintStripCell(Canvas& cv, int clue, const QColor& fill)
{
    cv.brushColor = stripFill(clue, fill);
    cv.font.color = ScreenColours::Letter;
    drawLetterBox(cv, stripLeft + (clue - 1) * cellSize, 0, cellSize, stripLetter(AnswerCell(puzzle, 100 + clue)));
    decorateStripCell(cv, stripLeft + (clue - 1) * cellSize, clue);
}

void AcrosticInputBoxPaint(Canvas& cv, int width, int height)
{
    applyLetterSize(cv.font);
    // The panel's own colour first, as the window system erases before a paint.
    cv.brushColor = ScreenColours::StripBackground;
    cv.fillRect(0, 0, width, height);
    for (int i = 1; i <= kMaxClues && puzzle.answer(100 + i) != 0; ++i)
        paintStripCell(cv, i, activeClue != 0 && activeClue == i ? ScreenColours::Highlight : ScreenColours::LetterCell);
}

// Centres the slots in the box: a width of 700 with 20-pixel cells gives (700 - 31 * 20) / 2 = 40.
int answerStripLeft(int width)
{
    return (width - kMaxClues * cellSize) / 2;
}

void AcrosticInputBox2Paint(Canvas& cv, int width, int height)
{
    applyLetterSize(cv.font);
    if (PuzzleMode != NoPuzzle) {
        cv.brushColor = ScreenColours::StripBackground;
        cv.fillRect(0, 0, width, height);
    }
    // With no active clue (0) each position comes back as (0, 0), so all the slots are drawn
    // empty.
    const auto positions = answerPositions(puzzle, activeClue);
    for (int k = 1; k <= kMaxClues; ++k) {
        const CellPos p = positions[std::size_t(k - 1)];
        paintSlot(cv, width, k, p.col != 0 ? ScreenColours::LetterCell : ScreenColours::EmptySlot,
                  p.col != 0 ? letterText(puzzle.sol(p.col, p.row)) : QString());
    }
}

int stripClueAt(int x, int panelWidth)
{
    // A cellSize of 0 would divide by zero below.
    if (cellSize <= 0 || !(stripLeft < x && x < panelWidth - stripLeft))
        return 0;
    // With stripLeft 10 and 20-pixel cells, x = 35 gives 25 / 20 + 1 = clue 2. Space to the right
    // of the last clue gives a number above clueCount and so 0.
    const int clue = (x - stripLeft) / cellSize + 1;
    return clue <= clueCount(puzzle) ? clue : 0;
}

// j counts from 0, activeClue from 1. On entry activeClue must still hold the previous clue,
// because step 1 uses it to find the highlight to remove.
void SelectActiveClue(InputViews& v, int j)
{
    // The clue chosen before gives its first-letter cell back, and the cursor goes.
    if (activeClue != 0) {
        const CellPos p = AnswerCell(puzzle, 100 + activeClue);
        if (p.col != 0) {
            paintStripCell(*v.strip.canvas, activeClue, ScreenColours::LetterCell);
            paintGridCell(*v.grid.canvas, p.col, p.row, ScreenColours::LetterCell, {});
        }
        // Cleared here so that the cursor does not stay on the old clue's cell when the new clue
        // has no first letter.
        cursorCol = 0;
        cursorRow = 0;
    }
    // Light the new clue's first letter. A clue without one (a gap in the
    // acrostic) has no cell to light.
    const CellPos p = AnswerCell(puzzle, 101 + j);
    if (p.col == 0)
        return;
    paintStripCell(*v.strip.canvas, j + 1, ScreenColours::Highlight);
    cursorCol = std::int16_t(p.col);
    cursorRow = std::int16_t(p.row);
    paintGridCell(*v.grid.canvas, p.col, p.row, ScreenColours::Highlight, {});
}

void selectClueForAnswer(InputViews& v, int j)
{
    SelectActiveClue(v, j);
    // Set after SelectActiveClue has used the old value and before the answer strip is drawn from
    // the new one.
    activeClue = std::int16_t(j + 1);
    refreshGrid(v);
    AcrosticInputBox2Paint(*v.answers.canvas, v.answers.width, v.answers.height);
}

// The tests in step 1 cover every refusal of assignCellToClue, so k is a real slot, 1..31, and a
// refused click draws nothing.
void AssignCellToClue(InputViews& v, int c, int r)
{
    // Only a free cell goes to an answer, and only while the clue has room.
    if (!cellIsFree(puzzle, c, r) || activeClue == 0 || firstFreePosition(puzzle, activeClue) == 0)
        return;
    // The cell turns yellow: it belongs to the clue now.
    HighlightRun(*v.grid.canvas, c, r, ScreenColours::Highlight);
    // The cell fills the answer's first hole, so that a removal is made good before it grows.
    const int k = assignCellToClue(puzzle, activeClue, c, r);
    paintSlot(*v.answers.canvas, v.answers.width, k, ScreenColours::LetterCell, letterText(puzzle.sol(c, r)));
    puzzleModified = true;
}

void AcrosticInputBox2MouseDown(InputViews& v, int x)
{
    if (PuzzleMode != EditingAcrostic || cellSize <= 0)
        return;
    // Slot 1 is the acrostic's own letter and stays.
    const int e = answerStripLeft(v.answers.width);
    // What passes lies right of slot 1 and left of the strip's end, so the slot worked out below
    // is 2..31: with e = 40 and 20-pixel cells, x = 85 gives 45 / 20 + 1 = 3.
    if (!(e + cellSize < x && x < e + kMaxClues * cellSize))
        return;
    // The slot under the click.
    takeBackSlot(v, (x - e) / cellSize + 1);
}

void takeBackSlot(InputViews& v, int k)
{
    // The same refusals as in takeBackLetter, made before the slot is painted empty. The mode is
    // not tested here, so that is up to the caller.
    if (activeClue == 0 || k < 2 || k > kMaxClues || puzzle.answer(activeClue + 100 * k) == 0)
        return;
    // The slot empties to grey.
    paintSlot(*v.answers.canvas, v.answers.width, k, ScreenColours::EmptySlot, {});
    // Its cell is free again and shows its letter in the grid.
    const CellPos p = takeBackLetter(puzzle, activeClue, k);
    v.grid.canvas->font.color = ScreenColours::Letter;
    // An entry can name a cell outside the grid. takeBackLetter empties the position all the same,
    // but there is no square to repaint.
    if (p.col >= 1 && p.col <= puzzle.columnCount && p.row >= 1 && p.row <= puzzle.rowCount)
        paintGridCell(*v.grid.canvas, p.col, p.row, ScreenColours::LetterCell, letterText(puzzle.sol(p.col, p.row)));
    puzzleModified = true;
}
