/*
 * Checks how the cursor may move through the grid and which keys it takes, on a small shared
 * puzzle and without painting. Stepping depends on position alone, while whether a cell is open
 * also depends on PuzzleMode.
 */
#include "TestEnv.h"
#include "grid/GridInput.h"
#include "puzzle/SharedState.h"

namespace {

// A 4 x 3 grid: a black cell at (2, 2), (3, 3) taken by an answer.
class GridInputRulesTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        puzzle.clear();
        // The size is set after clear, which would otherwise put its own in place.
        puzzle.columnCount = 4;
        puzzle.rowCount = 3;
        for (int c = 1; c <= 4; ++c)
            for (int r = 1; r <= 3; ++r)
                puzzle.setSol(c, r, 'A');
        puzzle.setSol(2, 2, kBlackCell);
        puzzle.setUse(2, 2, 1);
        puzzle.setUse(3, 3, 201);
    }
};

TEST_F(GridInputRulesTest, NextAndPreviousCellsInReadingOrder)
{
    // Stepping does not skip black cells: after (1, 2) comes (2, 2), which is black. The first
    // cell has no previous one and the last no next one.
    struct Case {
        CellPos at;
        std::optional<CellPos> next, previous;
    } cases[] = {
        {{1, 1}, CellPos{2, 1}, std::nullopt},
        {{4, 1}, CellPos{1, 2}, CellPos{3, 1}},
        {{1, 2}, CellPos{2, 2}, CellPos{4, 1}},
        {{4, 3}, std::nullopt, CellPos{3, 3}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(nextCell(c.at.col, c.at.row), c.next) << c.at.col << "," << c.at.row;
        EXPECT_EQ(previousCell(c.at.col, c.at.row), c.previous) << c.at.col << "," << c.at.row;
    }
}

TEST_F(GridInputRulesTest, WhichCellsAreOpenToTheCursor)
{
    // A taken cell is closed while editing the grid but open to the solver; a black cell is closed
    // in both modes.
    struct Case {
        std::int16_t mode;
        CellPos cell;
        bool open;
    } cases[] = {
        {Solving, {1, 1}, true},     {Solving, {2, 2}, false},     {Solving, {3, 3}, true},
        {EditingGrid, {1, 1}, true}, {EditingGrid, {2, 2}, false}, {EditingGrid, {3, 3}, false},
    };
    for (const Case& c : cases) {
        PuzzleMode = c.mode;
        EXPECT_EQ(openToCursor(c.cell.col, c.cell.row), c.open) << c.mode << " " << c.cell.col << "," << c.cell.row;
    }
}

TEST_F(GridInputRulesTest, AcceptedKeys)
{
    for (int key = 0; key < 256; ++key) {
        const bool letter = (key >= 'A' && key <= 'Z') || (key >= 'a' && key <= 'z');
        // 8 is Backspace and 13 is Enter. A refused key gives 0, and a small letter comes back as
        // a capital.
        const bool accepted = letter || key == 8 || key == 13 || key == ' ' || key == '+';
        EXPECT_EQ(acceptedKey(key) != 0, accepted) << key;
    }
    EXPECT_EQ(acceptedKey('q'), 'Q');
}

} // namespace
