#include "InputFixture.h"
#include "puzzle/Acrostic.h"
#include "grid/EnterQuote.h"


namespace {

// "TOP CAT": clue A is T(TOP) A P, clue B is C O.
PuzzleRecord topCat()
{
    PuzzleRecord rec = gridRecord({"TOP#CAT"}, {{1, 1}, {5, 1}});
    assignCellToClue(rec, 1, 6, 1);
    assignCellToClue(rec, 1, 3, 1);
    assignCellToClue(rec, 2, 2, 1);
    rec.setClueDefinition(1, "Faucet");
    return rec;
}

class EditQuotationTest : public InputTest {
protected:
    // Edit Quotation from the menu; the dialog shows what it was offered, and
    // the script types the corrected text and answers OK or Cancel.
    void editQuotation(const QString& quote, const QString& acrostic, bool ok = true)
    {
        seam->forms.push_back([=, this](Form&) {
            offered = {EnterQuote->QuoteBox->toPlainText(), EnterQuote->AcrosticEdit->text()};
            EnterQuote->QuoteBox->setPlainText(quote);
            EnterQuote->AcrosticEdit->setText(acrostic);
            (ok ? EnterQuote->OkBtn : EnterQuote->CancelBtn)->click();
        });
        win().EditQuotation1->trigger();
    }
    QStringList offered;
};

TEST_F(EditQuotationTest, ATypoInAFirstLetterCellIsCorrectedWithoutLosingTheAnswers)
{
    open(topCat());
    clickStrip(stripLeft + cellSize / 2);
    puzzleModified = false;
    // TOP was a typo for HOP; clue A's first letter sat on its T and now takes CAT's.
    editQuotation("HOP CAT", "TC");
    EXPECT_EQ(offered, (QStringList{"TOP CAT", "TC"}));
    EXPECT_EQ(puzzle.sol(1, 1), 'H');
    EXPECT_EQ(AnswerCell(puzzle, 101), (CellPos{7, 1}));
    EXPECT_EQ(AnswerCell(puzzle, 201), (CellPos{6, 1}));
    EXPECT_EQ(AnswerCell(puzzle, 301), (CellPos{3, 1}));
    EXPECT_EQ(AnswerCell(puzzle, 202), (CellPos{2, 1}));
    EXPECT_EQ(puzzle.clueDefinition(1), "Faucet");
    EXPECT_TRUE(puzzleModified);
    EXPECT_EQ(PuzzleMode, EditingAcrostic);
    EXPECT_TRUE(seam->messages.empty()) << "everything was kept";
    // On screen: the corrected H is free and shows; the taken cells are blank.
    EXPECT_EQ(cell(1, 1), letterOn(kWhite));
    EXPECT_EQ(cell(2, 1), only(kWhite)) << "O is clue B's";
    // Clue A is still the one being made: its cells are lit, its answer on the strip.
    EXPECT_EQ(activeClue, 1);
    EXPECT_EQ(stripCell(1), letterOn(kYellow));
    EXPECT_EQ(cell(6, 1), only(kYellow));
    EXPECT_EQ(slot(3), letterOn(kWhite));
    EXPECT_EQ(EnterQuote->windowTitle(), "Enter Text and Acrostic of New Puzzle") << "New offers a fresh dialog again";
}

TEST_F(EditQuotationTest, WhatCannotBeKeptIsNamedAndCancelChangesNothing)
{
    open(topCat());
    const QByteArray before = recordBytes(puzzle);
    editQuotation("HOP DOG", "TC", false);
    EXPECT_EQ(recordBytes(puzzle), before);
    EXPECT_TRUE(seam->messages.empty());

    // No T and no A are left; clue B keeps its C in COG.
    editQuotation("HOP COG", "TC");
    ASSERT_EQ(seam->messages.size(), 1u);
    EXPECT_EQ(seam->messages[0].caption, "Edit Quotation");
    EXPECT_TRUE(seam->messages[0].text.contains("no free T")) << seam->messages[0].text.toStdString();
    EXPECT_TRUE(seam->messages[0].text.contains("Clue A (TAP): letter 2, A")) << seam->messages[0].text.toStdString();
    EXPECT_EQ(AnswerCell(puzzle, 102), (CellPos{5, 1})) << "C O G keeps the C";

    // OK on the text as offered: the same puzzle, nothing to save.
    puzzleModified = false;
    editQuotation("HOP COG", "TC");
    EXPECT_EQ(offered, (QStringList{"HOP COG", "HC"})) << "the first letters spell the acrostic as it stands";
    EXPECT_FALSE(puzzleModified);
}

TEST_F(EditQuotationTest, KeptAnswersThatLeaveNoRoomAreNamedAsWhatStopsTheChange)
{
    // A, B and the free T: six letters for four acrostic letters, but A and
    // B keep five of them.
    open(topCat());
    const QByteArray before = recordBytes(puzzle);
    QStringList warnings;
    seam->forms.push_back([&, this](Form&) {
        EnterQuote->QuoteBox->setPlainText("TOP CAT");
        EnterQuote->AcrosticEdit->setText("TCAO");
        EnterQuote->OkBtn->click();
        warnings = seam->messageTexts();
        EXPECT_EQ(EnterQuote->focusWidget(), EnterQuote->AcrosticEdit);
        EnterQuote->CancelBtn->click();
    });
    win().EditQuotation1->trigger();
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_FALSE(warnings[0].contains("too short")) << warnings[0].toStdString();
    EXPECT_TRUE(warnings[0].startsWith("The answers kept from the puzzle take every letter of the new quotation"))
        << warnings[0].toStdString();
    EXPECT_EQ(recordBytes(puzzle), before);
}

TEST_F(EditQuotationTest, OnlyWhileConstructing)
{
    open(topCat());
    EXPECT_TRUE(win().EditQuotation1->isEnabled());
    solve(topCat());
    EXPECT_FALSE(win().EditQuotation1->isEnabled());
    win().EditQuotation1Click();
    EXPECT_TRUE(seam->formsShown.empty()) << "no dialog while solving";
}

} // namespace
