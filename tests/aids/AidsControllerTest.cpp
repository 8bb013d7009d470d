// The aids as a part of their own: a document, plain paint boxes and a clue
// list stand in for the main window.
#include "TestEnv.h"
#include "aids/AidsController.h"
#include "platform/PaintBox.h"
#include "platform/Panel.h"
#include "puzzle/AidSwitches.h"
#include "puzzle/Checks.h"
#include "puzzle/SharedState.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QSignalSpy>

namespace {

class AidsControllerTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        cellSize = 19;
        puzzle = samplePuzzle();
        puzzleFile = tempPath(QStringLiteral("CAT.PLX"));
        PuzzleMode = Solving;
        for (PaintBox* box : {&grid, &strip, &answers})
            box->resize(400, 100);
        AidViews v;
        v.window = &window;
        v.options = &options;
        v.itemsBefore = options.addAction(QStringLiteral("Preferences..."));
        v.toolPanel = &window;
        v.bylinePanel = &byline;
        v.grid = &grid;
        v.strip = &strip;
        v.answers = &answers;
        v.clueList = [this] { return &clues; };
        v.solveWindow = [] { return nullptr; };
        v.inputViews = [this] {
            InputViews views;
            views.grid = {&grid.canvas(), grid.width(), grid.height()};
            views.strip = {&strip.canvas(), strip.width(), strip.height()};
            views.answers = {&answers.canvas(), answers.width(), answers.height()};
            return views;
        };
        v.fillClueList = [this] {
            clues.clear();
            for (int j = 0; j < 3; ++j)
                clues.addItem(clueLineText(j));
        };
        v.openSelectedClue = [] {};
        v.setHint = [](QObject*, const QString&) {};
        v.solved = [] { return false; };
        v.crossMistake = [this](Canvas&, int c, int r) { crossed.push_back({c, r}); };
        aids = std::make_unique<AidsController>(document, v);
        v.fillClueList();
    }
    void TearDown() override
    {
        aids.reset();
        ProgramTest::TearDown();
    }

    // A key typed into cell (c, r), told to the document as the window tells it.
    void type(int c, int r, char letter)
    {
        const EntriesSnapshot before = snapshotEntries(puzzle);
        puzzle.setEntry(c, r, std::uint8_t(letter));
        document.announceLetters(before, letter, false);
    }

    QWidget window;
    QMenu options;
    Panel byline;
    PaintBox grid, strip, answers;
    QListWidget clues;
    PuzzleDocument document;
    std::vector<CellPos> crossed;
    std::unique_ptr<AidsController> aids;
};

TEST_F(AidsControllerTest, TypedLettersAreUndoneAndRedoneAndTheDocumentHearsOfIt)
{
    setAidOn(Aid::UndoRedo, true);
    aids->AidsChanged();
    EXPECT_TRUE(options.actions().contains(aids->Undo1)) << "the aid's items stand in the menu";
    type(1, 1, 'T');
    type(2, 1, 'X');
    ASSERT_TRUE(aids->history().canUndo());
    QSignalSpy answers(&document, &PuzzleDocument::answersChanged);
    aids->Undo1->trigger();
    EXPECT_EQ(puzzle.entry(2, 1), 0);
    EXPECT_EQ(puzzle.entry(1, 1), 'T') << "one step a key";
    EXPECT_EQ(answers.count(), 1);
    aids->Redo1->trigger();
    EXPECT_EQ(puzzle.entry(2, 1), 'X');
    // A puzzle loaded anew has nothing to take back.
    document.announceLoaded();
    EXPECT_FALSE(aids->history().canUndo());
    // Without the aid nothing is kept and its items leave the menu.
    setAidOn(Aid::UndoRedo, false);
    aids->AidsChanged();
    type(3, 1, 'E');
    EXPECT_FALSE(aids->history().canUndo());
    EXPECT_FALSE(options.actions().contains(aids->Undo1));
}

TEST_F(AidsControllerTest, TheCursorTintsItsClueAndTheChecksWorkFromItsLastCell)
{
    setAidOn(Aid::ActiveClueTint, true);
    setAidOn(Aid::Checks, true);
    // The first clue's first letter is a cell of the grid: the cursor there tints the clue.
    const CellPos first = AnswerCell(puzzle, 1 + 100);
    cursorCol = std::int16_t(first.col);
    cursorRow = std::int16_t(first.row);
    document.announceCursor();
    EXPECT_EQ(tintedClue, 1);
    EXPECT_EQ(lastCursorCell, first);
    EXPECT_EQ(clues.currentRow(), 0) << "the clue list follows the grid";

    // Typing may drop the cursor: the checks go on from the cell it was on.
    const std::uint8_t right = puzzle.sol(first.col, first.row);
    puzzle.setEntry(first.col, first.row, right == 'Q' ? 'Z' : 'Q');
    cursorCol = cursorRow = 0;
    aids->CheckLetter1->trigger();
    EXPECT_EQ(crossed, std::vector<CellPos>{first});
    QSignalSpy letters(&document, &PuzzleDocument::lettersChanged);
    aids->RevealWord1->trigger();
    EXPECT_EQ(puzzle.entry(first.col, first.row), right);
    EXPECT_TRUE(wasRevealed(puzzleFile, first));
    EXPECT_EQ(letters.count(), 1) << "a revealed word is a change of letters like any other";
}

} // namespace
