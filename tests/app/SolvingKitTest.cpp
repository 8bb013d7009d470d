// The modern solver's kit in the real main window: each piece off by default
// and what it does once on.
#include "AidsFixture.h"
#include "aids/AidsController.h"
#include "aids/KeptMarks.h"
#include "aids/SolvingKit.h"
#include "aids/SolvingTimer.h"
#include "clues/Scoring.h"
#include "grid/ScreenColours.h"
#include "grid/SolveWindow.h"
#include "platform/IniFile.h"
#include "platform/Panel.h"
#include "puzzle/AidSwitches.h"
#include "puzzle/Checks.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>

namespace {

// One exact red serves both a wrong letter's mark and a revealed letter's corner, so finding it in
// a cell does not tell which of the two was drawn. The tests tell them apart by what they did to
// the cell first.
const QColor kRed(255, 0, 0);

class SolvingKitTest : public AidsTest {
protected:
    // Flipping the switch is only half of it. AidsChanged is what makes the open window follow, by
    // taking out menu items, hiding the bar or dropping marks.
    void off(Aid a)
    {
        setAidOn(a, false);
        win().Aids->AidsChanged();
    }
    SolvingKit& kit() { return *win().Kit; }
    // Columns and rows count from 1, so {0, 0} stands for no cursor in the grid, as after the last
    // letter of a word in the classic way of typing.
    CellPos cursor() const { return {cursorCol, cursorRow}; }
    // True when at least one pixel of the cell has exactly this colour, which suits marks and
    // letters that cover only part of it. Where a whole cell must be one colour, the tests compare
    // cell() with only() instead.
    bool cellHas(int c, int r, const QColor& colour) { return cell(c, r).contains(colour.rgb()); }
    bool inOptions(QAction* a) { return win().Options1->actions().contains(a); }
    // Setting the current row from code is no mouse click, so the click handler is called by hand
    // after it. Rows count from 0: row 0 is Pet (CAT), row 2 is Bird (EMU).
    void openClue(int j)
    {
        win().ClueList->setCurrentRow(j);
        win().ClueListClick();
    }
};

TEST_F(SolvingKitTest, EveryPieceIsOffUntilTurnedOnAndItsItemsStandOnlyWithIt)
{
    solveGrid();
    const QList<QAction*> items{kit().RevealLetter1, kit().RevealPuzzle1, kit().CheckPuzzle1, kit().ClearWrong1,
                                kit().Pause1, kit().HideTimer1, kit().Pencil1};
    for (QAction* a : items)
        EXPECT_FALSE(inOptions(a)) << a->objectName().toStdString();
    // Every check and reveal, the aids' own too, has a key of its own.
    QSet<QString> keys;
    for (QAction* a : {kit().RevealLetter1, kit().RevealPuzzle1, kit().CheckPuzzle1, kit().ClearWrong1,
                       win().Aids->CheckLetter1, win().Aids->CheckWord1, win().Aids->RevealWord1}) {
        EXPECT_FALSE(a->shortcut().isEmpty()) << a->objectName().toStdString();
        keys.insert(a->shortcut().toString());
    }
    // A set drops duplicates, so two actions sharing one shortcut would leave 6 here. The texts
    // are compared, not the actions.
    EXPECT_EQ(keys.size(), 7);
    EXPECT_FALSE(kit().ClueBar->isVisible());
    on({Aid::MoreChecks, Aid::Pause, Aid::Pencil});
    for (QAction* a : items)
        EXPECT_TRUE(inOptions(a)) << a->objectName().toStdString();
    off(Aid::MoreChecks);
    EXPECT_FALSE(inOptions(kit().CheckPuzzle1));
    // MoreChecks went off alone: the items of Pause must stay, since each aid governs its own
    // items.
    EXPECT_TRUE(inOptions(kit().Pause1));
}

TEST_F(SolvingKitTest, TheClueBarStandsAboveTheStripAndNamesTheCurrentClue)
{
    solveGrid();
    QWidget* strip = win().AcrosticPanel;
    QWidget* tools = win().ToolPanel;
    // All four places are taken before the bar is shown. They serve twice: to show what moved
    // while it is on, and to prove that switching it off puts everything back to the pixel.
    const QRect stripAt = strip->geometry(), toolsAt = tools->geometry(), listAt = win().ClueList->geometry(),
                bylineAt = win().BylinePanel->geometry();
    on({Aid::ClueBar});
    QLabel* bar = kit().ClueBar;
    ASSERT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->y(), stripAt.y()) << "the bar takes the strip's place";
    EXPECT_GT(strip->y(), bar->y() + bar->height() - 1) << "and the strip goes under it";
    EXPECT_EQ(tools->geometry().bottom(), toolsAt.bottom()) << "the tool panel still ends where it did";
    EXPECT_LE(win().ClueList->geometry().bottom(), win().BylinePanel->y()) << "the list ends above the foot";
    EXPECT_TRUE(win().BylinePanel->isVisible());
    clickCell(2, 1);
    type("a");
    // The click put the cursor on the middle cell of CAT, so the bar shows the one letter typed
    // with a blank on either side. It follows the typing, not only a change of clue.
    EXPECT_EQ(bar->text(), "A   Pet      _ A _");
    clickCell(5, 1);
    EXPECT_EQ(bar->text(), "B   Hound      _ _ _");
    off(Aid::ClueBar);
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(strip->geometry(), stripAt);
    EXPECT_EQ(tools->geometry(), toolsAt);
    EXPECT_EQ(win().ClueList->geometry(), listAt);
    EXPECT_EQ(win().BylinePanel->geometry(), bylineAt);
    // On again and another puzzle solved: the layout is laid afresh and the bar above it once.
    on({Aid::ClueBar});
    solveGrid();
    EXPECT_EQ(bar->y(), stripAt.y());
    // The strip stands one bar height and a gap of 3 below its old top. Were the shift added again
    // for the second puzzle, it would be lower by another bar height and 3.
    EXPECT_EQ(strip->y(), stripAt.y() + bar->height() + 3);
}

TEST_F(SolvingKitTest, TheWholeWordIsLitAndTheCursorJumpsToTheNextEmptyCell)
{
    solveGrid();
    clickCell(2, 1);
    // The cursor is on A of CAT, so C lies behind it and stays white. With WholeWord on, the same
    // click tints it.
    EXPECT_EQ(cell(1, 1), only(kWhite)) << "classic: the run from the cursor only";
    type("at");
    EXPECT_EQ(cursor(), (CellPos{0, 0})) << "classic: the cursor goes at the word's end";

    solveGrid();
    on({Aid::WholeWord, Aid::JumpToEmpty});
    clickCell(2, 1);
    EXPECT_EQ(cell(1, 1), only(ScreenColours::WordTint));
    EXPECT_EQ(cell(2, 1), only(kYellow));
    EXPECT_EQ(cell(5, 1), only(kWhite));
    // A and T fill the cells from (2, 1) to the word's end, but (1, 1) is still empty, so the jump
    // must not happen and the cursor goes as in the classic way.
    type("at");
    EXPECT_EQ(cursor(), (CellPos{0, 0})) << "the word is not full yet: C is missing";
    clickCell(1, 1);
    type("c");
    EXPECT_EQ(cursor(), (CellPos{5, 1})) << "CAT full: on to the first empty cell after it";
    EXPECT_EQ(cell(1, 1), letterOn(kWhite)) << "the word left behind is unlit";
    EXPECT_EQ(cell(5, 1), only(kYellow));
    // Typing over a word that was full already does not jump; the last word wraps to the start.
    clickCell(2, 1);
    type("x");
    EXPECT_EQ(cursor(), (CellPos{3, 1}));
    // Every white cell outside CAT and the last one, (10, 8), is filled straight in the puzzle.
    // With (1, 1) emptied after it, just two empty cells are left: the one about to be typed in
    // and the one the jump must wrap round to.
    for (int r = 1; r <= puzzle.rowCount; ++r)
        for (int c = 1; c <= puzzle.columnCount; ++c)
            if (puzzle.sol(c, r) != kBlackCell && !(r == 1 && c <= 3) && !(r == 8 && c == 10))
                puzzle.setEntry(c, r, 'Q');
    puzzle.setEntry(1, 1, 0);
    clickCell(10, 8);
    type("x");
    EXPECT_EQ(cursor(), (CellPos{1, 1}));
}

TEST_F(SolvingKitTest, RevealCheckAndClearWrongLettersOverTheWholePuzzle)
{
    solveGrid();
    on({Aid::MoreChecks});
    clickCell(1, 1);
    type("xa");  // X wrong, A right
    clickCell(5, 1);
    type("q");   // Q wrong
    // The grid now holds X and A in CAT and Q in DOG's first cell, so one check of the whole
    // puzzle must mark two words and pass over the right letter between.
    kit().CheckPuzzle1->trigger();
    EXPECT_TRUE(cellHas(1, 1, kRed));
    EXPECT_FALSE(cellHas(2, 1, kRed));
    EXPECT_TRUE(cellHas(5, 1, kRed));
    // A letter typed over a checked one loses its mark.
    clickCell(5, 1);
    type("z");
    EXPECT_FALSE(cellHas(5, 1, kRed));

    clickCell(3, 1);
    kit().RevealLetter1->trigger();
    EXPECT_EQ(puzzle.entry(3, 1), 'T');
    EXPECT_TRUE(wasRevealed(puzzleFile, {3, 1}));
    EXPECT_TRUE(cellHas(3, 1, kRed)) << "the revealed letter's corner";

    // Wrong by now are X at (1, 1) and the Z typed over Q at (5, 1). The Z carries no mark, so
    // clearing has to go by the solution and not by the marks a check left.
    kit().ClearWrong1->trigger();
    EXPECT_EQ(puzzle.entry(1, 1), 0);
    EXPECT_EQ(puzzle.entry(5, 1), 0);
    EXPECT_EQ(puzzle.entry(2, 1), 'A') << "right letters stay";
    EXPECT_EQ(win().ClueList->item(0)->text(), "Pet     __ A T ");

    // Reveal Puzzle asks first.
    seam->answers.push_back(ModalResult::No);
    kit().RevealPuzzle1->trigger();
    EXPECT_EQ(puzzle.entry(1, 1), 0);
    EXPECT_EQ(seam->messageTexts().value(0), "Reveal every letter of the puzzle?");
    seam->answers.push_back(ModalResult::Yes);
    kit().RevealPuzzle1->trigger();
    EXPECT_EQ(scoreGrid(puzzle), Verdict::Solved);
    EXPECT_EQ(win().ClueList->item(2)->text(), "Bird     E M U ");
}

TEST_F(SolvingKitTest, AutocheckMarksAWrongLetterAsItIsTyped)
{
    // The same typing runs with the aid off and then on, so the first pass proves that the mark
    // comes from the aid and not from typing a wrong letter.
    for (bool autocheck : {false, true}) {
        SCOPED_TRACE(autocheck);
        solveGrid();
        setAidOn(Aid::Autocheck, autocheck);
        clickCell(1, 1);
        type("xa");
        EXPECT_EQ(cellHas(1, 1, kRed), autocheck);
        EXPECT_FALSE(cellHas(2, 1, kRed));
        clickCell(1, 1);
        type("c");
        EXPECT_FALSE(cellHas(1, 1, kRed)) << "put right, the mark goes";
        if (autocheck) {
            // Typing C moved the cursor on to (2, 1), so this X goes over the right A there and
            // gives a fresh mark for the switch-off to remove.
            type("x");
            ASSERT_TRUE(cellHas(2, 1, kRed));
            off(Aid::Autocheck);
            EXPECT_FALSE(cellHas(2, 1, kRed)) << "switched off, its marks go";
        }
        resetAids();
    }
}

TEST_F(SolvingKitTest, MarksAndPencilAreKeptBesideTheTimesAcrossARestart)
{
    solveGrid();
    // Copied now, because the later solveGrid() opens another puzzle and this one has to be found
    // again by its own path.
    const QString first = path;
    const QByteArray fileBefore = [&] {
        QFile f(first);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    on({Aid::MoreChecks, Aid::KeepMarks, Aid::Pencil, Aid::Checks});
    clickCell(1, 1);
    // Each letter moves the cursor one cell on: X goes in (1, 1), the pencilled A in (2, 1), and
    // the plus key then acts on (3, 1). The order of these lines decides which cell gets which
    // mark.
    type("x");                     // wrong, checked below
    kit().Pencil1->trigger();      // pencil on
    type("a");                     // (2, 1) in pencil
    kit().Pencil1->trigger();      // pencil off
    EXPECT_TRUE(cellHas(2, 1, ScreenColours::Pencil));
    EXPECT_FALSE(cellHas(2, 1, kNavy));
    type("+");                     // (3, 1) revealed by the key
    clickCell(1, 1);
    win().Aids->CheckLetter1->trigger();
    clickCell(5, 1);
    kit().RevealLetter1->trigger();
    // Another puzzle, then the first again, as a restart would read it.
    solveGrid();
    EXPECT_FALSE(cellHas(2, 1, ScreenColours::Pencil));
    const QString times = timesFilePath(settingsPath());
    // The sets are compared whole, so a cell stored in the wrong section fails as well: the
    // revealed cells may not turn up among the checked ones, nor the penned X among the pencilled.
    EXPECT_EQ(storedCells(times, PencilSection, first), QSet<int>{makeCellRef(2, 1)});
    EXPECT_EQ(storedCells(times, CheckedSection, first), QSet<int>{makeCellRef(1, 1)});
    EXPECT_EQ(storedCells(times, RevealedSection, first), (QSet<int>{makeCellRef(3, 1), makeCellRef(5, 1)}));
    // What is held in memory is emptied, so the marks seen after reopening can have come only from
    // the times file. Without this the test would pass even if nothing were read back.
    resetKitState();
    revealedCells.clear();
    // The path is queued for the file question that Solve1 asks, so it must be in place before the
    // trigger.
    seam->files.push_back(first);
    win().Solve1->trigger();
    ASSERT_EQ(puzzleFile, first);
    EXPECT_TRUE(cellHas(2, 1, ScreenColours::Pencil)) << "still pencil";
    EXPECT_TRUE(cellHas(1, 1, kRed)) << "still checked";
    EXPECT_TRUE(wasRevealed(first, {5, 1}));
    EXPECT_TRUE(cellHas(5, 1, kRed)) << "still revealed";
    // The puzzle file keeps its layout: only its letters changed.
    QFile f(first);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.size(), fileBefore.size());
    // Without the aids nothing is read back or written.
    resetAids();
    resetKitState();
    win().Aids->AidsChanged();
    seam->files.push_back(first);
    win().Solve1->trigger();
    // The times file was given marks for this puzzle earlier, so empty sets here show that they
    // are not loaded while the aids are off.
    EXPECT_TRUE(pencilCells.isEmpty());
    EXPECT_TRUE(checkedCells.isEmpty());
}

TEST_F(SolvingKitTest, PauseHidesThePuzzleStopsTheTimerAndAnyKeyOrClickGoesOn)
{
    qint64 now = 0;
    // The clock reads the local variable by reference, so adding 60'000 to it passes a minute at
    // once and the test never waits.
    installSolvingClock([&] { return now; });
    on({Aid::SolvingTimer, Aid::Pause});
    solveGrid();
    win().Aids->SolvingTimerUpdate();
    ASSERT_TRUE(win().Aids->timer().running());
    const auto covers = [&] { return win().findChildren<QLabel*>("PauseCover"); };
    // A cover counts only if it is visible, has the same parent as the widget and spans all of it.
    // Sharing the parent matters: geometry() is relative to it, so the two rectangles could not be
    // compared otherwise.
    const auto covered = [&](QWidget* w) {
        for (QLabel* c : covers())
            if (c->isVisible() && c->parentWidget() == w->parentWidget() && c->geometry().contains(w->geometry()))
                return true;
        return false;
    };
    for (int how = 0; how < 2; ++how) {
        SCOPED_TRACE(how == 0 ? "a key" : "a click");
        kit().Pause1->trigger();
        EXPECT_TRUE(solvingPaused);
        EXPECT_TRUE(covered(win().GridImage));
        EXPECT_TRUE(covered(win().ClueList));
        EXPECT_TRUE(covered(win().AcrosticPanel));
        EXPECT_FALSE(win().Aids->timer().running());
        now += 60'000;
        win().Aids->SolvingTimerUpdate();
        // In the second pass the clock stands at 120'000 and the caption must still read 0:00, so
        // neither pause may leak its minute into the time.
        EXPECT_EQ(win().Aids->TimerPanel->caption(), "0:00") << "the minute paused does not count";
        if (how == 0)
            type("q");
        else
            QTest::mouseClick(covers().value(0), Qt::LeftButton);
        EXPECT_FALSE(solvingPaused);
        // Either way of removing a cover is accepted, deleting it or hiding it, which is why the
        // list is looked up afresh on each call.
        EXPECT_TRUE(covers().isEmpty() || !covers().value(0)->isVisible());
        EXPECT_TRUE(win().Aids->timer().running());
    }
    EXPECT_EQ(puzzle.entry(1, 1), 0) << "the key that resumed typed nothing";
    kit().HideTimer1->trigger();
    win().Aids->SolvingTimerUpdate();
    EXPECT_FALSE(win().Aids->TimerPanel->isVisible());
    EXPECT_TRUE(win().Aids->timer().running()) << "hidden, it still runs";
    kit().HideTimer1->trigger();
    EXPECT_TRUE(win().Aids->TimerPanel->isVisible());
}

TEST_F(SolvingKitTest, CompletedCluesAreGreyedInTheListAndOnTheStrip)
{
    for (bool grey : {false, true}) {
        SCOPED_TRACE(grey);
        solveGrid();
        setAidOn(Aid::UndoRedo, true);
        if (grey)
            on({Aid::GreyCompleted});
        clickCell(1, 1);
        // None of X, Y and Z is right for CAT. Completed means that every cell of the clue is
        // filled, not that the answer is correct, so the third letter alone turns it grey.
        type("xy");
        EXPECT_FALSE(win().ClueList->item(0)->data(Qt::ForegroundRole).isValid());
        type("z");
        // An item with no foreground set returns an invalid QVariant, so isValid() tells whether
        // the list has greyed the clue, whatever the shade.
        EXPECT_EQ(win().ClueList->item(0)->data(Qt::ForegroundRole).isValid(), grey);
        EXPECT_EQ(stripCell(1).contains(ScreenColours::Completed.rgb()), grey);
        EXPECT_FALSE(stripCell(2).contains(ScreenColours::Completed.rgb()));
        // Taken back by Undo, or erased: the clue is open again.
        win().Aids->Undo1->trigger();
        EXPECT_FALSE(win().ClueList->item(0)->data(Qt::ForegroundRole).isValid());
        EXPECT_FALSE(stripCell(1).contains(ScreenColours::Completed.rgb()));
        win().Aids->Redo1->trigger();
        EXPECT_EQ(win().ClueList->item(0)->data(Qt::ForegroundRole).isValid(), grey);
        clickCell(3, 1);
        type(" ");
        EXPECT_FALSE(win().ClueList->item(0)->data(Qt::ForegroundRole).isValid());
        EXPECT_FALSE(stripCell(1).contains(ScreenColours::Completed.rgb()));
        resetAids();
    }
}

TEST_F(SolvingKitTest, PencilLettersAreGreyAndScoreCountsThem)
{
    solveGrid();
    on({Aid::Pencil});
    kit().Pencil1->trigger();
    ASSERT_TRUE(kit().pencilOn());
    // All cells but (1, 1) get their right letters directly, so the verdict below hangs on the one
    // pencilled C: if the score skipped pencil, the puzzle would not be solved.
    for (int r = 1; r <= puzzle.rowCount; ++r)
        for (int c = 1; c <= puzzle.columnCount; ++c)
            if (puzzle.sol(c, r) != kBlackCell && !(c == 1 && r == 1))
                puzzle.setEntry(c, r, puzzle.sol(c, r));
    clickCell(1, 1);
    type("c");
    EXPECT_TRUE(cellHas(1, 1, ScreenColours::Pencil));
    EXPECT_TRUE(pencilCells.contains(makeCellRef(1, 1)));
    EXPECT_EQ(scoreGrid(puzzle), Verdict::Solved) << "a pencilled letter is a letter";
    // Typed again in pen, the same letter, it is ink.
    kit().Pencil1->trigger();
    clickCell(1, 1);
    // The entry is C before and after, so only the pencil mark can change. Typing must not stop
    // early because the letter is the same.
    type("c");
    EXPECT_TRUE(cellHas(1, 1, kNavy));
    EXPECT_FALSE(pencilCells.contains(makeCellRef(1, 1)));
}

TEST_F(SolvingKitTest, DeleteErasesInPlaceAndBackspaceCrossesABlackCell)
{
    struct Case {
        bool aids, erases;
        CellPos afterDelete;   // the cursor after Delete on (2, 1)
        std::uint8_t left21;   // what (2, 1) holds then
        CellPos afterBack;     // the cursor after Backspace at DOG's first cell
        std::uint8_t left31;   // what (3, 1) holds then
    };
    // The first row is the classic way: Delete and Backspace change nothing here. The second
    // erases A in place and crosses the black cell (4, 1) to T, which stays. The third differs
    // from it only in erasing T on arrival.
    for (const Case& k : {Case{false, false, {2, 1}, 'A', {5, 1}, 'T'}, Case{true, false, {2, 1}, 0, {3, 1}, 'T'},
                          Case{true, true, {2, 1}, 0, {3, 1}, 0}}) {
        SCOPED_TRACE(k.aids);
        SCOPED_TRACE(k.erases);
        solveGrid();
        setAidOn(Aid::DeleteInPlace, k.aids);
        setAidOn(Aid::BackspacePastBlack, k.aids);
        setAidOn(Aid::BackspaceErases, k.erases);
        clickCell(1, 1);
        type("cat");
        clickCell(2, 1);
        key(Qt::Key_Delete);
        EXPECT_EQ(cursor(), k.afterDelete);
        EXPECT_EQ(puzzle.entry(2, 1), k.left21);
        // DOG's first cell gets a letter so that Backspace has something it could wrongly erase in
        // the cell it leaves.
        puzzle.setEntry(5, 1, 'D');
        clickCell(5, 1);
        key(Qt::Key_Backspace);
        EXPECT_EQ(cursor(), k.afterBack);
        EXPECT_EQ(puzzle.entry(3, 1), k.left31);
        EXPECT_EQ(puzzle.entry(5, 1), 'D') << "the cell Backspace left keeps its letter";
        if (k.aids) {
            EXPECT_EQ(cell(3, 1).contains(kYellow.rgb()), true) << "the previous word's last cell is lit";
            EXPECT_EQ(cell(5, 1), letterOn(kWhite)) << "the word left is unlit";
        }
        resetAids();
    }
}

TEST_F(SolvingKitTest, TheClueWindowMovesWithKeysNumbersItsLettersAndStandsClearOfTheGrid)
{
    solveGrid();
    // Filled in while the first window is up, then read by the two later ones: the second must be
    // taller than this, and the third must match it exactly.
    int plainHeight = 0;
    QRect classicPlace;
    // The steps are handed over first and run once the next openClue() brings the window up. So
    // each openClue() below belongs to the block above it, and the aids are switched only after
    // that window is done.
    whileClueWindow([&] {
        plainHeight = sw().height();
        classicPlace = sw().geometry();
        QTest::keyClick(&sw(), Qt::Key_Right);
        EXPECT_EQ(sw().cursorX, 33 * cellSize) << "classic: Right does nothing";
    });
    openClue(2);
    on({Aid::ClueWindowKeys, Aid::ClueWindowNumbers, Aid::ClueWindowBeside});
    whileClueWindow([&] {
        QTest::keyClick(&sw(), Qt::Key_Right);
        EXPECT_EQ(sw().cursorX, 0) << "from no cursor, Right starts at the first letter";
        QTest::keyClick(&sw(), Qt::Key_End);
        // EMU has three letters at 0, 1 and 2 cell widths, so End stops on the last letter and not
        // past it.
        EXPECT_EQ(sw().cursorX, 2 * cellSize);
        QTest::keyClick(&sw(), Qt::Key_Left);
        EXPECT_EQ(sw().cursorX, cellSize);
        QTest::keyClick(&sw(), 'm');
        QTest::keyClick(&sw(), Qt::Key_Home);
        EXPECT_EQ(sw().cursorX, 0);
        // Typing E at the first letter moves the cursor to the second, where M stands. That is the
        // letter Delete then takes, with the cursor staying at one cell width.
        QTest::keyClick(&sw(), 'e');
        QTest::keyClick(&sw(), Qt::Key_Delete);
        EXPECT_EQ(puzzle.entry(2, 2), 0) << "Delete erases in place";
        EXPECT_EQ(sw().cursorX, cellSize);
        EXPECT_EQ(puzzle.entry(1, 2), 'E');
        // The numbers row under the letters: 12, 13, 14 for EMU, drawn in black.
        EXPECT_GT(sw().height(), plainHeight);
        const QImage& img = sw().SolveInputBox->image();
        bool ink = false;
        // Only the first letter's column is searched, starting one pixel below the letter row and
        // one pixel in from the left, so that border lines there are not taken for a number.
        for (int y = cellSize + 1; y < img.height(); ++y)
            for (int x = 1; x < cellSize; ++x)
                ink = ink || img.pixel(x, y) == kBlack.rgb();
        EXPECT_TRUE(ink);
        // Clear of the grid: below the strip, over the tool panel.
        const QRect gridOnScreen(win().GridImage->mapToGlobal(QPoint(0, 0)), win().GridImage->size());
        EXPECT_FALSE(sw().frameGeometry().intersects(gridOnScreen));
    });
    openClue(2);
    resetAids();
    win().Aids->AidsChanged();
    whileClueWindow([&] {
        EXPECT_EQ(sw().height(), plainHeight);
        EXPECT_EQ(sw().geometry(), classicPlace) << "back in its classic place";
    });
    openClue(0);
}

} // namespace
