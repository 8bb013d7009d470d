/*
 * Clicks on the acrostic strip, the answer strip and the grid, then compares the puzzle record
 * with the colours drawn. The acrostic strip picks the active clue, a grid click gives that clue a
 * letter, and a click on the answer strip gives one back. An answer is numbered 100 * position +
 * clue, so 201 is the second letter of clue 1. The record holds each link twice, answer(201)
 * naming the cell and use(cell) naming 201, and the tests check both directions.
 */
#include "InputFixture.h"
#include "grid/SolveWindow.h"
#include "platform/Panel.h"

#include <QListWidget>

namespace {

class StripsTest : public InputTest {
protected:
    // A free letter cell of the grid showing the letter.
    CellPos freeCell(char letter) const
    {
        // Scans row by row from (1, 1) and skips cells in use, so a second call after a click
        // finds the next free cell with that letter.
        for (int r = 1; r <= puzzle.rowCount; ++r)
            for (int c = 1; c <= puzzle.columnCount; ++c)
                if (puzzle.sol(c, r) == letter && puzzle.use(c, r) == 0)
                    return {c, r};
        // ASSERT macros cannot be used in a function that returns a value, so the failure is
        // recorded here and a cell within the grid is returned to let the test run on.
        ADD_FAILURE() << "no free " << letter;
        return {1, 1};
    }
    // Clues count from 1, so with cells of 19 pixels clue 2 is hit at stripLeft + 19 + 9, the
    // middle of its cell.
    int stripX(int clue) const { return stripLeft + (clue - 1) * cellSize + cellSize / 2; }
    int slotX(int k) { return slotLeft(k) + cellSize / 2; }
    void expectGreySlotsFrom(int first)
    {
        for (int k = first; k <= 31; ++k)
            EXPECT_EQ(slot(k), only(kSlotGrey)) << "slot " << k;
    }
    // A new puzzle with acrostic TC, switched to making acrostic entries, clue T active.
    void startTC()
    {
        newPuzzle("THE CAT SAT ON THE HEARTH", "TC");
        win().AcrosticBtn->click();
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_EQ(PuzzleMode, EditingAcrostic);
        clickStrip(stripX(1));
        ASSERT_EQ(activeClue, 1);
    }
};

TEST_F(StripsTest, ANewPuzzleShowsItsAcrosticAndTheFirstClickPicksAClue)
{
    newPuzzle("THE CAT SAT ON THE HEARTH", "TC");
    // The strip is centred for its two letters: in a panel 794 wide with cells of 19 it starts at
    // (794 - 38) / 2 = 378.
    EXPECT_EQ(stripLeft, (win().AcrosticPanel->width() - 2 * cellSize) / 2);
    EXPECT_EQ(stripCell(1), letterOn(kWhite));
    EXPECT_EQ(stripCell(2), letterOn(kWhite));
    EXPECT_EQ(colours(win().AcrosticInputBox, QRect(0, 0, stripLeft, cellSize)), only(QColor(192, 192, 192)));
    expectGreySlotsFrom(1);

    win().AcrosticBtn->click();
    clickStrip(stripX(1));
    EXPECT_EQ(stripCell(1), letterOn(kYellow));
    EXPECT_EQ(stripCell(2), letterOn(kWhite));
    EXPECT_EQ(slot(1), letterOn(kWhite));
    expectGreySlotsFrom(2);
    const CellPos t = AnswerCell(puzzle, 101);
    // Only yellow means that no letter is drawn: a letter used in the answer disappears from the
    // grid and shows in its slot instead.
    EXPECT_EQ(cell(t.col, t.row), only(kYellow));
    EXPECT_FALSE(puzzleModified) << "choosing a clue changes nothing";
}

TEST_F(StripsTest, GridClicksFillTheAnswerAndStripClicksGiveLettersBack)
{
    startTC();
    const CellPos h = freeCell('H');
    clickCell(h.col, h.row);
    const CellPos e = freeCell('E');
    clickCell(e.col, e.row);
    EXPECT_EQ(slot(2), letterOn(kWhite));
    EXPECT_EQ(slot(3), letterOn(kWhite));
    expectGreySlotsFrom(4);
    EXPECT_EQ(cell(h.col, h.row), only(kYellow));
    EXPECT_EQ(cell(e.col, e.row), only(kYellow));
    EXPECT_EQ(puzzle.answer(201), makeCellRef(h.col, h.row));
    EXPECT_EQ(puzzle.use(e.col, e.row), 301);
    EXPECT_TRUE(puzzleModified);

    // A taken cell and a black cell take nothing.
    const QByteArray before = recordBytes(puzzle);
    clickCell(h.col, h.row);
    EXPECT_EQ(recordBytes(puzzle), before);

    // The flag is cleared so that the check below proves that giving a letter back sets it by
    // itself.
    puzzleModified = false;
    clickAnswerStrip(slotX(2));
    EXPECT_EQ(slot(2), only(kSlotGrey));
    EXPECT_EQ(slot(3), letterOn(kWhite));
    EXPECT_EQ(cell(h.col, h.row), letterOn(kWhite)) << "H is free again and shows in the grid";
    EXPECT_EQ(puzzle.use(h.col, h.row), 0);
    EXPECT_EQ(puzzle.answer(201), 0);
    EXPECT_TRUE(puzzleModified);

    const CellPos a = freeCell('A');
    clickCell(a.col, a.row);
    EXPECT_EQ(puzzle.answer(201), makeCellRef(a.col, a.row)) << "the hole is filled first";
    EXPECT_EQ(puzzle.answer(401), 0);
}

TEST_F(StripsTest, ClicksOutsideTheStripsCellsDoNothing)
{
    startTC();
    const CellPos h = freeCell('H');
    clickCell(h.col, h.row);
    const QByteArray before = recordBytes(puzzle);
    const int e = slotLeft(1), panel = win().AcrosticPanel->width();
    puzzleModified = false;
    // In turn: two points left of the slots, the first letter, which cannot be given back, the
    // edge one cell further on, the empty slot 3, and two points at and past the end of slot 31. H
    // in slot 2 has to survive them all.
    for (int x : {2, e - 1, e + cellSize / 2, e + cellSize, slotX(3), e + 31 * cellSize, e + 31 * cellSize + 2})
        clickAnswerStrip(x);
    EXPECT_EQ(recordBytes(puzzle), before);
    for (int x : {1, int(stripLeft), stripLeft + 2 * cellSize + 1, panel - stripLeft, panel - 4})
        clickStrip(x);
    EXPECT_EQ(activeClue, 1);
    EXPECT_FALSE(puzzleModified);
}

TEST_F(StripsTest, SelectingAnotherClueMovesTheHighlight)
{
    startTC();
    const CellPos t = AnswerCell(puzzle, 101), c = AnswerCell(puzzle, 102);
    // Switching to the grid and back drops the active clue, so clue 2 is picked from a fresh
    // state.
    win().GridBtn->click();
    win().AcrosticBtn->click();
    clickStrip(stripX(2));
    const CellPos a = freeCell('A');
    clickCell(a.col, a.row);
    // Leaving clue 2 and returning makes the yellow on A the work of the repaint, not a leftover
    // of the click that took the letter.
    clickStrip(stripX(1));
    clickStrip(stripX(2));
    EXPECT_EQ(stripCell(1), letterOn(kWhite));
    EXPECT_EQ(stripCell(2), letterOn(kYellow));
    EXPECT_EQ(cell(t.col, t.row), only(kWhite));
    EXPECT_EQ(cell(c.col, c.row), only(kYellow));
    EXPECT_EQ(cell(a.col, a.row), only(kYellow)) << "the repaint lights the whole answer";
    EXPECT_EQ(slot(2), letterOn(kWhite));
}

TEST_F(StripsTest, WhileSolvingAStripClickOpensTheClueAnswerWindow)
{
    solve(samplePuzzle());
    // The start values can't pass for results. Clue and row are read inside the handler, while the
    // window is open, because the list selection is gone once it closes; row 2 is clue 3 counted
    // from 0.
    int clue = 0, row = -1;
    seam->forms.push_back([&](Form&) {
        clue = SolveWindow->clueNumber;
        row = win().ClueList->currentRow();
        SolveWindow->setModalResult(ModalResult::Ok);
    });
    clickStrip(stripX(3));
    EXPECT_EQ(clue, 3);
    EXPECT_EQ(row, 2);
    EXPECT_EQ(seam->formsShown, std::vector<QString>{"TSolveWindow"});
    EXPECT_EQ(win().ClueList->selectedItems().size(), 0) << "the selection is cleared afterwards";
    EXPECT_EQ(stripCell(3), only(kWhite)) << "white again, with the solver's letter (none yet)";
}

TEST_F(StripsTest, AnAcrosticWithAGapStopsTheStripButItsClueCanBeMade)
{
    // The pair {0, 0} leaves clue 2 without a first cell. The strip is still centred for three
    // clues, so clue 3 keeps its place although it is not drawn.
    open(gridRecord({"ABCDEFGHIJ", "KLMNOPQRST", "UVWXYZABCD", "EFGHIJKLMN", "OPQRSTUVWX", "YZABCDEFGH",
                     "IJKLMNOPQR", "STUVWXYZAB"},
                    {{1, 1}, {0, 0}, {3, 1}}));
    EXPECT_EQ(stripLeft, (win().AcrosticPanel->width() - 3 * cellSize) / 2);
    EXPECT_EQ(stripCell(1), letterOn(kWhite));
    EXPECT_EQ(stripCell(2), only(QColor(192, 192, 192))) << "the strip stops before the gap";
    EXPECT_EQ(stripCell(3), only(QColor(192, 192, 192)));

    clickStrip(stripX(2));
    EXPECT_EQ(activeClue, 2);
    EXPECT_EQ(cursorCol, 0);
    expectGreySlotsFrom(1);
    // Position 1 normally comes from the acrostic. Here it is empty, so the S at (5, 5) becomes
    // answer 102 rather than 202.
    clickCell(5, 5);
    EXPECT_EQ(puzzle.answer(102), makeCellRef(5, 5)) << "the gap's clue fills from position 1";
    EXPECT_EQ(slot(1), letterOn(kWhite));
}

} // namespace
