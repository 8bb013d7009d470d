/*
 * Tests choosing a quotation from the program's collection or the user's own file and turning it
 * into a new puzzle. A test queues callbacks in seam->forms and answers in seam->files, then
 * triggers a menu action; the callbacks work the dialogs in the order they come up. Verdicts on
 * the acrostics come from another thread through the event loop, so whatever depends on them is
 * awaited with QTRY macros, while texts known at once are compared directly.
 */
#include "AppFixture.h"
#include "assist/AssistController.h"
#include "assist/AssistData.h"
#include "assist/ConstructionAssistant.h"
#include "assist/Glosses.h"
#include "assist/LetterPool.h"
#include "assist/QuotationChooser.h"
#include "assist/WordList.h"
#include "grid/EnterQuote.h"
#include "puzzle/Answers.h"
#include "puzzle/SharedState.h"

#include <QDir>
#include <QTest>

namespace {

// Columns of QuotationList by index, so the order here has to match the order in which the chooser
// fills them.
enum Column { Author, Work, Year, Letters, Makes, From };

class QuotationChooserTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        // The program's collection: one that makes a puzzle with the small
        // list, one whose acrostics find no words, one no spelling fits, and
        // a line that is not a record.
        writeBytes(tempPath("quotations.txt"),
                   "# notes\n"
                   "Zed|CD|1900|Cat, dog!\n"
                   "Mark Twain|Tom Sawyer|1876|He had discovered a great law of human action\n"
                   "broken|line\n"
                   "Plato|Jazz|-375|Nothing of the sort here\n");
        writeBytes(tempPath("PLXQUOTE.TXT"), "Ann Other|Mine|2020|A cat and a dog of my own\n");
        QDir().mkpath(tempPath("words"));
        // With only these two words, the six letters of "Cat, dog!" split exactly into CAT and
        // DOG, which begin with the C and D of the work's title.
        writeBytes(tempPath("words/english-words.10"), "cat\ndog\n");
        setAssistDataFolders(tempPath("words"), tempPath("no-glosses"));
        start();
    }
    void TearDown() override
    {
        // The windows go first, so none is alive while the folders are switched back to the
        // defaults.
        windows.reset();
        setAssistDataFolders(WordList::defaultFolder(), Glosses::defaultFolder());
        AppTest::TearDown();
    }
    TQuotationChooser& chooser() { return *win().QuotationChooser; }
    // Null when no row has exactly this author. Rows hidden by a search are found too.
    QTreeWidgetItem* row(const QString& author)
    {
        const auto found = chooser().QuotationList->findItems(author, Qt::MatchExactly, Author);
        return found.isEmpty() ? nullptr : found.first();
    }
    // A search hides rows and leaves them in the list, so hidden ones are passed over here.
    QStringList shownAuthors()
    {
        QStringList out;
        for (int i = 0; i < chooser().QuotationList->topLevelItemCount(); ++i)
            if (!chooser().QuotationList->topLevelItem(i)->isHidden())
                out << chooser().QuotationList->topLevelItem(i)->text(Author);
        return out;
    }
    // Needs a current row, as the item is dereferenced directly.
    QString current() { return chooser().QuotationList->currentItem()->text(Author); }
    // Keys go where the focus is, as a person's do.
    void key(Qt::Key k)
    {
        // ASSERT leaves only this helper: after a failure the calling test goes on without the key
        // press.
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        QTest::keyClick(QApplication::focusWidget(), k);
    }
    // Qt reports a focus widget only while one of the program's windows is active, so tests that
    // use key() start with this and not with a plain show().
    static void showActive(Form& form)
    {
        form.show();
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    }
};

TEST_F(QuotationChooserTest, ListsBothFilesAndSaysWhichMakeAPuzzle)
{
    seam->forms.push_back([&](Form& form) {
        form.show();
        EXPECT_EQ(form.windowTitle(), "New from a Quotation");
        EXPECT_EQ(shownAuthors(), QStringList({"Zed", "Mark Twain", "Plato", "Ann Other"}));
        QTreeWidgetItem* zed = row("Zed");
        EXPECT_EQ(zed->text(Work), "CD");
        EXPECT_EQ(zed->text(Year), "1900");
        // Only letters count: C, A, T, D, O and G make 6, without the comma, the space and the
        // exclamation mark.
        EXPECT_EQ(zed->text(Letters), "6");
        EXPECT_EQ(zed->text(From), "collection");
        EXPECT_EQ(row("Plato")->text(Year), "375 BC");
        EXPECT_EQ(row("Ann Other")->text(From), "your file");
        // The number counts every line of the file: "broken|line" is the fourth, after the notes
        // line and two records. Plato's record after it is still listed.
        EXPECT_TRUE(chooser().StatusLabel->text().contains("quotations.txt, line 4: 2 fields, 4 expected"))
            << chooser().StatusLabel->text().toStdString();
        // The verdicts come from the judging thread as they are known.
        QTRY_COMPARE(zed->text(Makes), QString("yes"));
        // A plain "no" is about words, not letters: TWAIN, for one, can be spelt from this
        // quotation, but cat and dog cannot supply its answers.
        QTRY_COMPARE(row("Mark Twain")->text(Makes), QString("no"));
        // The quotation has no J, A or Z for "Jazz" and no P, L or A for "Plato".
        QTRY_COMPARE(row("Plato")->text(Makes), QString("no: letters missing"));
        QTRY_VERIFY(chooser().QuotationView->toPlainText().contains("Acrostic: CD"));
        EXPECT_TRUE(chooser().QuotationView->toPlainText().startsWith("Cat, dog!\n\n— Zed, CD, 1900"));
        chooser().CloseBtn->click();
    });
    win().NewFromQuotation1->trigger();
    EXPECT_EQ(seam->formsShown, std::vector<QString>{"TQuotationChooser"}) << "closed: no New";

    // The user's file edited meanwhile is read again at the next showing.
    writeBytes(tempPath("PLXQUOTE.TXT"), "Ann Other|Mine|2020|A cat and a dog of my own\nNew One|Later|2021|Text\n");
    // The first showing used up its callback, so this one needs its own.
    seam->forms.push_back([&](Form&) {
        EXPECT_EQ(shownAuthors(), QStringList({"Zed", "Mark Twain", "Plato", "Ann Other", "New One"}));
        QTRY_COMPARE(row("Zed")->text(Makes), QString("yes"));
    });
    win().NewFromQuotation1->trigger();
}

// One menu action runs the chooser, New's file dialog and the quotation dialog, so the answers to
// all three are queued before the trigger.
TEST_F(QuotationChooserTest, KeysAloneSearchChooseAndFillTheNewPuzzleDialog)
{
    seam->forms.push_back([&](Form& form) {
        showActive(form);
        EXPECT_EQ(QApplication::focusWidget(), chooser().SearchBox);
        // By author, by work, by the words, each word anywhere, without regard to case or accents.
        for (const auto& [sought, shown] :
             std::vector<std::pair<QString, QStringList>>{{"twain", {"Mark Twain"}},
                                                          {"sawyer", {"Mark Twain"}},
                                                          {"DOG", {"Zed", "Ann Other"}},
                                                          {"own cat", {"Ann Other"}},
                                                          {"catalogue", {}},
                                                          {"", {"Zed", "Mark Twain", "Plato", "Ann Other"}}}) {
            // Selecting all makes the typed keys replace the last search. An empty search types
            // nothing, so Backspace deletes the selection instead.
            chooser().SearchBox->selectAll();
            QTest::keyClicks(chooser().SearchBox, sought);
            if (sought.isEmpty())
                QTest::keyClick(chooser().SearchBox, Qt::Key_Backspace);
            EXPECT_EQ(shownAuthors(), shown) << sought.toStdString();
        }
        EXPECT_FALSE(chooser().QuotationView->toPlainText().isEmpty());
        QTest::keyClicks(chooser().SearchBox, "dog");
        EXPECT_EQ(current(), "Zed");
        // The arrows move through the list from the search box.
        key(Qt::Key_Down);
        // Mark Twain and Plato stand between these two but are hidden, so one Down goes from Zed
        // to Ann Other.
        EXPECT_EQ(current(), "Ann Other");
        EXPECT_EQ(QApplication::focusWidget(), chooser().SearchBox);
        key(Qt::Key_Up);
        EXPECT_EQ(current(), "Zed");
        key(Qt::Key_Return);
        // Return may come before Zed is judged, so the result is awaited.
        QTRY_COMPARE(form.modalResult(), ModalResult::Ok);
        EXPECT_EQ(chooser().chosenAction(), "NewBtn");
    });
    seam->files.push_back(tempPath("NEW.PLX"));
    seam->forms.push_back([&](Form& form) {
        showActive(form);
        EXPECT_EQ(EnterQuote->QuoteBox->toPlainText(), "Cat, dog!");
        EXPECT_EQ(EnterQuote->AcrosticEdit->text(), "CD") << "the top proposal";
        // There is one proposal because the quotation has no Z or E for "Zed". ASSERT, as item(0)
        // is read below.
        ASSERT_EQ(EnterQuote->ProposalList->count(), 1);
        EXPECT_TRUE(EnterQuote->ProposalList->isVisible());
        // The figure is the average answer length: 6 letters over 2 clues give 3.0.
        EXPECT_EQ(EnterQuote->ProposalList->item(0)->text(), "CD  (3.0 letters, common words)");
        // The constructor may still type another; a letter the quotation
        // lacks is named.
        EnterQuote->AcrosticEdit->setText("CDZ");
        EXPECT_EQ(EnterQuote->ShortfallLabel->text(), "The quotation has no Z.");
        EnterQuote->ProposalList->setFocus();
        // With the single row already current, Down would change nothing; without a current row it
        // moves onto row 0.
        EnterQuote->ProposalList->setCurrentRow(-1);
        key(Qt::Key_Down);
        EXPECT_EQ(EnterQuote->AcrosticEdit->text(), "CD") << "moving in the list takes the proposal";
        EXPECT_TRUE(EnterQuote->ShortfallLabel->text().isEmpty());
        key(Qt::Key_Return);
    });
    win().NewFromQuotation1->trigger();
    EXPECT_EQ(seam->formsShown, (std::vector<QString>{"TQuotationChooser", "TEnterQuote"}));
    EXPECT_TRUE(QFile::exists(tempPath("NEW.PLX")));
    // One clue for each letter of the acrostic, C and D.
    EXPECT_EQ(clueCountOf(puzzle), 2);
    EXPECT_EQ(PuzzleMode, EditingGrid);

    // Plain New afterwards offers no list, as before.
    seam->files.push_back(tempPath("PLAIN.PLX"));
    seam->forms.push_back([&](Form&) {
        EXPECT_TRUE(EnterQuote->QuoteBox->toPlainText().isEmpty());
        // This callback does not show the dialog, so isVisible() would be false whatever the state
        // of the list itself.
        EXPECT_FALSE(EnterQuote->ProposalList->isVisibleTo(EnterQuote));
        EXPECT_EQ(EnterQuote->size(), QSize(417, 257));
        EnterQuote->CancelBtn->click();
    });
    win().New1->trigger();
}

// Clicking New too early leaves the dialog open under a wait cursor; it closes by itself once the
// verdicts are in, without a second click.
TEST_F(QuotationChooserTest, AChoiceMadeBeforeTheAcrosticsAreJudgedWaitsForThem)
{
    seam->forms.push_back([&](Form& form) {
        // No event has been taken in yet: nothing is judged.
        ASSERT_FALSE(chooser().judged(0));
        chooser().NewBtn->click();
        EXPECT_EQ(form.modalResult(), ModalResult::None);
        EXPECT_TRUE(chooser().StatusLabel->text().startsWith("Judging the acrostics"));
        EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
        QTRY_COMPARE(form.modalResult(), ModalResult::Ok);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        ASSERT_EQ(chooser().chosenProposals().size(), 1u);
        EXPECT_EQ(chooser().chosenProposals()[0].acrostic, "CD");
    });
    win().NewFromQuotation1->trigger();
}

// A spelling needs only the letters of the quotation, so CD is still offered without a word list,
// marked as not judged.
TEST_F(QuotationChooserTest, WithoutAWordListTheSpellingsAreOfferedUnjudged)
{
    setAssistDataFolders(tempPath("no-words"), tempPath("no-glosses"));
    seam->forms.push_back([&](Form& form) {
        QTRY_COMPARE(row("Zed")->text(Makes), QString("no word list"));
        QTRY_VERIFY(chooser().QuotationView->toPlainText().contains("No word list"));
        chooser().NewBtn->click();
        QTRY_COMPARE(form.modalResult(), ModalResult::Ok);
    });
    seam->files.push_back(tempPath("NEW.PLX"));
    seam->forms.push_back([&](Form&) {
        EXPECT_EQ(EnterQuote->AcrosticEdit->text(), "CD");
        ASSERT_EQ(EnterQuote->ProposalList->count(), 1);
        EXPECT_EQ(EnterQuote->ProposalList->item(0)->text(), "CD  (3.0 letters, not judged)");
        EnterQuote->CancelBtn->click();
    });
    win().NewFromQuotation1->trigger();
}

TEST_F(QuotationChooserTest, EscapeClosesAndTheMakePuzzleButtonSaysItClosedIt)
{
    seam->forms.push_back([&](Form& form) {
        showActive(form);
        key(Qt::Key_Escape);
        EXPECT_EQ(form.modalResult(), ModalResult::Cancel);
    });
    win().NewFromQuotation1->trigger();
    EXPECT_EQ(seam->formsShown, std::vector<QString>{"TQuotationChooser"});

    // The window's own button beside New; New's file dialog is cancelled here.
    seam->forms.push_back([&](Form& form) {
        form.show();
        QPushButton* make = chooser().findChild<QPushButton*>("MakePuzzleBtn");
        ASSERT_NE(make, nullptr);
        EXPECT_TRUE(make->isVisible());
        make->click();
        QTRY_COMPARE(form.modalResult(), ModalResult::Ok);
        EXPECT_EQ(chooser().chosenAction(), "MakePuzzleBtn");
        // No row was picked: the chooser opens with the first one current.
        EXPECT_EQ(chooser().chosen().author, "Zed");
    });
    // nullopt stands for a cancelled file dialog. New ends there, so no callback for the quotation
    // dialog is queued.
    seam->files.push_back(std::nullopt);
    win().NewFromQuotation1->trigger();
}

TEST_F(QuotationChooserTest, MakePuzzleBuildsTheChosenQuotationAndFillsIt)
{
    seam->forms.push_back([&](Form& form) {
        form.show();
        QTRY_COMPARE(row("Zed")->text(Makes), QString("yes"));
        chooser().QuotationList->setCurrentItem(row("Zed"));
        QPushButton* make = chooser().findChild<QPushButton*>("MakePuzzleBtn");
        ASSERT_NE(make, nullptr) << "the window adds Make Puzzle beside New";
        make->click();
        QTRY_COMPARE(form.modalResult(), ModalResult::Ok);
    });
    seam->files.push_back(tempPath("MADE.PLX"));
    seam->forms.push_back([&](Form&) {
        EXPECT_EQ(EnterQuote->AcrosticEdit->text(), "CD");
        EnterQuote->OkBtn->click();
    });
    win().NewFromQuotation1->trigger();
    ASSERT_TRUE(QFile::exists(tempPath("MADE.PLX")));
    // New's puzzle goes on through the chain: the fill runs, and when it ends
    // every letter has its answer.
    ASSERT_NE(win().Assist->panel(), nullptr);
    TConstructionAssistant& a = *win().Assist->panel();
    EXPECT_TRUE(a.makingPuzzle());
    // The wait covers the search itself; the QTRY below then runs the event loop until the panel
    // has taken in the result.
    a.waitForSearch();
    QTRY_VERIFY(!a.makingPuzzle());
    // CAT and DOG use three letters each, so none of the six is left in the pool.
    EXPECT_EQ(letterPoolOf(puzzle).total, 0) << a.AutofillNote->text().toStdString();
    EXPECT_EQ(answerText(puzzle, 1), "CAT");
    EXPECT_EQ(answerText(puzzle, 2), "DOG");

    // A cancelled New makes nothing, and the chain does not start.
    seam->forms.push_back([&](Form& form) {
        form.show();
        QTRY_COMPARE(row("Zed")->text(Makes), QString("yes"));
        chooser().QuotationList->setCurrentItem(row("Zed"));
        chooser().findChild<QPushButton*>("MakePuzzleBtn")->click();
        QTRY_COMPARE(form.modalResult(), ModalResult::Ok);
    });
    seam->files.push_back(std::nullopt);
    win().NewFromQuotation1->trigger();
    // The main window lives on between the two runs, so a still refers to its panel.
    EXPECT_FALSE(a.makingPuzzle());
    EXPECT_EQ(answerText(puzzle, 1), "CAT") << "the made puzzle stays as it was";
}

} // namespace
