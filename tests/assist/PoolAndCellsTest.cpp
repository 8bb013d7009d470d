#include "AssistFixture.h"
#include "puzzle/Acrostic.h"
#include "puzzle/Answers.h"
#include "puzzle/CellChoice.h"
#include "assist/LetterPool.h"

#include <gtest/gtest.h>

TEST(LetterPool, FollowsEveryAssignmentAndRemoval)
{
    // T H E _ C A T _ S A T, first letters on the first T, the C and the S.
    PuzzleRecord rec = gridRecord({"THE CAT SA", "T"}, {{1, 1}, {5, 1}, {9, 1}});
    LetterPool pool = letterPoolOf(rec);
    EXPECT_EQ(pool.total, 6);
    EXPECT_EQ(pool.cluesWithOnlyFirstLetter, 3);
    EXPECT_EQ(pool.counts['A' - 'A'], 2);
    EXPECT_EQ(pool.counts['T' - 'A'], 2);

    ASSERT_EQ(assignCellToClue(rec, 1, 2, 1), 2);  // H to clue A
    pool = letterPoolOf(rec);
    EXPECT_EQ(pool.total, 5);
    EXPECT_EQ(pool.counts['H' - 'A'], 0);
    EXPECT_EQ(pool.cluesWithOnlyFirstLetter, 2);

    EXPECT_EQ(assignCellToClue(rec, 2, 2, 1), 0) << "a taken cell is not given twice";
    ASSERT_EQ(takeBackLetter(rec, 1, 2), (CellPos{2, 1}));
    pool = letterPoolOf(rec);
    EXPECT_EQ(pool.total, 6);
    EXPECT_EQ(pool.cluesWithOnlyFirstLetter, 3);
    EXPECT_EQ(takeBackLetter(rec, 1, 2), CellPos());
}

TEST(LetterPool, ABlankedCellIsNoFreeLetter)
{
    PuzzleRecord rec = gridRecord({"TEA"}, {{1, 1}});
    rec.setSol(2, 1, 0);
    const LetterPool pool = letterPoolOf(rec);
    EXPECT_EQ(pool.total, 1);
    EXPECT_EQ(pool.counts['E' - 'A'], 0);
}

TEST(CellChoice, SpreadsOverWordsAndNeverTakesNeighbours)
{
    // T E E _ E E: the first E beside the T is its neighbour in one word.
    const PuzzleRecord rec = gridRecord({"TEE EE"}, {{1, 1}});
    const std::vector<CellPos> cells = chooseCells(rec, 1, "EE");
    // First into the other word, as far as it goes; then back into the T's
    // word, but not beside the T nor beside the first E.
    EXPECT_EQ(cells, (std::vector<CellPos>{{6, 1}, {3, 1}}));
}

TEST(CellChoice, TakesANeighbourOnlyWhenNoOtherCellHoldsTheLetter)
{
    const PuzzleRecord rec = gridRecord({"TEN"}, {{1, 1}});
    EXPECT_EQ(chooseCells(rec, 1, "EN"), (std::vector<CellPos>{{2, 1}, {3, 1}}));
}

TEST(CellChoice, AWordRunsOnIntoTheNextRow)
{
    // The answer is T (end of row 1) and A; both free E's are neighbours of
    // an answer letter, the one in row 2 because the T's word runs on there.
    PuzzleRecord rec = gridRecord({"AE       T", "EX"}, {{10, 1}});
    ASSERT_EQ(assignCellToClue(rec, 1, 1, 1), 2);
    EXPECT_EQ(chooseCells(rec, 1, "E"), (std::vector<CellPos>{{2, 1}}));
}

TEST(CellChoice, GivesNothingWhenALetterHasNoFreeCell)
{
    const PuzzleRecord rec = gridRecord({"TEA"}, {{1, 1}});
    EXPECT_TRUE(chooseCells(rec, 1, "EX").empty());
    EXPECT_TRUE(chooseCells(rec, 1, "EE").empty());
}
