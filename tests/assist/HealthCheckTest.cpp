#include "AssistFixture.h"
#include "puzzle/Acrostic.h"
#include "assist/HealthCheck.h"

#include <gtest/gtest.h>

TEST(HealthCheck, NamesEveryKindOfFinding)
{
    // Clues A to D on the T, the C, the first S and the second C.
    PuzzleRecord rec = gridRecord({"THE CAT SA", "T SUN CAT"}, {{1, 1}, {5, 1}, {9, 1}, {7, 2}});
    assignCellToClue(rec, 1, 2, 1);  // A: TH, short and no word
    assignCellToClue(rec, 2, 6, 1);
    assignCellToClue(rec, 2, 7, 1);  // B: CAT
    assignCellToClue(rec, 4, 8, 2);
    assignCellToClue(rec, 4, 9, 2);  // D: CAT again
    assignCellToClue(rec, 3, 10, 1);
    assignCellToClue(rec, 3, 4, 2);  // C: SAU, then its A given back: a gap
    takeBackLetter(rec, 3, 2);
    for (int clue : {1, 2, 3})
        rec.setClueDefinition(clue, QStringLiteral("something"));
    const WordList words = smallList({"cat", "the", "sun"});

    EXPECT_EQ(checkHealth(rec, &words), (QStringList{
                                            "5 letters left over: A 1, E 1, N 1, S 1, T 1",
                                            "Clue A: \"TH\" is shorter than 3 letters",
                                            "Clue C: a gap after \"S\" hides later letters",
                                            "Clue C: \"S\" is shorter than 3 letters",
                                            "Clue D has no definition",
                                            "Clues B, D have the same answer \"CAT\"",
                                        }));
}

TEST(HealthCheck, NamesCluesWithoutAFirstLetterAndLettersTheQuotationLacked)
{
    // Clue B has no first letter (a blank in the acrostic); D wanted a J and got the H.
    PuzzleRecord rec = gridRecord({"THE CAT"}, {{1, 1}, {6, 1}, {5, 1}, {2, 1}});
    rec.setUse(6, 1, 0);
    rec.setAnswer(102, 0);
    const QStringList findings = checkHealth(rec, nullptr, "T CJ");
    EXPECT_TRUE(findings.contains("Clue B has no first letter and can never be finished"));
    EXPECT_TRUE(findings.contains("The quotation has no J: clue D begins with H instead."));
    // A puzzle read from a file has no acrostic as typed: only the missing first letter shows.
    const QStringList fromFile = checkHealth(rec, nullptr);
    EXPECT_TRUE(fromFile.contains("Clue B has no first letter and can never be finished"));
    EXPECT_FALSE(fromFile.join("|").contains("no J"));
}

TEST(HealthCheck, WithoutAWordListOnlyTheWordTestIsLeftOut)
{
    PuzzleRecord rec = gridRecord({"TXQ"}, {{1, 1}});
    assignCellToClue(rec, 1, 2, 1);
    assignCellToClue(rec, 1, 3, 1);
    rec.setClueDefinition(1, QStringLiteral("x"));
    const WordList words = smallList({"tea"});
    EXPECT_EQ(checkHealth(rec, &words), QStringList{"Clue A: \"TXQ\" is not in the word list"});
    EXPECT_EQ(checkHealth(rec, nullptr), QStringList());
}
