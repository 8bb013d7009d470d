#include "GridInput.h"
#include "platform/AnsiText.h"
#include "AcrosticStrips.h"
#include "GridDisplay.h"
#include "ScreenColours.h"
#include "puzzle/AidSwitches.h"
#include "puzzle/Checks.h"
#include "platform/Canvas.h"
#include "puzzle/SharedState.h"

namespace {

constexpr int kBackspace = 8, kEnter = 13;

// The letter the mode edits: the solver's while solving, the quotation's while editing the grid.
std::uint8_t editedLetter(int c, int r)
{
    return PuzzleMode == Solving ? puzzle.entry(c, r) : puzzle.sol(c, r);
}

// An empty cell is 0 in the record but a space here; TypeIntoCell turns the space back into 0 when
// it stores.
char shown(std::uint8_t code)
{
    return code ? char(code) : ' ';
}

} // namespace

std::optional<CellPos> nextCell(int c, int r)
{
    if (c < puzzle.columnCount)
        return CellPos{c + 1, r};
    if (r < puzzle.rowCount)
        return CellPos{1, r + 1};
    return std::nullopt;
}

std::optional<CellPos> previousCell(int c, int r)
{
    if (c > 1)
        return CellPos{c - 1, r};
    if (r > 1)
        return CellPos{puzzle.columnCount, r - 1};
    return std::nullopt;
}

bool openToCursor(int c, int r)
{
    return puzzle.sol(c, r) != kBlackCell && !(PuzzleMode == EditingGrid && puzzle.use(c, r) != 0);
}

int acceptedKey(int key)
{
    if (key >= 'a' && key <= 'z')
        key -= 'a' - 'A';
    if (key == kBackspace || key == kEnter || key == ' ' || key == '+' || (key >= 'A' && key <= 'Z'))
        return key;
    return 0;
}

void GridImageMouseDown(InputViews& v, int x, int y)
{
    Canvas& grid = *v.grid.canvas;
    const bool typing = PuzzleMode == Solving || PuzzleMode == EditingGrid;
    // A click on a letter cell: assign it to the clue, or put the cursor's run there.
    if ((typing || PuzzleMode == EditingAcrostic) && cellSize > 0 && gridLeft < x
        && x < gridLeft + puzzle.columnCount * cellSize && gridTop < y && y < gridTop + puzzle.rowCount * cellSize) {
        // With gridLeft 10 and cellSize 20, x = 45 gives 35 / 20 + 1 = column 2. The strict bounds
        // above keep the result within the grid, and the cellSize test keeps the division from
        // meeting zero.
        const int c = (x - gridLeft) / cellSize + 1;
        const int r = (y - gridTop) / cellSize + 1;
        if (puzzle.sol(c, r) != kBlackCell) {
            if (PuzzleMode == EditingAcrostic) {
                AssignCellToClue(v, c, r);
            } else if (PuzzleMode == EditingGrid && puzzle.use(c, r) != 0) {
                // A letter that belongs to an answer cannot be edited.
            } else {
                // The old run goes white before the new one is lit, as a click inside the same
                // word makes the two overlap.
                if (cursorCol != 0 || cursorRow != 0)
                    HighlightRun(grid, cursorCol, cursorRow, ScreenColours::LetterCell);
                HighlightRun(grid, c, r, ScreenColours::Highlight);
                cursorCol = std::int16_t(c);
                cursorRow = std::int16_t(r);
            }
        } else if (typing) {
            ClearCursor(grid);
        }
        return;
    }
    // A click off the grid drops the cursor.
    if (typing)
        ClearCursor(grid);
}

QRegion FormKeyPress(InputViews& v, int key)
{
    if ((PuzzleMode != Solving && PuzzleMode != EditingGrid) || (cursorCol == 0 && cursorRow == 0))
        return {};
    if (const int k = acceptedKey(key))
        return TypeIntoCell(v, k, cursorCol, cursorRow);
    return {};
}

QRegion TypeIntoCell(InputViews& v, int key, int c, int r)
{
    // The key lands on this cell, which goes white as the cursor moves on.
    KeyTarget t{c, r, ScreenColours::LetterCell, ' ', false};
    // The letter the key leaves: Enter keeps the cell's own, + reveals the solution's.
    switch (key) {
    case kBackspace:
        StepBack(t);
        break;
    case kEnter:
        t.letter = shown(editedLetter(c, r));
        break;
    case '+':
        t.letter = shown(puzzle.sol(c, r));
        break;
    default:
        t.letter = char(key);
        break;
    }
    // Draw the letter in its cell.
    Canvas& grid = *v.grid.canvas;
    grid.font.color = ScreenColours::Letter;
    paintGridCell(grid, t.col, t.row, t.fill, QString(ansiChar(static_cast<unsigned char>(t.letter))));
    // Store it. A space empties the cell; it never becomes black.
    const std::uint8_t stored = t.letter == ' ' ? 0 : std::uint8_t(t.letter);
    if (PuzzleMode == Solving)
        puzzle.setEntry(t.col, t.row, stored);
    else
        puzzle.setSol(t.col, t.row, stored);
    puzzleModified = true;
    // Backspace never advances.
    if (t.stepped)
        return {};
    // Move on to the next open cell, or drop the cursor at the word's end.
    std::optional<CellPos> next = nextCell(c, r);
    if (next && openToCursor(next->col, next->row)) {
        cursorCol = std::int16_t(next->col);
        cursorRow = std::int16_t(next->row);
        return {};
    }
    cursorCol = 0;
    cursorRow = 0;
    if (!aidOn(Aid::TypePastBlack))
        return {};
    // On to the next word, lit as a click on its first cell would light it.
    while (next && !openToCursor(next->col, next->row))
        next = nextCell(next->col, next->row);
    if (!next)
        return {};
    HighlightRun(grid, next->col, next->row, ScreenColours::Highlight);
    cursorCol = std::int16_t(next->col);
    cursorRow = std::int16_t(next->row);
    return cursorRunRegion();
}

bool MoveCursor(InputViews& v, int dc, int dr)
{
    if (PuzzleMode != Solving && PuzzleMode != EditingGrid)
        return false;
    const bool set = cursorCol != 0 || cursorRow != 0;
    std::optional<CellPos> to;
    // Sideways steps go on into the neighbouring row, while vertical ones end at the grid's edge.
    // Only the sign of dc counts.
    const auto step = [&](CellPos p) -> std::optional<CellPos> {
        if (dr == 0)
            return dc > 0 ? nextCell(p.col, p.row) : previousCell(p.col, p.row);
        const int r = p.row + dr;
        return r >= 1 && r <= puzzle.rowCount ? std::optional<CellPos>(CellPos{p.col, r}) : std::nullopt;
    };
    if (set) {
        to = step({cursorCol, cursorRow});
    } else if (lastCursorCell.col >= 1 && lastCursorCell.col <= puzzle.columnCount && lastCursorCell.row >= 1
               && lastCursorCell.row <= puzzle.rowCount) {
        // The cursor went at a word's end: the arrows go on from where it was.
        to = step(lastCursorCell);
    } else {
        // This cell is itself the goal if it is open. If it is black, right or down searches on,
        // but left or up finds nothing and the result is false.
        to = CellPos{1, 1};
    }
    while (to && !openToCursor(to->col, to->row))
        to = step(*to);
    // Returns before anything is painted, so a cursor with nowhere to go stays as it was.
    if (!to)
        return false;
    Canvas& grid = *v.grid.canvas;
    // White first, then yellow: one step right within a word leaves the new run inside the old
    // one, and the other order would wipe it.
    if (set)
        HighlightRun(grid, cursorCol, cursorRow, ScreenColours::LetterCell);
    HighlightRun(grid, to->col, to->row, ScreenColours::Highlight);
    cursorCol = std::int16_t(to->col);
    cursorRow = std::int16_t(to->row);
    return true;
}

void StepBack(KeyTarget& t)
{
    // Set even when the cursor cannot move, so that TypeIntoCell never advances after a Backspace.
    t.stepped = true;
    // Back one cell, unless the word starts here.
    const std::optional<CellPos> prev = previousCell(t.col, t.row);
    // At the first cell of a word the target stays put, and the step below applies to that cell.
    if (prev && openToCursor(prev->col, prev->row)) {
        t.col = prev->col;
        t.row = prev->row;
        cursorCol = std::int16_t(t.col);
        cursorRow = std::int16_t(t.row);
    }
    // The cursor's cell is yellow. With its aid on, Backspace erases the letter it lands on.
    t.fill = ScreenColours::Highlight;
    // Read after the move, so it is the letter of the cell landed on. Without the aid that letter
    // is written back unchanged.
    t.letter = aidOn(Aid::BackspaceErases) ? ' ' : shown(editedLetter(t.col, t.row));
}
