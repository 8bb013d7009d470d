#include "TestEnv.h"
#include "aids/QuotationEdit.h"
#include "puzzle/Acrostic.h"

namespace {

PuzzleRecord grid(const QString& quote)
{
    PuzzleRecord rec;
    SeededRandom random(1);
    EXPECT_EQ(buildPuzzle(rec, {quote}, QString(), random), BuildOutcome::Built);
    return rec;
}

// The answer's letters, position by position, a dot for a hole.
QString word(const PuzzleRecord& rec, int clue)
{
    QString w;
    for (int k = 1; k <= 31; ++k) {
        const CellPos p = AnswerCell(rec, clue + 100 * k);
        w += p.col ? QChar(rec.sol(p.col, p.row)) : QChar('.');
    }
    while (w.endsWith('.'))
        w.chop(1);
    return w;
}

// "TOP CAT" in row 1: clue A is T(TOP) A P T(CAT), clue B is C O, with definitions.
PuzzleRecord topCat()
{
    PuzzleRecord rec = grid("TOP CAT");
    for (const auto& [clue, c] : std::vector<std::pair<int, int>>{{1, 1}, {1, 6}, {1, 3}, {1, 7}, {2, 5}, {2, 2}})
        EXPECT_NE(assignCellToClue(rec, clue, c, 1), 0);
    rec.setClueDefinition(1, "Faucet");
    rec.setClueDefinition(2, "Chief officer");
    return rec;
}

TEST(QuotationEditTest, TheGridGivesBackItsQuotationAndAcrostic)
{
    const PuzzleRecord rec = topCat();
    EXPECT_EQ(quotationText(rec), "TOP CAT");
    EXPECT_EQ(acrosticText(rec), "TC");
    EXPECT_EQ(quotationText(grid("Don't  stop, here")), "DONT  STOP HERE") << "two spaces are two black cells";

    // Unchanged text and acrostic: the very same puzzle.
    PuzzleRecord out;
    QStringList notKept;
    ASSERT_EQ(rebuildPuzzle(rec, out, {quotationText(rec)}, acrosticText(rec), notKept), BuildOutcome::Built);
    EXPECT_EQ(recordBytes(out), recordBytes(rec));
    EXPECT_TRUE(notKept.isEmpty());
}

TEST(QuotationEditTest, ATypoInAFirstLetterCellIsCorrectedAndTheFirstLetterFindsAnotherCell)
{
    // TOP was a typo for HOP, and clue A's first letter sat on its T; the
    // constructor also adds the word TOO at the end.
    const PuzzleRecord old = topCat();
    PuzzleRecord out;
    QStringList notKept;
    ASSERT_EQ(rebuildPuzzle(old, out, {"HOP CAT TOO"}, "TC", notKept), BuildOutcome::Built);
    EXPECT_EQ(out.sol(1, 1), 'H');
    EXPECT_EQ(out.use(1, 1), 0) << "the corrected cell is free";
    EXPECT_EQ(AnswerCell(out, 101), (CellPos{9, 1})) << "the only free T, in TOO";
    EXPECT_EQ(AnswerCell(out, 201), (CellPos{6, 1}));
    EXPECT_EQ(AnswerCell(out, 301), (CellPos{3, 1}));
    EXPECT_EQ(AnswerCell(out, 401), (CellPos{7, 1}));
    EXPECT_EQ(word(out, 1), "TAPT");
    EXPECT_EQ(word(out, 2), "CO");
    EXPECT_EQ(AnswerCell(out, 202), (CellPos{2, 1}));
    EXPECT_EQ(out.clueDefinition(1), "Faucet");
    EXPECT_TRUE(notKept.isEmpty()) << notKept.join('\n').toStdString();
}

TEST(QuotationEditTest, LettersFollowTheirCellsWhenTextIsInsertedBeforeThem)
{
    const PuzzleRecord old = topCat();
    PuzzleRecord out;
    QStringList notKept;
    ASSERT_EQ(rebuildPuzzle(old, out, {"THE TOP CAT"}, "TC", notKept), BuildOutcome::Built);
    ASSERT_EQ(out.columnCount, 10);
    // THE # TOP # CA / T: every cell moved four on, CAT's T to the next row, and the answers with them.
    EXPECT_EQ(AnswerCell(out, 101), (CellPos{5, 1})) << "the T of TOP, not the new one of THE";
    EXPECT_EQ(AnswerCell(out, 201), (CellPos{10, 1}));
    EXPECT_EQ(AnswerCell(out, 301), (CellPos{7, 1}));
    EXPECT_EQ(AnswerCell(out, 401), (CellPos{1, 2}));
    EXPECT_EQ(AnswerCell(out, 102), (CellPos{9, 1}));
    EXPECT_EQ(AnswerCell(out, 202), (CellPos{6, 1}));
    EXPECT_EQ(out.use(1, 1), 0);
    EXPECT_EQ(out.clueDefinition(2), "Chief officer");
    EXPECT_TRUE(notKept.isEmpty()) << notKept.join('\n').toStdString();
}

TEST(QuotationEditTest, WhatCannotBeKeptIsNamed)
{
    const PuzzleRecord old = topCat();
    PuzzleRecord out;
    QStringList notKept;
    // No T left at all, and clue B dropped from the acrostic.
    ASSERT_EQ(rebuildPuzzle(old, out, {"HOP CAB"}, "T", notKept), BuildOutcome::Built);
    EXPECT_EQ(word(out, 1), "HAP") << "as a new puzzle does, the first free cell stands in";
    EXPECT_EQ(out.answer(102), 0);
    EXPECT_EQ(out.clueDefinition(2), "");
    EXPECT_EQ(out.use(5, 1), 0) << "the C is free again";
    const QString all = notKept.join('\n');
    EXPECT_EQ(notKept.size(), 3) << all.toStdString();
    EXPECT_TRUE(all.contains("Clue B (CO) is no longer in the acrostic")) << all.toStdString();
    EXPECT_TRUE(all.contains("no free T")) << all.toStdString();

    // A letter blanked in the grid has nothing to carry over.
    PuzzleRecord blanked = old;
    blanked.setSol(6, 1, 0);
    EXPECT_EQ(quotationText(blanked), "TOP CT");
    ASSERT_EQ(rebuildPuzzle(blanked, out, {"TOP CAT"}, "TC", notKept), BuildOutcome::Built);
    EXPECT_EQ(word(out, 1), "T.PT");
    ASSERT_EQ(notKept.size(), 1);
    EXPECT_TRUE(notKept[0].contains("letter 2 stood on a cell without a letter")) << notKept[0].toStdString();

    // A refused text changes nothing.
    PuzzleRecord untouched = old;
    notKept.clear();
    EXPECT_EQ(rebuildPuzzle(old, untouched, {"1234"}, "TC", notKept), BuildOutcome::NoQuotation);
    EXPECT_EQ(recordBytes(untouched), recordBytes(old));
    EXPECT_EQ(rebuildPuzzle(old, untouched, {"AB"}, "TCX", notKept), BuildOutcome::AcrosticTooLong);
    EXPECT_EQ(recordBytes(untouched), recordBytes(old));
    EXPECT_TRUE(notKept.isEmpty());
}

TEST(QuotationEditTest, KeptAnswersThatTakeEveryLetterAreToldApartFromAShortQuotation)
{
    // Clues A and B hold all six letters of TOP CAT; a third acrostic letter
    // has room in a quotation that long, but not beside the kept answers.
    const PuzzleRecord old = topCat();
    PuzzleRecord untouched = old;
    QStringList notKept;
    EXPECT_EQ(rebuildPuzzle(old, untouched, {"TOP CAT"}, "TCA", notKept), BuildOutcome::AnswersFillQuotation);
    EXPECT_EQ(recordBytes(untouched), recordBytes(old));
    // One more letter in the text makes the room.
    ASSERT_EQ(rebuildPuzzle(old, untouched, {"TOP CART"}, "TCA", notKept), BuildOutcome::Built);
    EXPECT_EQ(word(untouched, 1), "TAPT");
    // Fewer letters than the acrostic is still a quotation too short.
    EXPECT_EQ(rebuildPuzzle(old, untouched, {"TO CA"}, "TCAXY", notKept), BuildOutcome::AcrosticTooLong);
}

} // namespace
