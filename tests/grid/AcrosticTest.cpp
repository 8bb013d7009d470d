/*
 * Tests the functions that give grid cells to clue answers and take them back. A record holds this
 * link twice: use(col, row) says which answer letter owns a cell, and answer(n) says which cell
 * letter n has, with n = 100 * position + clue. Most changes are followed by a check that both
 * directions still agree, or that a refused call altered no byte. The last group checks the
 * message about an acrostic that asks for more letters than the quotation has.
 */
#include "TestEnv.h"
#include "puzzle/Acrostic.h"
#include "puzzle/AcrosticCheck.h"

namespace {

// "THE CAT SAT", acrostic TCS: clue 1 starts at T (1, 1), clue 2 at C, clue 3 at S.
class AcrosticTest : public ::testing::Test {
protected:
    void SetUp() override { rec = samplePuzzle(); }

    // The two directions agree for every answer letter and every taken cell.
    void expectConsistent() const
    {
        for (int c = 1; c <= rec.columnCount; ++c)
            for (int r = 1; r <= rec.rowCount; ++r) {
                const int u = rec.use(c, r);
                // A use of 0 is a free cell and 1 a black one; greater values name an answer
                // letter, such as 203 for letter 2 of clue 3.
                if (u > 1) {
                    EXPECT_EQ(AnswerCell(rec, u), (CellPos{c, r})) << c << "," << r;
                }
            }
        // The range ends at 3131, position 31 of clue 31.
        for (int n = 101; n <= 3131; ++n)
            if (rec.answer(n) != 0) {
                const CellPos p = AnswerCell(rec, n);
                EXPECT_EQ(rec.use(p.col, p.row), n) << n;
            }
    }
    CellPos freeCell(char letter) const
    {
        for (int r = 1; r <= rec.rowCount; ++r)
            for (int c = 1; c <= rec.columnCount; ++c)
                if (rec.sol(c, r) == letter && rec.use(c, r) == 0)
                    return {c, r};
        // No free cell has the letter: the default CellPos is returned, which the tests also use
        // as the empty position.
        return {};
    }

    PuzzleRecord rec;
};

TEST_F(AcrosticTest, AssigningAppendsTakingBackLeavesAHoleThatIsFilledFirst)
{
    ASSERT_EQ(clueCount(rec), 3);
    const CellPos h = freeCell('H'), e = freeCell('E');
    // Position 1 already holds the clue's acrostic letter, so the first added letter gets position
    // 2.
    EXPECT_EQ(assignCellToClue(rec, 1, h.col, h.row), 2);
    EXPECT_EQ(assignCellToClue(rec, 1, e.col, e.row), 3);
    EXPECT_EQ(answerLength(rec, 1), 3);
    expectConsistent();

    EXPECT_EQ(takeBackLetter(rec, 1, 2), h);
    EXPECT_EQ(rec.use(h.col, h.row), 0);
    // Readers stop at the hole; the position after it stays assigned.
    EXPECT_EQ(answerLength(rec, 1), 1);
    // The list counts from 0 and positions from 1, so positions[1] is the hole at position 2.
    const auto positions = answerPositions(rec, 1);
    EXPECT_EQ(positions[1], (CellPos{}));
    EXPECT_EQ(positions[2], e);
    EXPECT_EQ(firstFreePosition(rec, 1), 2);

    const CellPos a = freeCell('A');
    EXPECT_EQ(assignCellToClue(rec, 1, a.col, a.row), 2);
    // The E never moved from position 3, so filling the hole brings the length from 1 straight
    // back to 3.
    EXPECT_EQ(answerLength(rec, 1), 3);
    expectConsistent();
}

TEST_F(AcrosticTest, RefusedAssignmentsChangeNothing)
{
    const PuzzleRecord before = rec;
    const CellPos t = AnswerCell(rec, 101);
    struct Case {
        const char* why;
        int clue, c, r;
    } cases[] = {
        {"no active clue", 0, 2, 1},
        {"clue beyond 31", 32, 2, 1},
        {"taken cell", 2, t.col, t.row},
        {"black cell", 1, 4, 1},
        {"column 0", 1, 0, 1},
        {"beyond the columns", 1, rec.columnCount + 1, 1},
        {"beyond the rows", 1, 1, rec.rowCount + 1},
    };
    // The black cell case relies on the gap after THE lying in column 4.
    ASSERT_EQ(rec.sol(4, 1), kBlackCell);
    for (const Case& c : cases) {
        EXPECT_EQ(assignCellToClue(rec, c.clue, c.c, c.r), 0) << c.why;
        EXPECT_EQ(recordBytes(rec), recordBytes(before)) << c.why;
    }
    // Slot 1 and empty slots cannot be taken back.
    EXPECT_EQ(takeBackLetter(rec, 1, 1), (CellPos{}));
    EXPECT_EQ(takeBackLetter(rec, 1, 5), (CellPos{}));
    EXPECT_EQ(takeBackLetter(rec, 1, 32), (CellPos{}));
    EXPECT_EQ(recordBytes(rec), recordBytes(before));
}

TEST_F(AcrosticTest, AFullAnswerTakesNoThirtySecondLetter)
{
    // A 31-column grid of free letters gives clue 1 all 31 positions.
    rec.clear();
    rec.columnCount = 31;
    // The second row supplies a letter that is still free once row 1 is used up. The refusal at
    // (1, 2) is then due to the full answer and not to a taken cell.
    rec.rowCount = 2;
    for (int c = 1; c <= 31; ++c)
        for (int r = 1; r <= 2; ++r)
            rec.setSol(c, r, 'A');
    for (int c = 1; c <= 31; ++c)
        EXPECT_EQ(assignCellToClue(rec, 1, c, 1), c);
    EXPECT_EQ(firstFreePosition(rec, 1), 0);
    EXPECT_EQ(assignCellToClue(rec, 1, 1, 2), 0);
    EXPECT_EQ(rec.use(1, 2), 0);
    EXPECT_EQ(rec.answer(1 + 100 * 32), 0) << "nothing is written past position 31";
    EXPECT_EQ(answerLength(rec, 1), 31);
}

TEST_F(AcrosticTest, SpillEmptiesEveryPositionFromTwoAlsoBeyondAHole)
{
    for (char letter : {'H', 'E', 'A'}) {
        const CellPos p = freeCell(letter);
        assignCellToClue(rec, 1, p.col, p.row);
    }
    // The letters went to positions 2, 3 and 4. With 3 taken back, 2 and 4 remain, so the spill
    // returns 2; stopping at the hole would give 1.
    takeBackLetter(rec, 1, 3);
    EXPECT_EQ(spillAnswer(rec, 1), 2);
    EXPECT_EQ(answerLength(rec, 1), 1);
    EXPECT_EQ(firstFreePosition(rec, 1), 2);
    EXPECT_NE(rec.answer(101), 0) << "the acrostic's letter stays";
    expectConsistent();
    EXPECT_EQ(spillAnswer(rec, 1), 0);
}

TEST_F(AcrosticTest, TakingBackFreesOnlyACellThatIsReallyThatLetters)
{
    // A record whose two directions disagree: clue 2's letter 2 names a cell clue 3 owns.
    const CellPos s = AnswerCell(rec, 103);
    // Only the answer side is set, while use still says 103. Taking the letter back must clear
    // answer 202 without freeing a cell that belongs to another clue.
    rec.setAnswer(202, makeCellRef(s.col, s.row));
    EXPECT_EQ(takeBackLetter(rec, 2, 2), s);
    EXPECT_EQ(rec.answer(202), 0);
    EXPECT_EQ(rec.use(s.col, s.row), 103) << "clue 3 keeps its first letter";
}

} // namespace

namespace {

TEST(AcrosticShortfall, NamesTheFirstLetterTheQuotationHoldsTooFewOf)
{
    // THE CAT SAT has three Ts, so TTTT is one too many. Lower case counts like capitals, and
    // lines after an empty one are not part of the quotation, so the D of DOG is not found.
    struct Case {
        QStringList lines;
        const char* acrostic;
        const char* said;
    } cases[] = {
        {{"THE CAT SAT"}, "TCS", ""},
        {{"THE CAT SAT"}, "JTC", "The quotation has no J."},
        {{"THE CAT SAT"}, "TTTT", "The acrostic has 4 Ts; the quotation 3."},
        {{"the cat sat"}, "CAT DOG", "The quotation has no D."},  // a space is not a letter
        {{"THE CAT", "", "DOG AFTER A BLANK LINE"}, "TD", "The quotation has no D."},
        {{"THE CAT"}, "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(acrosticShortfall(c.lines, c.acrostic), c.said) << c.acrostic;
}

} // namespace
