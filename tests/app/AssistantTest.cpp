#include "InputFixture.h"
#include "assist/Answers.h"
#include "assist/AssistData.h"
#include "assist/CellChoice.h"
#include "assist/ConstructionAssistant.h"
#include "assist/Glosses.h"
#include "assist/LetterPool.h"
#include "assist/WordList.h"

#include <QClipboard>
#include <QGuiApplication>
#include <cstring>

namespace {

// T H E # C A T # S A T / O N # T H E # E A R / T H, clues T, C, S.
const QStringList kRows{"THE#CAT#SAT", "ON#THE#EART", "H##########"};
const std::vector<CellPos> kFirsts{{1, 1}, {5, 1}, {9, 1}};

class AssistantTest : public InputTest {
protected:
    void TearDown() override
    {
        setAssistDataFolders(WordList::defaultFolder(), Glosses::defaultFolder());
        InputTest::TearDown();
    }
    TConstructionAssistant& assistant()
    {
        win().ConstructionAssistant1->trigger();
        EXPECT_NE(win().ConstructionAssistant, nullptr);
        return *win().ConstructionAssistant;
    }
    int stripX(int clue) const { return stripLeft + (clue - 1) * cellSize + cellSize / 2; }
    QListWidgetItem* suggestion(const QString& word)
    {
        const auto found = assistant().SuggestionList->findItems(word, Qt::MatchExactly);
        return found.isEmpty() ? nullptr : found.first();
    }
};

bool dataFound()
{
    return !assistData().words.empty() && !assistData().glosses.empty();
}

} // namespace

TEST_F(AssistantTest, IsOfferedOnlyWhileConstructingAndHidesForSolving)
{
    EXPECT_FALSE(win().ConstructionAssistant1->isEnabled());
    open(gridRecord(kRows, kFirsts));
    EXPECT_TRUE(win().ConstructionAssistant1->isEnabled());
    TConstructionAssistant& a = assistant();
    EXPECT_TRUE(a.isVisible());
    EXPECT_EQ(a.windowTitle(), "Construction Assistant");
    EXPECT_GE(a.x(), 0);
    solve(gridRecord(kRows, kFirsts));
    EXPECT_FALSE(win().ConstructionAssistant1->isEnabled());
    EXPECT_FALSE(a.isVisible()) << "the pool would give the answers away";
}

TEST_F(AssistantTest, ThePoolFollowsEveryClickAtOnce)
{
    open(gridRecord(kRows, kFirsts));
    TConstructionAssistant& a = assistant();
    EXPECT_TRUE(a.PoolLabel->text().contains("Free letters: 16")) << a.PoolLabel->text().toStdString();
    EXPECT_TRUE(a.PoolLabel->text().contains("Clues with only their first letter: 3"));
    clickStrip(stripX(1));
    EXPECT_TRUE(a.ClueLabel->text().startsWith("Clue A: T")) << a.ClueLabel->text().toStdString();
    clickCell(2, 1);  // H to clue A
    EXPECT_TRUE(a.PoolLabel->text().contains("Free letters: 15"));
    EXPECT_TRUE(a.PoolLabel->text().contains("Clues with only their first letter: 2"));
    EXPECT_TRUE(a.ClueLabel->text().startsWith("Clue A: TH"));
    clickAnswerStrip(slotLeft(2) + cellSize / 2);  // and back
    EXPECT_TRUE(a.PoolLabel->text().contains("Free letters: 16"));
}

TEST_F(AssistantTest, ASuggestionTakenLandsExactlyAsClicksWould)
{
    if (!dataFound())
        GTEST_SKIP() << "scowl or wordnet-base is not installed";
    const PuzzleRecord rec = gridRecord(kRows, kFirsts);
    open(rec);
    TConstructionAssistant& a = assistant();
    clickStrip(stripX(1));
    QListWidgetItem* item = suggestion("THAT");
    ASSERT_NE(item, nullptr);
    const std::vector<CellPos> cells = chooseCells(puzzle, 1, "HAT");
    ASSERT_EQ(cells.size(), 3u);
    a.SuggestionListClick(item);
    EXPECT_EQ(answerText(puzzle, 1), "THAT");
    EXPECT_TRUE(puzzleModified);
    const PuzzleRecord bySuggestion = puzzle;
    const QImage grid = win().GridImage->image(), answers = win().AcrosticInputBox2->image();

    puzzleModified = false;
    open(rec);
    clickStrip(stripX(1));
    for (const CellPos& p : cells)
        clickCell(p.col, p.row);
    EXPECT_EQ(std::memcmp(&puzzle, &bySuggestion, sizeof puzzle), 0);
    EXPECT_EQ(win().GridImage->image(), grid);
    EXPECT_EQ(win().AcrosticInputBox2->image(), answers);
    EXPECT_TRUE(a.SuggestionList->findItems("THAT", Qt::MatchExactly).isEmpty()) << "the word is an answer now";
}

TEST_F(AssistantTest, AutofillFillsEverythingAndOneUndoTakesItBack)
{
    if (!dataFound())
        GTEST_SKIP() << "scowl or wordnet-base is not installed";
    newPuzzle("A thing of beauty is a joy for ever: its loveliness increases; it will never pass into nothingness",
              "KEATS ENDYMION");
    win().AcrosticBtn->click();
    puzzleModified = false;
    const PuzzleRecord before = puzzle;
    TConstructionAssistant& a = assistant();
    a.AutofillBtn->click();
    EXPECT_EQ(letterPoolOf(puzzle).total, 0) << a.AutofillNote->text().toStdString();
    EXPECT_TRUE(puzzleModified);
    EXPECT_TRUE(a.UndoAutofillBtn->isEnabled());
    EXPECT_TRUE(a.PoolLabel->text().contains("Free letters: 0"));
    a.UndoAutofillBtn->click();
    EXPECT_EQ(std::memcmp(&puzzle, &before, sizeof puzzle), 0);
    EXPECT_FALSE(a.UndoAutofillBtn->isEnabled());
}

TEST_F(AssistantTest, AnAutofillThatCannotBeDoneSaysSoAndChangesNothing)
{
    if (!dataFound())
        GTEST_SKIP() << "scowl or wordnet-base is not installed";
    open(gridRecord({"AXX#BXXXX"}, {{1, 1}, {5, 1}}));
    const PuzzleRecord before = puzzle;
    TConstructionAssistant& a = assistant();
    a.AutofillBtn->click();
    EXPECT_TRUE(a.AutofillNote->text().startsWith("No fill exists")) << a.AutofillNote->text().toStdString();
    EXPECT_EQ(std::memcmp(&puzzle, &before, sizeof puzzle), 0);
    EXPECT_FALSE(puzzleModified);
    EXPECT_FALSE(a.UndoAutofillBtn->isEnabled());
}

TEST_F(AssistantTest, DefinitionIdeasGoToTheClipboard)
{
    if (!dataFound())
        GTEST_SKIP() << "scowl or wordnet-base is not installed";
    open(gridRecord(kRows, kFirsts));
    TConstructionAssistant& a = assistant();
    clickStrip(stripX(2));
    clickCell(6, 1);
    EXPECT_EQ(a.DefinitionList->count(), 0) << "CA is no word yet";
    clickCell(7, 1);  // CAT
    ASSERT_GT(a.DefinitionList->count(), 0);
    a.DefinitionListClick(a.DefinitionList->item(0));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), a.DefinitionList->item(0)->text());
    EXPECT_LE(a.DefinitionList->item(0)->text().size(), 60);
}

TEST_F(AssistantTest, WithoutTheDataItNamesThePackagesAndStillShowsThePool)
{
    setAssistDataFolders(tempPath("no-words"), tempPath("no-glosses"));
    open(gridRecord(kRows, kFirsts));
    TConstructionAssistant& a = assistant();
    EXPECT_FALSE(a.PackageNote->isHidden());
    EXPECT_TRUE(a.PackageNote->text().contains("\"scowl\""));
    EXPECT_TRUE(a.PackageNote->text().contains("\"wordnet-base\""));
    EXPECT_TRUE(a.PoolLabel->text().contains("Free letters: 16"));
    EXPECT_FALSE(a.AutofillBtn->isEnabled());
    clickStrip(stripX(1));
    EXPECT_EQ(a.SuggestionList->count(), 0);
}
