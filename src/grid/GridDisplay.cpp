/*
 * Draws the quotation grid from the shared puzzle, mode and cursor onto a canvas. paintGridImage
 * sets the grid's origin and the letters' height in shared variables, then draws the surround, the
 * cells and the highlights; the smaller repaints rely on those values, so a full paint has to come
 * first. A run is the cursor's cell and the open cells after it in reading order, and its extent
 * is worked out afresh from the cursor when needed. Painting is not free of side effects: in
 * PendingOpen it reads the puzzle file and changes the mode.
 */
#include "GridDisplay.h"
#include "CellMarks.h"
#include "platform/AnsiText.h"
#include "ScreenColours.h"
#include "platform/Canvas.h"
#include "puzzle/PuzzleFile.h"
#include "puzzle/SharedState.h"

namespace {

bool insideGrid(int c, int r)
{
    // Columns and rows count from 1, so (0, 0), which stands for no cursor, is outside and ends a
    // walk at once.
    return c >= 1 && c <= puzzle.columnCount && r >= 1 && r <= puzzle.rowCount;
}

// One cell: its square in the brush colour with a black outline, and its letter.
void drawCell(Canvas& cv, int c, int r, bool withLetter, int number = 0)
{
    const int x = gridLeft + (c - 1) * cellSize;
    const int y = gridTop + (r - 1) * cellSize;
    // The caller's brush is only the proposed fill, which cellFill may replace. It is put back at
    // the end so that a caller can set it once for a whole run.
    const QColor brush = cv.brushColor;
    cv.brushColor = cellFill(c, r, brush);
    // The extra pixel makes neighbours share an outline: with cellSize 20 and gridLeft 10, column
    // 3 covers x 50 to 70 and column 4 starts at 70.
    cv.rectangle(x, y, x + cellSize + 1, y + cellSize + 1);
    if (withLetter) {
        const QString letter = cellLetter(c, r);
        if (!letter.isEmpty()) {
            const QColor ink = cv.font.color;
            cv.font.color = letterColour(c, r, ink);
            cv.textOut(x + (cellSize - cv.textWidth(letter)) / 2, y + glyphTop, letter);
            cv.font.color = ink;
        }
        decorateGridCell(cv, c, r, number);
    }
    cv.brushColor = brush;
}

} // namespace

void drawLetterBox(Canvas& cv, int left, int top, int bottom, const QString& letter)
{
    cv.pen = Pen{ScreenColours::Black, 1, PenStyle::Solid};
    cv.rectangle(left, top, left + cellSize + 1, bottom);
    if (!letter.isEmpty())
        cv.textOut(left + (cellSize - cv.textWidth(letter)) / 2, top + glyphTop, letter);
}

QRect gridCellRect(int c, int r)
{
    return {gridLeft + (c - 1) * cellSize, gridTop + (r - 1) * cellSize, cellSize + 1, cellSize + 1};
}

void paintGridCell(Canvas& cv, int c, int r, const QColor& fill, const QString& letter)
{
    cv.brushColor = cellFill(c, r, fill);
    const QColor ink = cv.font.color;
    cv.font.color = letterColour(c, r, ink);
    const int y = gridTop + (r - 1) * cellSize;
    drawLetterBox(cv, gridLeft + (c - 1) * cellSize, y, y + cellSize + 1, letter);
    cv.font.color = ink;
    decorateGridCell(cv, c, r);
    // Restores the ink but leaves the brush at fill, whatever brush the caller had before.
    cv.brushColor = fill;
}

QString cellLetter(int c, int r)
{
    std::uint8_t code = 0;
    switch (PuzzleMode) {
    case Solving:
    case Deleted:
        code = puzzle.entry(c, r);
        break;
    case EditingGrid:
    case EditingAcrostic:
        // Only letters still free for an answer show while constructing.
        code = puzzle.use(c, r) == 0 ? puzzle.sol(c, r) : 0;
        break;
    default:
        break;
    }
    return letterText(code);
}

void paintGridImage(Canvas& cv, int w, int h)
{
    if (PuzzleMode <= NoPuzzle)
        return;
    // Done before any measuring, because the column and row counts used below come from the puzzle
    // just read. The mode change keeps the next paint from reading the file again.
    if (PuzzleMode == PendingOpen) {
        ReadPuzzleFile(puzzleFile);
        PuzzleMode = EditingAcrostic;
    }

    applyLetterSize(cv.font);
    glyphTop = std::int16_t(letterTop(cv));
    // Half the room left over goes on each side: 21 columns of 20 pixels in a box 500 wide give
    // (500 - 420) / 2 = 40.
    gridLeft = std::int16_t((w - puzzle.columnCount * cellSize) / 2);
    gridTop = std::int16_t((h - puzzle.rowCount * cellSize) / 2);

    // The surround: everything but the grid rectangle.
    const int L = gridLeft, T = gridTop;
    const int R = gridLeft + puzzle.columnCount * cellSize + 1;
    const int B = gridTop + puzzle.rowCount * cellSize + 1;
    cv.pen.style = PenStyle::Clear;
    cv.brushColor = ScreenColours::Surround;
    // One outline with the grid cut out: it goes round the box, up the grid's right edge, round
    // the grid and back down the same line x = R below it. The clear pen keeps that doubled line
    // from showing.
    cv.polygon({{0, 0}, {w, 0}, {w, h}, {R, h}, {R, T}, {L, T}, {L, B}, {R, B}, {R, h}, {0, h}});

    cv.pen = Pen{ScreenColours::Black, 1, PenStyle::Solid};
    cv.polyline({{0, 0}, {w - 1, 0}, {w - 1, h - 1}, {0, h - 1}, {0, 0}});

    cv.font.color = ScreenColours::Letter;
    int number = 0;  // the cell's place in the quotation
    for (int r = 1; r <= puzzle.rowCount; ++r)
        for (int c = 1; c <= puzzle.columnCount; ++c) {
            // Only letter cells are counted, in reading order: A, B, black, C get 1, 2, 0, 3.
            const bool black = puzzle.sol(c, r) == kBlackCell;
            cv.brushColor = black ? ScreenColours::Black : ScreenColours::LetterCell;
            drawCell(cv, c, r, !black, black ? 0 : ++number);
        }
    cv.brushColor = ScreenColours::LetterCell;

    if (cursorCol != 0 || cursorRow != 0)
        HighlightRun(cv, cursorCol, cursorRow, ScreenColours::Highlight);

    if (PuzzleMode == EditingAcrostic) {
        cv.brushColor = ScreenColours::Highlight;
        // The cells of clue n are stored at n + 100 * k, ended by a 0: clue 3 is read at 103, 203,
        // 303 and so on. They are drawn over in yellow without letters.
        for (int k = 1; puzzle.answer(activeClue + 100 * k) != 0; ++k) {
            const CellPos p = AnswerCell(puzzle, activeClue + 100 * k);
            drawCell(cv, p.col, p.row, false);
        }
        cv.brushColor = ScreenColours::LetterCell;
    }
}

void HighlightRun(Canvas& cv, int col, int row, const QColor& fillColour)
{
    cv.brushColor = fillColour;
    cv.font.color = activeClue != 0 ? ScreenColours::Highlight : ScreenColours::Letter;
    cv.pen = Pen{ScreenColours::Black, 1, PenStyle::Solid};
    int c = col, r = row;
    while (insideGrid(c, r)) {
        // The starting cell is drawn without asking whether it is open; the stops below apply from
        // the second cell on. The run wraps from the last column to the next row.
        drawCell(cv, c, r, true);
        if (++c > puzzle.columnCount) {
            c = 1;
            ++r;
        }
        // The row is tested first so that sol and use are not read below the grid. In
        // EditingAcrostic the run is just the one cell.
        if (r > puzzle.rowCount || puzzle.sol(c, r) == kBlackCell || PuzzleMode == EditingAcrostic
            || (PuzzleMode == EditingGrid && puzzle.use(c, r) != 0))
            break;
    }
}

void ClearCursor(Canvas& cv)
{
    if (cursorCol != 0 || cursorRow != 0) {
        // The run is found from the cursor's position, so it is repainted before the position is
        // cleared.
        HighlightRun(cv, cursorCol, cursorRow, ScreenColours::LetterCell);
        cursorCol = 0;
        cursorRow = 0;
    }
}

namespace {

// Calls visit for each cell of the cursor's run until it returns true; whether one did.
template <typename Visit>
bool visitCursorRun(Visit visit)
{
    if (cursorCol == 0 && cursorRow == 0)
        return false;
    // Steps and stops match those of HighlightRun, so that the cells reported here are the ones it
    // paints; a change to one belongs in the other.
    int c = cursorCol, r = cursorRow;
    while (insideGrid(c, r)) {
        if (visit(c, r))
            return true;
        if (++c > puzzle.columnCount) {
            c = 1;
            ++r;
        }
        if (r > puzzle.rowCount || puzzle.sol(c, r) == kBlackCell || PuzzleMode == EditingAcrostic
            || (PuzzleMode == EditingGrid && puzzle.use(c, r) != 0))
            break;
    }
    return false;
}

} // namespace

bool inCursorRun(int col, int row)
{
    return visitCursorRun([&](int c, int r) { return c == col && r == row; });
}

QRegion cursorRunRegion()
{
    QRegion run;
    visitCursorRun([&](int c, int r) {
        // Returning false keeps the walk going to the end of the run. Neighbouring rectangles
        // overlap by their shared outline, which the union absorbs.
        run += gridCellRect(c, r);
        return false;
    });
    return run;
}

void paintCellAsShown(Canvas& cv, int col, int row)
{
    if (!insideGrid(col, row) || puzzle.sol(col, row) == kBlackCell)
        return;
    // paintGridCell takes its ink from the canvas, which an earlier HighlightRun may have left in
    // another colour.
    cv.font.color = ScreenColours::Letter;
    paintGridCell(cv, col, row, inCursorRun(col, row) ? ScreenColours::Highlight : ScreenColours::LetterCell,
                  cellLetter(col, row));
    cv.brushColor = ScreenColours::LetterCell;
}
