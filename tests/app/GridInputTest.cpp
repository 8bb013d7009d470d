/*
 * Drives the puzzle grid with simulated clicks and key presses, then checks the stored letters,
 * the cursor and the colours painted in the cells. A test loads a puzzle with solve() or open(),
 * clicks a cell to place the cursor and types, so a key acts on whatever cell the steps before it
 * left current. While solving, letters land in the entries; while editing the grid, they land in
 * the solution. The cursor, the mode, the puzzle and puzzleModified are program-wide state, so
 * tests reset what an earlier step may have touched.
 */
#include "InputFixture.h"
#include "platform/Panel.h"

#include <QListWidget>

namespace {

// CAT ends at a black cell; DOGSUN ends at the last column and goes on as ES.
PuzzleRecord sampleGrid()
{
    // The acrostic cells all lie in row 5, so the cells in rows 1 to 3 that the tests click start
    // out free or black.
    return gridRecord({"CAT#DOGSUN", "ES#AB#MNOP", "QRSTUVWXYZ", "ABCDEFGHIJ", "KLMNOPQRST", "UVWXYZABCD",
                       "EFGHIJKLMN", "OPQRSTUVWX"},
                      {{1, 5}, {2, 5}, {3, 5}});
}

class GridInputTest : public InputTest {
protected:
    // Columns and rows count from 1; a default CellPos stands for no cursor.
    CellPos cursor() const { return {cursorCol, cursorRow}; }
};

TEST_F(GridInputTest, SolvingTypesAlongTheWordAndDropsTheCursorAtItsEnd)
{
    solve(sampleGrid());
    clickCell(1, 1);
    EXPECT_EQ(cell(1, 1), only(kYellow));
    EXPECT_EQ(cell(3, 1), only(kYellow));
    EXPECT_EQ(cell(5, 1), only(kWhite)) << "the run ends at the black cell";

    type("cat");
    EXPECT_EQ(puzzle.entry(1, 1), 'C');
    EXPECT_EQ(puzzle.entry(2, 1), 'A');
    EXPECT_EQ(puzzle.entry(3, 1), 'T');
    // After T in column 3 the next cell, (4,1), is black, so the cursor is dropped instead of
    // jumping on to (5,1).
    EXPECT_EQ(cursor(), (CellPos{}));
    for (int c = 1; c <= 3; ++c)
        EXPECT_EQ(cell(c, 1), letterOn(kWhite)) << c;
    EXPECT_TRUE(puzzleModified);

    type("x");
    EXPECT_EQ(puzzle.entry(5, 1), 0) << "a key without a cursor does nothing";

    // A click in the middle of the word: only the rest of it lights up.
    clickCell(2, 1);
    EXPECT_EQ(cell(1, 1), letterOn(kWhite));
    EXPECT_EQ(cell(2, 1), letterOn(kYellow));
    EXPECT_EQ(cell(3, 1), letterOn(kYellow));
    type("x");
    EXPECT_EQ(puzzle.entry(2, 1), 'X');
    EXPECT_EQ(cursor(), (CellPos{3, 1}));
}

TEST_F(GridInputTest, EachKeyWhileSolving)
{
    solve(sampleGrid());
    // Each case gives the state after one key pressed on (2,1). Enter and Backspace keep the Q yet
    // still move the cursor and mark the puzzle modified, while refused keys do neither.
    struct Case {
        const char* name;
        std::function<void()> press;
        std::uint8_t entry;
        CellPos cursorAfter;
        bool modified;
    } cases[] = {
        {"lower case", [&] { type("a"); }, 'A', {3, 1}, true},
        {"capital", [&] { type("Z"); }, 'Z', {3, 1}, true},
        {"digit", [&] { type("1"); }, 'Q', {2, 1}, false},
        {"punctuation", [&] { type("."); }, 'Q', {2, 1}, false},
        {"space empties", [&] { type(" "); }, 0, {3, 1}, true},
        {"plus reveals", [&] { type("+"); }, 'A', {3, 1}, true},
        {"Enter keeps the letter", [&] { key(Qt::Key_Return); }, 'Q', {3, 1}, true},
        {"Backspace steps back", [&] { key(Qt::Key_Backspace); }, 'Q', {1, 1}, true},
        {"Escape", [&] { key(Qt::Key_Escape); }, 'Q', {2, 1}, false},
    };
    for (const Case& c : cases) {
        // Starting from Q tells a kept letter from an emptied cell, which reads 0. The flag is
        // cleared last, so that only the key under test can set it.
        puzzle.setEntry(2, 1, 'Q');
        clickCell(2, 1);
        puzzleModified = false;
        c.press();
        EXPECT_EQ(puzzle.entry(2, 1), c.entry) << c.name;
        EXPECT_EQ(cursor(), c.cursorAfter) << c.name;
        EXPECT_EQ(puzzleModified, c.modified) << c.name;
    }
    EXPECT_EQ(puzzle.entry(1, 1), 0) << "Backspace erases nothing";
}

TEST_F(GridInputTest, BackspaceStopsAtABlackCellAndAtTheFirstCell)
{
    solve(sampleGrid());
    puzzle.setEntry(5, 1, 'D');
    // (5,1) has the black cell (4,1) on its left and (1,1) has nothing before it, so the cursor
    // stays put; the key still marks the puzzle modified.
    for (CellPos start : {CellPos{5, 1}, CellPos{1, 1}}) {
        clickCell(start.col, start.row);
        puzzleModified = false;
        key(Qt::Key_Backspace);
        EXPECT_EQ(cursor(), start);
        EXPECT_TRUE(puzzleModified);
    }
    EXPECT_EQ(cell(1, 1), only(kYellow));
    clickCell(5, 1);
    key(Qt::Key_Backspace);
    EXPECT_EQ(cell(5, 1), letterOn(kYellow));
    EXPECT_EQ(puzzle.entry(5, 1), 'D');
}

TEST_F(GridInputTest, AWordAtTheRightEdgeGoesOnInTheNextRow)
{
    solve(sampleGrid());
    // From U at (9,1) the run covers (10,1), then E and S in row 2, and ends at the black cell
    // (3,2).
    clickCell(9, 1);
    EXPECT_EQ(cell(1, 2), only(kYellow));
    EXPECT_EQ(cell(2, 2), only(kYellow));
    // The letters fill columns 9 and 10, and the cursor wraps to the start of row 2.
    type("ab");
    EXPECT_EQ(cursor(), (CellPos{1, 2}));
    type("c");
    EXPECT_EQ(puzzle.entry(1, 2), 'C');
    key(Qt::Key_Backspace);
    EXPECT_EQ(cursor(), (CellPos{1, 2})) << "Backspace shows the current cell, which it moved to";
    key(Qt::Key_Backspace);
    EXPECT_EQ(cursor(), (CellPos{10, 1})) << "back across the row end";
    clickCell(2, 2);
    type("d");
    EXPECT_EQ(cursor(), (CellPos{})) << "the next cell is black";
}

TEST_F(GridInputTest, EditingTheGridChangesQuotationLettersOfFreeCellsOnly)
{
    PuzzleRecord rec = sampleGrid();
    // The answer and the cell's use must point at each other; a nonzero use is what makes (6,1)
    // taken.
    rec.setAnswer(201, makeCellRef(6, 1));
    rec.setUse(6, 1, 201);
    open(rec);
    win().GridBtn->click();
    ASSERT_EQ(PuzzleMode, EditingGrid);

    clickCell(6, 1);
    EXPECT_EQ(cursor(), (CellPos{})) << "a taken cell cannot be edited";
    clickCell(5, 1);
    EXPECT_EQ(cell(6, 1), only(kWhite)) << "the run stops in front of a taken cell";
    type("x");
    // Editing writes the solution letter and leaves the solver's entry empty.
    EXPECT_EQ(puzzle.sol(5, 1), 'X');
    EXPECT_EQ(puzzle.entry(5, 1), 0);
    EXPECT_EQ(cursor(), (CellPos{})) << "typing stops in front of a taken cell";

    clickCell(1, 1);
    type(" ");
    EXPECT_EQ(puzzle.sol(1, 1), 0) << "a space blanks the letter";
    // Use 0 keeps the blanked cell apart from a black one, which gridRecord() gives use 1.
    EXPECT_EQ(puzzle.use(1, 1), 0);
    EXPECT_EQ(cell(1, 1), only(kWhite)) << "and the cell stays a letter cell";
    // The space moved the cursor to (2,1), so this brings it back and the plus below meets the
    // blanked cell.
    key(Qt::Key_Backspace);
    EXPECT_EQ(cursor(), (CellPos{1, 1}));
    type("+");
    EXPECT_EQ(puzzle.sol(1, 1), 0) << "+ changes nothing while editing";
}

TEST_F(GridInputTest, ModesWithoutTypingIgnoreKeysAndMostClicks)
{
    // NoPuzzle: nothing happens and nothing breaks.
    QTest::mouseClick(win().GridImage, Qt::LeftButton, {}, QPoint(400, 100));
    type("abc");
    EXPECT_FALSE(puzzleModified);

    open(sampleGrid());
    clickStrip(stripLeft + cellSize / 2);  // clue 1 active; its first cell carries the cursor
    // Taken after the click, so the comparison covers the keys alone.
    const QByteArray before = recordBytes(puzzle);
    type("abc +");
    key(Qt::Key_Backspace);
    EXPECT_EQ(recordBytes(puzzle), before) << "EditingAcrostic takes no keys";

    solve(sampleGrid());
    clickCell(1, 1);
    // The mode changes only once a cursor exists; without one the keys would be ignored anyway and
    // the test would prove nothing.
    PuzzleMode = Deleted;
    type("abc");
    clickCell(5, 1);
    EXPECT_EQ(puzzle.entry(1, 1), 0);
    EXPECT_EQ(cursor(), (CellPos{1, 1})) << "Deleted ignores clicks and keys";
}

TEST_F(GridInputTest, ClicksAtTheGridsEdges)
{
    solve(sampleGrid());
    // These are the outlines closing column 10 and row 8. A click on an outline hits no cell,
    // while one pixel further in hits the outermost cell.
    const int right = gridLeft + 10 * cellSize, bottom = gridTop + 8 * cellSize;
    // Three pixels into row 3 and into column 5, where the cells at both ends are letter cells.
    const int midY = gridTop + 2 * cellSize + 3, midX = gridLeft + 4 * cellSize + 3;
    struct Case {
        int x, y;
        CellPos cell;
    } cases[] = {
        {gridLeft, midY, {}},
        {gridLeft + 1, midY, {1, 3}},
        {right - 1, midY, {10, 3}},
        {right, midY, {}},
        {midX, gridTop, {}},
        {midX, gridTop + 1, {5, 1}},
        {midX, bottom - 1, {5, 8}},
        {midX, bottom, {}},
        {2, 2, {}},
    };
    for (const Case& c : cases) {
        // A cursor is set first, so an empty result means that the click dropped it.
        clickCell(2, 3);
        clickGrid(c.x, c.y);
        EXPECT_EQ(cursor(), c.cell) << c.x << "," << c.y;
    }
    clickCell(2, 3);
    clickCell(3, 2);
    EXPECT_EQ(cursor(), (CellPos{})) << "a black cell drops the cursor";
    EXPECT_EQ(cell(2, 3), only(kWhite));
}

TEST_F(GridInputTest, TheWindowSeesKeysBeforeTheFocusedControlAndLeavesThemToIt)
{
    solve(sampleGrid());
    clickCell(1, 1);
    win().ClueList->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), win().ClueList);
    const int rowBefore = win().ClueList->currentRow();
    QTest::keyClick(win().ClueList, Qt::Key_Down);  // the list still gets its keys
    EXPECT_NE(win().ClueList->currentRow(), rowBefore);
    QTest::keyClick(win().ClueList, 'c');
    EXPECT_EQ(puzzle.entry(1, 1), 'C');
    // Counted twice, the C would also fill (2,1) and leave the cursor at (3,1).
    EXPECT_EQ(cursor(), (CellPos{2, 1})) << "a key travelling up to the window counts once";
    QTest::keyClick(&win(), 'a');
    EXPECT_EQ(puzzle.entry(2, 1), 'A');
}

} // namespace
