/*
 * Checks the dialog that takes a quotation and an acrostic and, on OK, builds a new puzzle in the
 * shared record. A test queues a handler on the seam and calls ShowModal(), which runs the handler
 * in the user's place: it fills the fields and presses a button. Message boxes are recorded by the
 * seam and questions are answered from its queue, so an answer has to be queued before the dialog
 * is shown. SetUp() keeps the bytes of a sample puzzle, and the refusal and Cancel tests compare
 * against them to show that nothing was written.
 */
#include "AppFixture.h"
#include "grid/EnterQuote.h"
#include "puzzle/SharedState.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

namespace {

class EnterQuoteTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        start();
        // Starts from a filled record rather than an empty one, so that an early write or
        // something left over from the old puzzle would show.
        puzzle = samplePuzzle();
        before = recordBytes(puzzle);
        dlg = EnterQuote;
        // What the dialog holds is made when it is first shown; these tests look before.
        dlg->createControls();
    }

    // Opens the dialog, types, presses OK; returns the modal result.
    ModalResult typeAndOk(const QString& quote, const QString& acrostic)
    {
        // Capturing by reference works because ShowModal() runs the handler before this function
        // returns. If OK is refused the handler does not press Cancel, so callers expect Ok.
        seam->forms.push_back([&](Form&) {
            dlg->QuoteBox->setPlainText(quote);
            dlg->AcrosticEdit->setText(acrostic);
            dlg->OkBtn->click();
        });
        return dlg->ShowModal();
    }

    TEnterQuote* dlg = nullptr;
    QByteArray before;
};

TEST_F(EnterQuoteTest, TheDialogHasItsLayout)
{
    EXPECT_EQ(dlg->windowTitle(), "Enter Text and Acrostic of New Puzzle");
    EXPECT_EQ(dlg->size(), QSize(417, 257));
    EXPECT_EQ(dlg->QuoteBox->geometry(), QRect(8, 8, 401, 165));
    EXPECT_EQ(dlg->AcrosticEdit->geometry(), QRect(8, 192, 401, 27));
    EXPECT_EQ(dlg->AcrosticEdit->maxLength(), 31);
    // The OK button ends at 328 + 81 = 409, in line with the right edge of both fields at 8 + 401.
    EXPECT_EQ(dlg->OkBtn->geometry(), QRect(328, 226, 81, 25));
    EXPECT_EQ(dlg->CancelBtn->geometry(), QRect(240, 226, 81, 25));
    EXPECT_TRUE(dlg->OkBtn->isDefault());
}

TEST_F(EnterQuoteTest, EachShowingStartsEmptyWithTheFocusInTheQuotation)
{
    // Text put in before the showing must be gone by the time the handler runs, which proves that
    // showing clears the fields.
    dlg->QuoteBox->setPlainText("old");
    dlg->AcrosticEdit->setText("OLD");
    seam->forms.push_back([&](Form&) {
        EXPECT_TRUE(dlg->QuoteBox->toPlainText().isEmpty());
        EXPECT_TRUE(dlg->AcrosticEdit->text().isEmpty());
        EXPECT_EQ(dlg->focusWidget(), dlg->QuoteBox);
        dlg->CancelBtn->click();
    });
    EXPECT_EQ(dlg->ShowModal(), ModalResult::Cancel);
    EXPECT_EQ(recordBytes(puzzle), before) << "Cancel leaves the record";
}

TEST_F(EnterQuoteTest, TheAcrosticIsTypedInCapitals)
{
    dlg->AcrosticEdit->setFocus();
    // Sent as single key presses, so the capitals come from the field's handling of typed input.
    // Digits and the space are accepted here; what to do with them is settled at OK.
    QTest::keyClicks(dlg->AcrosticEdit, "mozart 1756");
    EXPECT_EQ(dlg->AcrosticEdit->text(), "MOZART 1756");
}

TEST_F(EnterQuoteTest, RefusalsWarnKeepTheDialogOpenAndLeaveTheRecord)
{
    // The second case has text, but a blank line ends the quotation, so nothing comes before it.
    // The fourth holds only digits and punctuation, which are dropped. The last is refused on
    // numbers alone: three acrostic letters need three cells and the quotation has two. The focus
    // goes to the field that has to change.
    struct Case {
        const char* quote;
        const char* acrostic;
        const char* warning;
        const char* focus;
    } cases[] = {
        {"", "AB", "Please Input Source Text!", "QuoteBox"},
        {"\nTEXT AFTER A BLANK FIRST LINE", "AB", "Please Input Source Text!", "QuoteBox"},
        {"SOME TEXT", "", "Acrostic Entry Required!", "AcrosticEdit"},
        {"1984,2001!", "AB", "Please Input Source Text!", "QuoteBox"},
        {"AB", "ABC",
         "The quotation is too short for the acrostic: every acrostic letter needs a letter of its own in the "
         "quotation.",
         "AcrosticEdit"},
    };
    for (const Case& c : cases) {
        // Messages and sounds are compared as whole lists, so what the previous case left has to
        // go first.
        seam->clear();
        sounds->calls.clear();
        seam->forms.push_back([&](Form&) {
            dlg->QuoteBox->setPlainText(c.quote);
            dlg->AcrosticEdit->setText(c.acrostic);
            dlg->OkBtn->click();
            // A refused OK leaves the result at None and the dialog open; the handler then presses
            // Cancel to end the showing.
            EXPECT_EQ(dlg->modalResult(), ModalResult::None) << c.quote;
            EXPECT_EQ(dlg->focusWidget()->objectName(), c.focus) << c.quote;
            dlg->CancelBtn->click();
        });
        EXPECT_EQ(dlg->ShowModal(), ModalResult::Cancel);
        EXPECT_EQ(seam->messageTexts(), QStringList{c.warning});
        EXPECT_EQ(seam->messages[0].caption, "Palimphrase Warning");
        EXPECT_EQ(sounds->calls, QStringList{"async PLXSFX2.WAV"});
        EXPECT_EQ(recordBytes(puzzle), before) << c.quote;
    }
}

TEST_F(EnterQuoteTest, OkBuildsThePuzzleInMemory)
{
    ASSERT_EQ(typeAndOk("THE CAT", "TC"), ModalResult::Ok);
    EXPECT_EQ(puzzle.columnCount, 14);
    EXPECT_EQ(puzzle.rowCount, 8);
    // The quotation has a T at columns 1 and 7 and either may serve clue A, so the test accepts
    // both. The only C is at column 5.
    const CellPos first = AnswerCell(puzzle, 101);
    EXPECT_TRUE(first == (CellPos{1, 1}) || first == (CellPos{7, 1}));
    EXPECT_EQ(AnswerCell(puzzle, 102), (CellPos{5, 1}));
    EXPECT_EQ(puzzle.clueDefinition(1), "") << "nothing of the previous puzzle stays";
}

TEST_F(EnterQuoteTest, AnAcrosticWithSpacesOrPunctuationOffersToDropThem)
{
    const QString quote = "THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG AND HENRY DAVID THOREAU WALKS BY WALDEN";
    const QString typed = "HENRY DAVID THOREAU, WALDEN";
    for (const bool drop : {true, false}) {
        SCOPED_TRACE(drop ? "Yes" : "No");
        seam->clear();
        // Queued after clear() and before the dialog opens, because the question comes up while OK
        // is being handled.
        seam->answers.push_back(drop ? ModalResult::Yes : ModalResult::No);
        ASSERT_EQ(typeAndOk(quote, typed), ModalResult::Ok);
        ASSERT_EQ(seam->messages.size(), 1u);
        EXPECT_TRUE(seam->messages[0].text.startsWith("The acrostic holds spaces or other characters that are not "
                                                      "letters."));
        EXPECT_EQ(seam->messages[0].icon, MsgIcon::Question);
        EXPECT_EQ(seam->messages[0].buttons, MsgButtons::YesNo);
        // Yes: 23 clues, every one with its letter. No: 27 positions, the
        // blanks and the comma without a first letter.
        EXPECT_EQ(clueCountOf(puzzle), drop ? 23 : 27);
        for (int i = 1; i <= clueCountOf(puzzle); ++i) {
            // With No, the index follows the text as typed, so i = 6 is the blank after HENRY and
            // must have no cell; with Yes, i = 6 is the D of DAVID.
            const QChar wanted = (drop ? QString("HENRYDAVIDTHOREAUWALDEN") : typed)[i - 1];
            const CellPos p = AnswerCell(puzzle, 100 + i);
            if (wanted.isLetter())
                EXPECT_EQ(QChar(p.col ? puzzle.sol(p.col, p.row) : 0), wanted) << i;
            else
                EXPECT_EQ(p.col, 0) << i;
        }
    }
    // Nothing but letters: no question.
    seam->clear();
    ASSERT_EQ(typeAndOk(quote, "HDT"), ModalResult::Ok);
    EXPECT_TRUE(seam->messages.empty());
}

TEST_F(EnterQuoteTest, DroppingEverythingLeavesNoAcrosticAndTheDialogOpen)
{
    // Yes drops every character of "1984 !", and the emptied acrostic is then refused like one
    // never typed. That gives two boxes, the question first.
    seam->answers.push_back(ModalResult::Yes);
    seam->forms.push_back([&](Form&) {
        dlg->QuoteBox->setPlainText("SOME TEXT");
        dlg->AcrosticEdit->setText("1984 !");
        dlg->OkBtn->click();
        EXPECT_EQ(dlg->modalResult(), ModalResult::None);
        EXPECT_EQ(dlg->focusWidget(), dlg->AcrosticEdit);
        dlg->CancelBtn->click();
    });
    EXPECT_EQ(dlg->ShowModal(), ModalResult::Cancel);
    ASSERT_EQ(seam->messages.size(), 2u);
    EXPECT_EQ(seam->messages[1].text, "Acrostic Entry Required!");
    EXPECT_EQ(recordBytes(puzzle), before);
}

TEST_F(EnterQuoteTest, AnAcrosticLetterTheQuotationLacksIsNamedAfterTheBuild)
{
    // J is nowhere and falls back to the first free cell in reading order, a
    // T; so the third T after it finds every T taken.
    ASSERT_EQ(typeAndOk("THE CAT SAT", "JTTT"), ModalResult::Ok);
    ASSERT_EQ(seam->messages.size(), 1u);
    EXPECT_EQ(seam->messages[0].icon, MsgIcon::Information);
    EXPECT_EQ(seam->messages[0].buttons, MsgButtons::Ok);
    const QStringList lines = seam->messages[0].text.split('\n');
    ASSERT_EQ(lines.size(), 2) << seam->messages[0].text.toStdString();
    EXPECT_EQ(lines[0], "The quotation has no J: clue A begins with T instead.");
    // Of the three Ts, one went to clue A in place of J and two to clues B and C. The first free
    // cell left for clue D is the H at column 2.
    EXPECT_EQ(lines[1], "The quotation has no T left: clue D begins with H instead.");
    // The text is kept as typed, not as the clues turned out.
    EXPECT_EQ(typedAcrostic, "JTTT");
}

TEST_F(EnterQuoteTest, AWrappedParagraphIsReadWhole)
{
    // 300 letters in one paragraph, far beyond one line of the box.
    QString quote;
    for (int i = 0; i < 60; ++i)
        quote += "ABCDE";
    ASSERT_EQ(quote.size(), 300);
    ASSERT_EQ(typeAndOk(quote, "A"), ModalResult::Ok);
    int letters = 0;
    // Counts every cell that is not black over the whole grid. A line lost at a wrap would lower
    // the count, and filler cells that were not black would raise it.
    for (int c = 1; c <= puzzle.columnCount; ++c)
        for (int r = 1; r <= puzzle.rowCount; ++r)
            letters += puzzle.sol(c, r) != kBlackCell ? 1 : 0;
    EXPECT_EQ(letters, 300);
}

TEST_F(EnterQuoteTest, PastedTextKeepsOnlyLettersSpacesAndItsLineBreaks)
{
    // Rows of the grid as the builder lays them out: '#' for a black cell.
    const auto firstRow = [] {
        QString row;
        for (int c = 1; c <= puzzle.columnCount; ++c)
            row += puzzle.sol(c, 1) == kBlackCell ? QChar('#') : QChar(puzzle.sol(c, 1));
        return row;
    };
    // A no-break space counts as a space and gives a black cell, while quotes and dashes vanish
    // without one. The dash in the second case leaves the spaces on both its sides, hence two
    // black cells. A single line break joins the lines with no gap, and a blank line ends the
    // text, so DOG is never read.
    struct Case {
        const char* what;
        QString pasted;
        const char* row;
    } cases[] = {
        {"no-break space", QString::fromUtf8("A\u00a0B CAT"), "AB#CAT####"},
        {"typographic quotes and dash", QString::fromUtf8("\u201cO\u2019K\u201d \u2013 GO"), "OK##GO####"},
        {"line separator", QString::fromUtf8("AB\u2028CAT"), "ABCAT#####"},
        {"paragraph break", QString::fromUtf8("AB\nCAT"), "ABCAT#####"},
        {"Windows line ends", QString::fromUtf8("AB\r\nCAT\r\n\r\nDOG"), "ABCAT#####"},
        {"blank line ends it", QString::fromUtf8("AB\n\nCAT"), "AB########"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Goes through the clipboard so that the box's own paste handling is exercised, which
        // setPlainText() would bypass.
        QGuiApplication::clipboard()->setText(c.pasted);
        seam->forms.push_back([&](Form&) {
            dlg->QuoteBox->paste();
            dlg->AcrosticEdit->setText("A");
            dlg->OkBtn->click();
        });
        ASSERT_EQ(dlg->ShowModal(), ModalResult::Ok);
        EXPECT_EQ(firstRow(), QString(c.row));
    }
}

} // namespace
