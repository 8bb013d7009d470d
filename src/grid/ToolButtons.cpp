/*
 * Carries out the tool buttons on shared state: the mode, the cursor, the active clue and the
 * puzzle. Each handler changes what it must and then repaints the affected pictures through the
 * canvases in InputViews. The two mode handlers are a pair, each acting only when the other's mode
 * is in force. The cheat pair is different: pressing draws over the pictures without touching the
 * puzzle, so releasing only has to repaint them.
 */
#include "ToolButtons.h"
#include "puzzle/Acrostic.h"
#include "AcrosticStrips.h"
#include "CellMarks.h"
#include "GridDisplay.h"
#include "ScreenColours.h"
#include "platform/Canvas.h"
#include "puzzle/SharedState.h"

namespace {

void paintGrid(InputViews& v)
{
    paintGridImage(*v.grid.canvas, v.grid.width, v.grid.height);
}

} // namespace

void AcrosticBtnClick(InputViews& v)
{
    if (PuzzleMode != EditingGrid)
        return;
    // Cells count from 1, so column 0 and row 0 put the cursor on no cell.
    cursorCol = 0;
    cursorRow = 0;
    // Painted before the mode changes, whereas GridBtnClick paints after; both ways the grid is
    // drawn with EditingGrid in force.
    paintGrid(v);
    PuzzleMode = EditingAcrostic;
}

void GridBtnClick(InputViews& v)
{
    if (PuzzleMode != EditingAcrostic)
        return;
    cursorCol = 0;
    cursorRow = 0;
    PuzzleMode = EditingGrid;
    paintGrid(v);
    // Cleared before the two pictures below are painted; SpillBtnClick then answers
    // DisabledWhileEditingGrid.
    activeClue = 0;
    AcrosticInputBoxPaint(*v.strip.canvas, v.strip.width, v.strip.height);
    AcrosticInputBox2Paint(*v.answers.canvas, v.answers.width, v.answers.height);
}

SpillOutcome SpillBtnClick(InputViews& v)
{
    if (activeClue == 0)
        return PuzzleMode == EditingGrid ? SpillOutcome::DisabledWhileEditingGrid : SpillOutcome::NothingToSpill;
    // With a result of 0 nothing is repainted and puzzleModified keeps its value.
    if (spillAnswer(puzzle, activeClue) == 0)
        return SpillOutcome::NothingToSpill;
    AcrosticInputBox2Paint(*v.answers.canvas, v.answers.width, v.answers.height);
    paintGrid(v);
    puzzleModified = true;
    return SpillOutcome::Spilled;
}

void CheatBtnMouseDown(InputViews& v)
{
    // The solution's letters show in grey in every empty cell, until the button is let go.
    Canvas& grid = *v.grid.canvas;
    grid.font.color = ScreenColours::Cheat;
    grid.clearTextBox = cellMarksShown();
    for (int r = 1; r <= puzzle.rowCount; ++r)
        for (int c = 1; c <= puzzle.columnCount; ++c) {
            const std::uint8_t sol = puzzle.sol(c, r);
            if (sol == kBlackCell || puzzle.entry(c, r) != 0)
                continue;
            const QString letter = letterText(sol);
            if (letter.isEmpty())
                continue;
            // Centres the letter: in a cell 24 wide, a letter 10 wide starts 7 in.
            const int x = gridLeft + (c - 1) * cellSize + (cellSize - grid.textWidth(letter)) / 2;
            const int y = gridTop + (r - 1) * cellSize + glyphTop;
            // A yellow cell stays yellow behind its grey letter. Where the aids
            // draw labels or marks in the cell, the letter leaves them showing.
            grid.brushColor = grid.pixel(x, y);
            grid.textOut(x, y, letter);
        }
    // These settings stay on the canvas between calls, so later drawing would otherwise come out
    // in the cheat colours.
    grid.font.color = ScreenColours::Letter;
    grid.brushColor = ScreenColours::LetterCell;
    grid.clearTextBox = false;

    // And in the strip, for first letters not yet typed.
    Canvas& strip = *v.strip.canvas;
    strip.font.color = ScreenColours::Cheat;
    strip.brushColor = ScreenColours::LetterCell;
    strip.clearTextBox = cellMarksShown();
    for (int i = 1; i <= kMaxClues; ++i) {
        // Column 0 means there is no cell for this clue.
        const CellPos p = AnswerCell(puzzle, 100 + i);
        if (p.col == 0 || puzzle.entry(p.col, p.row) != 0)
            continue;
        const QString letter = letterText(puzzle.sol(p.col, p.row));
        if (letter.isEmpty())
            continue;
        strip.textOut(stripLeft + (i - 1) * cellSize + (cellSize - strip.textWidth(letter)) / 2, glyphTop, letter);
    }
    strip.font.color = ScreenColours::Letter;
    strip.clearTextBox = false;
}

void CheatBtnMouseUp(InputViews& v)
{
    // Painting from the unchanged puzzle removes the grey letters.
    AcrosticInputBoxPaint(*v.strip.canvas, v.strip.width, v.strip.height);
    paintGrid(v);
}
