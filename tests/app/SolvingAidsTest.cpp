/*
 * Tests the solving aids against the painted grid, the strip, the clue list, the clue answer
 * window, the menu and the settings file. A typical test loads a small puzzle with solveGrid(),
 * turns aids on, sends clicks and keys, and compares texts, cell colours or puzzle entries;
 * several also run with the aid off to pin down the unaided behaviour. Dialogs are worked from
 * callbacks queued before the action that opens them. Timed tests replace the clock with a local
 * variable and call SolvingTimerUpdate() themselves, so they wait for no real time.
 */
#include "AidsFixture.h"
#include "SpecialFiles.h"
#include "../clues/InstantPauses.h"
#include "puzzle/AidSwitches.h"
#include "puzzle/Checks.h"
#include "aids/AidsController.h"
#include "aids/SolvingAidsDialog.h"
#include "aids/SolvingTimer.h"
#include "clues/OkSolved.h"
#include "grid/GridDisplay.h"
#include "grid/SolveWindow.h"
#include "platform/IniFile.h"
#include "platform/Panel.h"
#include "platform/SystemMetrics.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QPaintEvent>
#include <QPushButton>

namespace {

// Compared exactly with painted pixels, so a shade changed in the drawing has to be changed here
// too.
const QColor kTint(204, 229, 255), kRed(255, 0, 0);

// Cells are given as (column, row), counted from 1. In row 1 CAT stands in columns 1 to 3, column
// 4 is black and DOG stands in columns 5 to 7; EMU begins row 2. Clues 1, 2 and 3 ask for these
// words in this order.
class SolvingAidsTest : public AidsTest {
protected:
    // j counts from 0 while clues count from 1: line(2) is clue 3.
    QString line(int j) { return win().ClueList->item(j)->text(); }
    // k counts from 1. The click lands 5 pixels into the cell and halfway down: with 40-pixel
    // cells the third one is hit at x = 2 * 40 + 5 = 85.
    void clickAnswer(int k) { QTest::mouseClick(sw().SolveInputBox, Qt::LeftButton, {}, QPoint((k - 1) * cellSize + 5, cellSize / 2)); }
    void typeInWindow(const QString& keys)
    {
        for (QChar c : keys)
            QTest::keyClick(&sw(), c.toLatin1());
    }
    bool cellHas(int c, int r, const QColor& colour) { return cell(c, r).contains(colour.rgb()); }
    // Pixels of the colour in the top-left quarter of a grid cell, where its number stands.
    bool cornerHas(PaintBox* box, int left, int top, const QColor& colour)
    {
        // Starts one pixel inside the outline, whose black would otherwise pass for a label. For a
        // 40-pixel cell the area is 19 wide and 13 high.
        return colours(box, QRect(left + 1, top + 1, cellSize / 2 - 1, cellSize / 3)).contains(colour.rgb());
    }
    bool inOptions(QAction* a) { return win().Options1->actions().contains(a); }
};

// Clicks boxes while the dialog is open to see the window follow, then checks what reached the
// settings file and what a reload makes of it.
TEST_F(SolvingAidsTest, TheDialogListsEveryAidStoresAChangeAndShowsItAtOnce)
{
    solveGrid();
    ASSERT_FALSE(line(0).startsWith("A. "));
    ASSERT_FALSE(inOptions(win().Aids->Undo1));
    seam->forms.push_back([&](Form& f) {
        auto& d = static_cast<TSolvingAids&>(f);
        EXPECT_EQ(f.windowTitle(), "Solving and Editing Aids");
        // Runs over the aids by number, so box i has to belong to Aid(i). An aid added before
        // Count is covered without a change here.
        for (int i = 0; i < int(Aid::Count); ++i) {
            const AidInfo& info = aidInfo(Aid(i));
            EXPECT_EQ(d.AidBoxes[size_t(i)]->text(), info.caption);
            EXPECT_FALSE(d.AidBoxes[size_t(i)]->isChecked()) << info.key;
            EXPECT_TRUE(d.findChildren<QLabel*>().end()
                        != std::find_if(d.findChildren<QLabel*>().begin(), d.findChildren<QLabel*>().end(),
                                        [&](QLabel* l) { return l->text() == info.what; }))
                << info.key;
        }
        d.box(Aid::ClueLetters)->click();
        EXPECT_EQ(line(0), "A. Pet     __ __ __ ") << "the clue list shows the letters at once";
        d.box(Aid::UndoRedo)->click();
        EXPECT_TRUE(inOptions(win().Aids->Undo1));
        EXPECT_TRUE(inOptions(win().Aids->Redo1));
        EXPECT_FALSE(inOptions(win().Aids->CheckWord1));
        // Switched on and off again, so that one aid ends up stored as 1 and another as 0.
        d.box(Aid::UndoRedo)->click();
        d.CloseBtn->click();
    });
    win().Aids->SolvingAids1->trigger();
    EXPECT_TRUE(aidOn(Aid::ClueLetters));
    EXPECT_FALSE(aidOn(Aid::UndoRedo));
    EXPECT_FALSE(inOptions(win().Aids->Undo1));
    IniFile ini(settingsPath());
    // The default of -1 tells a stored 0 from an entry that was never written.
    EXPECT_EQ(ini.readInteger(AidsSection, "ClueLetters", -1), 1);
    EXPECT_EQ(ini.readInteger(AidsSection, "UndoRedo", -1), 0);
    // Read back as the next start-up does: what was not stored takes its default,
    // and Checks was turned on in an earlier run.
    ini.writeInteger(AidsSection, "Checks", 1);
    // The switches go back to their defaults first; otherwise values still in memory could pass
    // for what loadAids() has read.
    resetAids();
    loadAids(ini);
    EXPECT_TRUE(aidOn(Aid::ClueLetters));
    EXPECT_FALSE(aidOn(Aid::UndoRedo));
    EXPECT_TRUE(aidOn(Aid::Checks));
    EXPECT_FALSE(aidOn(Aid::LargeLetters));
}

TEST_F(SolvingAidsTest, AllOnAndAllOffSwitchEveryAidAndStoreEach)
{
    solveGrid();
    IniFile ini(settingsPath());
    // True only if the entry of each aid holds the value. A missing entry reads as -1 and so
    // matches neither 0 nor 1.
    const auto stored = [&](int value) {
        for (int i = 0; i < int(Aid::Count); ++i)
            if (ini.readInteger(AidsSection, aidInfo(Aid(i)).key, -1) != value)
                return false;
        return true;
    };
    seam->forms.push_back([&](Form& f) {
        auto& d = static_cast<TSolvingAids&>(f);
        d.AllOnBtn->click();
        for (int i = 0; i < int(Aid::Count); ++i) {
            EXPECT_TRUE(aidOn(Aid(i))) << aidInfo(Aid(i)).key;
            EXPECT_TRUE(d.AidBoxes[size_t(i)]->isChecked()) << aidInfo(Aid(i)).key;
        }
        EXPECT_TRUE(stored(1));
        EXPECT_EQ(line(0), "A. Pet     __ __ __ ") << "shown at once";
        EXPECT_TRUE(inOptions(win().Aids->Undo1));
        d.AllOffBtn->click();
        for (int i = 0; i < int(Aid::Count); ++i)
            EXPECT_FALSE(d.AidBoxes[size_t(i)]->isChecked()) << aidInfo(Aid(i)).key;
        EXPECT_TRUE(stored(0));
        d.CloseBtn->click();
    });
    win().Aids->SolvingAids1->trigger();
    // The boxes were checked inside the dialog; this looks at the switches in force after it has
    // closed.
    for (int i = 0; i < int(Aid::Count); ++i)
        EXPECT_FALSE(aidOn(Aid(i))) << aidInfo(Aid(i)).key;
    EXPECT_EQ(line(0), "Pet     __ __ __ ");
    EXPECT_FALSE(inOptions(win().Aids->Undo1));
}

TEST_F(SolvingAidsTest, AnAidThatCannotBeStoredStaysAsItWas)
{
    solveGrid();
    // A folder where the settings file should be: it cannot be written, even by root.
    ASSERT_TRUE(QFile::remove(settingsPath()));
    ASSERT_TRUE(QDir().mkdir(settingsPath()));
    // Drops what the seam has recorded so far, so that the message list below holds this failure
    // alone. The callback is queued only afterwards.
    seam->clear();
    seam->forms.push_back([&](Form& f) {
        auto& d = static_cast<TSolvingAids&>(f);
        d.box(Aid::ClueLetters)->click();
        // The click toggles the box, and the failed write makes the dialog set it back, so box,
        // switch and clue list agree.
        EXPECT_FALSE(d.box(Aid::ClueLetters)->isChecked()) << "the box shows what is in force";
        d.CloseBtn->click();
    });
    win().Aids->SolvingAids1->trigger();
    EXPECT_EQ(seam->messageTexts(), QStringList{"Unable to write to " + settingsPath()});
    EXPECT_FALSE(aidOn(Aid::ClueLetters));
    EXPECT_EQ(line(0), "Pet     __ __ __ ");
}

TEST_F(SolvingAidsTest, ATimesFileThatTakesNoWriteIsSaidOnceAndNeverStopsTheWindowClosing)
{
    qint64 now = 0;
    // The clock reads now by reference, so time passes by assigning to it.
    installSolvingClock([&] { return now; });
    const QString times = timesFilePath(settingsPath());
    struct Case {
        const char* what;
        std::function<bool(const QString&)> make;
    } cases[] = {
        {"FIFO", makeFifo},
        {"folder", [](const QString& p) { return QDir().mkdir(p); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        on({Aid::SolvingTimer});
        solveGrid();
        ASSERT_TRUE(c.make(times));
        seam->clear();
        QApplication::setActiveWindow(&win());
        // The first update with the window active starts the timer, which gives the pauses below a
        // time to store.
        win().Aids->SolvingTimerUpdate();
        // Five seconds of solving; then the window stops being active, which makes the timer store
        // its time and meet the obstacle, and becomes active again.
        const auto pauseAndGoOn = [&] {
            now += 5'000;
            QApplication::setActiveWindow(nullptr);
            win().Aids->SolvingTimerUpdate();
            QApplication::setActiveWindow(&win());
            win().Aids->SolvingTimerUpdate();
        };
        pauseAndGoOn();
        EXPECT_EQ(win().ExtraPanel->caption(), "Unable to write to " + times + ": the solving times are not kept.");
        // Empties the panel, so that a second report would show in it.
        win().ApplicationHint("");
        pauseAndGoOn();
        EXPECT_EQ(win().ExtraPanel->caption(), "") << "said once";
        EXPECT_TRUE(win().close());
        EXPECT_FALSE(win().isVisible());
        EXPECT_TRUE(seam->messages.empty());
        // One of these two calls removes the obstacle: remove() takes the FIFO and rmdir() the
        // folder, while the other call fails without harm.
        QFile::remove(times);
        QDir().rmdir(times);
        // The next case expects the report again, and it is given once per run, so the program is
        // started afresh.
        windows.reset();
        resetSharedState();
        start();
        win().show();
    }
}

TEST_F(SolvingAidsTest, ClueLettersInTheListTheGridCornersAndTheStrip)
{
    solveGrid();
    const int stripX = stripLeft;  // clue A's strip cell
    // Lambdas, because the same corners are looked at again after each change.
    const auto gridCorner = [&] { return cornerHas(win().GridImage, gridLeft, gridTop, kBlack); };
    const auto stripCorner = [&] { return cornerHas(win().AcrosticInputBox, stripX, 0, kBlack); };
    EXPECT_FALSE(gridCorner());
    EXPECT_FALSE(stripCorner());
    on({Aid::ClueLetters});
    EXPECT_EQ(line(0), "A. Pet     __ __ __ ");
    EXPECT_EQ(line(2), "C. Bird     __ __ __ ");
    EXPECT_TRUE(gridCorner());
    EXPECT_TRUE(stripCorner());
    // A typed letter keeps its cell's labels.
    clickCell(1, 1);
    type("c");
    // Typing repaints the cell, so its labels have to be drawn again along with the letter.
    EXPECT_TRUE(gridCorner());
    EXPECT_TRUE(cellHas(1, 1, kNavy));
}

TEST_F(SolvingAidsTest, TheActiveCluesCellsAreTintedAndItsLineSelected)
{
    solveGrid();
    clickCell(5, 1);
    EXPECT_EQ(win().ClueList->currentRow(), -1) << "classic: a grid click selects no line";
    EXPECT_EQ(cell(1, 1), only(kWhite));

    on({Aid::ActiveClueTint});
    // The cursor's run goes from the clicked cell to the end of the word: A and T are yellow,
    // while C, behind the cursor, gets the tint.
    clickCell(2, 1);  // the A of CAT, clue 1
    EXPECT_EQ(win().ClueList->currentRow(), 0);
    EXPECT_EQ(cell(1, 1), only(kTint)) << "the clue's cell before the cursor";
    EXPECT_EQ(cell(2, 1), only(kYellow)) << "the cursor's run stays yellow";
    EXPECT_EQ(cell(5, 1), only(kWhite));
    clickCell(6, 1);  // clue 2: clue 1's cells go back to white
    EXPECT_EQ(win().ClueList->currentRow(), 1);
    EXPECT_EQ(cell(1, 1), only(kWhite));
    EXPECT_EQ(cell(5, 1), only(kTint));
    // Typing on in the word keeps the tint under the typed letter.
    type("o");
    // After the O the cursor stands on column 7, so column 6 has left the yellow run and shows the
    // tint.
    EXPECT_EQ(cell(6, 1), letterOn(kTint));
}

// The same steps run with the aid off and on. Off, the list and the strip wait for a later
// refresh; on, they change with the keys.
TEST_F(SolvingAidsTest, TheClueListAndTheStripFollowEveryTypedLetter)
{
    for (bool live : {false, true}) {
        SCOPED_TRACE(live ? "live" : "classic");
        solveGrid();
        if (live)
            on({Aid::LiveViews});
        clickCell(1, 1);
        type("cx");
        EXPECT_EQ(line(0), live ? "Pet     C X __ " : "Pet     __ __ __ ");
        // The strip shows the first letters of the answers, so the C of clue 1 lands in its first
        // cell.
        EXPECT_EQ(stripCell(1), live ? letterOn(kWhite) : only(kWhite));
        // Typed in the clue answer window: the list and the grid follow while it is up.
        whileClueWindow([&] {
            // This runs only when ClueListClick() below opens the window for clue 3. The E typed
            // there belongs to grid cell (1, 2).
            clickAnswer(1);
            typeInWindow("e");
            EXPECT_EQ(line(2), live ? "Bird     E __ __ " : "Bird     __ __ __ ");
            EXPECT_EQ(cell(1, 2), live ? letterOn(kWhite) : only(kWhite));
        });
        win().ClueList->setCurrentRow(2);
        // setCurrentRow() only selects the line; the click handler is called by hand to open the
        // window.
        win().ClueListClick();
        EXPECT_EQ(line(2), "Bird     E __ __ ") << "the window's own refresh, as ever";
        // Keeps the switches of one pass out of the next.
        resetAids();
    }
}

TEST_F(SolvingAidsTest, ArrowsMoveTheCursorOverLetterCells)
{
    solveGrid();
    clickCell(3, 1);
    key(Qt::Key_Right);
    EXPECT_EQ(std::pair(int(cursorCol), int(cursorRow)), std::pair(3, 1)) << "classic: arrows do nothing";

    on({Aid::NavigationKeys});
    struct Step {
        Qt::Key key;
        int col, row;
    };
    // From (3, 1): over the black cell to DOG, down, left over the black cell, up.
    for (const Step& s : {Step{Qt::Key_Right, 5, 1}, Step{Qt::Key_Down, 5, 2}, Step{Qt::Key_Left, 3, 2},
                          Step{Qt::Key_Up, 3, 1}, Step{Qt::Key_Up, 3, 1}}) {
        // The steps end with a second Up on purpose: above row 1 there is nowhere to go, so the
        // cursor stays at (3, 1).
        key(s.key);
        EXPECT_EQ(std::pair(int(cursorCol), int(cursorRow)), std::pair(s.col, s.row)) << s.key;
    }
    EXPECT_EQ(cell(3, 1), only(kYellow));
    EXPECT_EQ(cell(5, 2), only(kWhite)) << "the run left behind is white again";
    // Typing T at the end of CAT drops the cursor; Right goes on from where it was.
    type("t");
    // Column 0 means that the grid has no cursor. Right then has to start from the remembered (3,
    // 1), pass the black cell and land on (5, 1).
    ASSERT_EQ(cursorCol, 0);
    key(Qt::Key_Right);
    EXPECT_EQ(std::pair(int(cursorCol), int(cursorRow)), std::pair(5, 1));
}

// Tab and Shift+Tab change the clue inside one showing of the window, so a single callback
// collects all the captions.
TEST_F(SolvingAidsTest, TabOpensTheNextClueEnterClosesAFullAnswer)
{
    solveGrid();
    on({Aid::NavigationKeys});
    clickCell(2, 1);  // clue 1
    QStringList captions;
    whileClueWindow([&] {
        captions << sw().windowTitle();
        EXPECT_EQ(sw().cursorX, 0) << "opened by Tab, the window starts on its first empty cell";
        typeInWindow("d");
        QTest::keyClick(&sw(), Qt::Key_Return);
        EXPECT_TRUE(sw().isVisible()) << "Enter with empty cells keeps the window";
        // The D moved the cursor to the second cell, and Enter moves it on to the third, leaving
        // the O empty.
        EXPECT_EQ(sw().cursorX, 2 * cellSize) << "and moves on as ever";
        typeInWindow("g");
        QTest::keyClick(&sw(), Qt::Key_Tab);
        captions << sw().windowTitle();
        // From clue C the first Shift+Tab goes back to B and the second to A.
        QTest::keyClick(&sw(), Qt::Key_Tab, Qt::ShiftModifier);
        QTest::keyClick(&sw(), Qt::Key_Tab, Qt::ShiftModifier);
        captions << sw().windowTitle();
        typeInWindow("emu");
        QTest::keyClick(&sw(), Qt::Key_Return);
        EXPECT_EQ(sw().modalResult(), ModalResult::Ok) << "Enter with every cell filled closes";
    });
    key(Qt::Key_Tab);
    // A callback leaves the queue when its window opens, so an empty queue shows that one did.
    EXPECT_TRUE(seam->forms.empty()) << "Tab opened no clue answer window";
    EXPECT_EQ(captions, QStringList({"Acrostic Clue B", "Acrostic Clue C", "Acrostic Clue A"}));
    // The clues visited keep what was typed, and their lines show it.
    EXPECT_EQ(puzzle.entry(5, 1), 'D');
    EXPECT_EQ(puzzle.entry(7, 1), 'G');
    EXPECT_EQ(line(1), "Hound     D __ G ");
    EXPECT_EQ(puzzle.entry(3, 2), 0) << "clue C was only passed through";
    EXPECT_EQ(line(0), "Pet     E M U ");
    // A window opened by a click starts with no cursor, as ever.
    whileClueWindow([&] { EXPECT_EQ(sw().cursorX, 33 * cellSize); });
    win().ClueList->setCurrentRow(1);
    win().ClueListClick();
    // Tab onto clue B, whose first letter is in: the cursor waits on its second cell.
    whileClueWindow([&] { EXPECT_EQ(sw().cursorX, cellSize); });
    clickCell(1, 2);
    // Clue C is active after the click, so Shift+Tab goes back to B. The main window gets the key
    // if nothing has the focus.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &win(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_TRUE(seam->forms.empty());
}

TEST_F(SolvingAidsTest, TypingPastABlackCellAndBackspaceErasing)
{
    struct Case {
        bool pastBlack, erases;
        std::pair<int, int> afterCat;  // the cursor after C A T
        std::uint8_t afterBackspace;   // what the cell stepped back onto holds
    };
    // Two passes, with both aids off and then both on. Off, the cursor drops after CAT, which
    // reads as (0, 0); on, it goes to the D of DOG.
    for (const Case& k : {Case{false, false, {0, 0}, 'O'}, Case{true, true, {5, 1}, 0}}) {
        SCOPED_TRACE(k.pastBlack);
        solveGrid();
        setAidOn(Aid::TypePastBlack, k.pastBlack);
        setAidOn(Aid::BackspaceErases, k.erases);
        clickCell(1, 1);
        type("cat");
        EXPECT_EQ(std::pair(int(cursorCol), int(cursorRow)), k.afterCat);
        if (k.pastBlack) {
            EXPECT_EQ(cell(6, 1), only(kYellow)) << "the next word is lit";
        }
        clickCell(5, 1);
        type("do");
        // D and O are in and the cursor waits on column 7. Backspace steps back onto the O, which
        // stays in the first case and is erased in the second.
        key(Qt::Key_Backspace);
        EXPECT_EQ(std::pair(int(cursorCol), int(cursorRow)), std::pair(6, 1));
        EXPECT_EQ(puzzle.entry(6, 1), k.afterBackspace);
        EXPECT_EQ(puzzle.entry(5, 1), 'D');
        resetAids();
    }
}

TEST_F(SolvingAidsTest, UndoAndRedoOverGridAndClueWindowTyping)
{
    solveGrid();
    // Taken before any typing, so that the whole record can be compared later and not just its
    // letters.
    const QByteArray loaded = recordBytes(puzzle);
    on({Aid::UndoRedo});
    clickCell(1, 1);
    type("ca");
    whileClueWindow([&] {
        clickAnswer(1);
        typeInWindow("e");
        // Ctrl+Z in the window takes back its letter at once.
        QTest::keyClick(&sw(), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(puzzle.entry(1, 2), 0);
        // The E is taken back and put in again, which leaves it as one step in the history after C
        // and A.
        QTest::keyClick(&sw(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(puzzle.entry(1, 2), 'E');
    });
    win().ClueList->setCurrentRow(2);
    win().ClueListClick();
    clickCell(3, 1);
    type("+");  // a revealed letter is one step too
    // Shows the four cells used here as one string, in the order C, A, T, E, with a dot for an
    // empty cell.
    const auto entries = [] {
        QString out;
        for (CellPos p : {CellPos{1, 1}, CellPos{2, 1}, CellPos{3, 1}, CellPos{1, 2}})
            out += puzzle.entry(p.col, p.row) ? QChar(puzzle.entry(p.col, p.row)) : QChar('.');
        return out;
    };
    EXPECT_EQ(entries(), "CATE");
    QStringList seen;
    // Only four steps were made; the fifth undo finds nothing left and changes nothing.
    for (int i = 0; i < 5; ++i) {
        win().Aids->Undo1->trigger();
        seen << entries();
    }
    EXPECT_EQ(seen, QStringList({"CA.E", "CA..", "C...", "....", "...."}));
    EXPECT_EQ(recordBytes(puzzle), loaded) << "back to the puzzle as loaded";
    EXPECT_EQ(cell(1, 1), only(kYellow)) << "the grid shows it, the cursor on the cell taken back";
    win().Aids->Redo1->trigger();
    win().Aids->Redo1->trigger();
    EXPECT_EQ(entries(), "CA..");
    // A new letter drops what is left to redo.
    clickCell(3, 1);
    // The E and the T were still waiting to be redone. Typing X discards both, so the Redo after
    // it does nothing.
    type("x");
    win().Aids->Redo1->trigger();
    EXPECT_EQ(entries(), "CAX.");
    // Without the aid the menu has no Undo and Ctrl+Z changes nothing.
    setAidOn(Aid::UndoRedo, false);
    // Has the window bring its menu in line with the switch just changed.
    win().Aids->AidsChanged();
    EXPECT_FALSE(inOptions(win().Aids->Undo1));
    QTest::keyClick(&win(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(puzzle.entry(3, 1), 'X');
}

TEST_F(SolvingAidsTest, ChecksCrossWrongLettersAndRevealFillsTheWord)
{
    solveGrid();
    on({Aid::Checks, Aid::UndoRedo, Aid::LiveViews});
    clickCell(1, 1);
    type("cxt");  // the cursor drops after T; the checks use the cell it was on
    win().Aids->CheckLetter1->trigger();
    // Of "cxt" only the X is wrong, as the word is CAT. Check Letter looks at the T alone, Check
    // Word at the three letters.
    EXPECT_FALSE(cellHas(3, 1, kRed)) << "T is right";
    win().Aids->CheckWord1->trigger();
    EXPECT_FALSE(cellHas(1, 1, kRed));
    EXPECT_TRUE(cellHas(2, 1, kRed));
    EXPECT_FALSE(cellHas(3, 1, kRed));
    // Empty cells are not wrong letters.
    clickCell(5, 1);
    type("d");
    win().Aids->CheckWord1->trigger();
    EXPECT_FALSE(cellHas(6, 1, kRed));
    EXPECT_FALSE(cellHas(7, 1, kRed));

    // Fills in the O and the G and keeps the D already typed, which is why the D does not count as
    // revealed.
    win().Aids->RevealWord1->trigger();
    EXPECT_EQ(line(1), "Hound     D O G ");
    EXPECT_EQ(puzzle.entry(7, 1), 'G');
    EXPECT_TRUE(puzzleModified);
    EXPECT_TRUE(wasRevealed(puzzleFile, {6, 1}));
    EXPECT_FALSE(wasRevealed(puzzleFile, {5, 1})) << "D was the solver's own";
    EXPECT_TRUE(cellHas(6, 1, kRed)) << "a revealed letter carries a red corner";
    EXPECT_FALSE(cellHas(5, 1, kRed));
    // This pixel lies on the line between columns 6 and 7, just above the bottom of row 1, and the
    // red corner may not run over it.
    EXPECT_EQ(win().GridImage->image().pixelColor(gridLeft + 6 * cellSize, gridTop + cellSize - 1), kBlack)
        << "inside the cell's outline";
    win().Aids->Undo1->trigger();
    EXPECT_EQ(puzzle.entry(6, 1), 0) << "undo takes the revealed letters back";
    EXPECT_FALSE(cellHas(6, 1, kRed));
    // A revealed letter stays known as revealed for the run.
    win().Aids->Redo1->trigger();
    // The mark is kept apart from the letter, so putting the letter back brings its corner back
    // without a new reveal.
    EXPECT_TRUE(cellHas(6, 1, kRed));
}

TEST_F(SolvingAidsTest, ALetterRevealedWithPlusGetsItsRedCornerAtOnce)
{
    solveGrid();
    on({Aid::Checks});
    clickCell(1, 1);
    // Plus puts in the solution's letter at the cursor, here the C of CAT.
    type("+");
    EXPECT_EQ(puzzle.entry(1, 1), 'C');
    EXPECT_TRUE(cellHas(1, 1, kRed)) << "marked as it is drawn, not at the next full repaint";
    EXPECT_FALSE(cellHas(2, 1, kRed));
}

TEST_F(SolvingAidsTest, UndoAndRedoPutTheCursorOnTheCellTheyChanged)
{
    solveGrid();
    on({Aid::UndoRedo, Aid::Checks});
    const auto at = [] { return std::pair(int(cursorCol), int(cursorRow)); };
    clickCell(1, 1);
    type("ca");
    // Moves the cursor away, so that undo has to bring it back to the changed cell.
    clickCell(1, 2);
    win().Aids->Undo1->trigger();
    EXPECT_EQ(at(), std::pair(2, 1)) << "the A taken back";
    EXPECT_EQ(cell(2, 1), only(kYellow)) << "and its run lit";
    EXPECT_EQ(cell(1, 2), only(kWhite)) << "the old run is not";
    win().Aids->Undo1->trigger();
    EXPECT_EQ(at(), std::pair(1, 1));
    clickCell(6, 1);
    win().Aids->Redo1->trigger();
    EXPECT_EQ(at(), std::pair(1, 1)) << "the C put back";
    // A step of many cells: the first of them in reading order.
    clickCell(7, 1);
    // Started from column 7, the reveal fills columns 5 to 7 as one step. Undoing it puts the
    // cursor on 5, the first of them, and not on 7.
    win().Aids->RevealWord1->trigger();
    clickCell(1, 2);
    win().Aids->Undo1->trigger();
    EXPECT_EQ(at(), std::pair(5, 1));
}

TEST_F(SolvingAidsTest, TheChecksHaveShortcutsListedInTheOptionsMenu)
{
    solveGrid();
    on({Aid::Checks, Aid::UndoRedo});
    QList<QKeySequence> keys;
    for (QAction* a : {win().Aids->CheckLetter1, win().Aids->CheckWord1, win().Aids->RevealWord1}) {
        EXPECT_FALSE(a->shortcut().isEmpty()) << a->objectName().toStdString();
        EXPECT_TRUE(inOptions(a)) << "the menu shows the item with its key";
        keys << a->shortcut();
    }
    // None of them is a key another command answers.
    for (QAction* a : win().findChildren<QAction*>()) {
        if (!a->shortcut().isEmpty()) {
            // Counts how often an action's shortcut occurs among the three keys: 1 for the three
            // checks' own actions and 0 for the others. Two checks sharing a key would count 2 and
            // fail as well.
            EXPECT_EQ(keys.count(a->shortcut()), a == win().Aids->CheckLetter1 || a == win().Aids->CheckWord1
                                                         || a == win().Aids->RevealWord1 ? 1 : 0)
                << a->objectName().toStdString();
        }
    }
    clickCell(1, 1);
    type("x");
    // Typing moved the cursor on, so this click brings it back to the wrong letter.
    clickCell(1, 1);
    QTest::keySequence(&win(), win().Aids->CheckLetter1->shortcut());
    EXPECT_TRUE(cellHas(1, 1, kRed)) << "Check Letter from the keyboard";
    clickCell(5, 1);
    type("dx");
    clickCell(5, 1);
    QTest::keySequence(&win(), win().Aids->CheckWord1->shortcut());
    EXPECT_TRUE(cellHas(6, 1, kRed)) << "Check Word from the keyboard";
    QTest::keySequence(&win(), win().Aids->RevealWord1->shortcut());
    // The cell held a wrong X, so Reveal Word replaces letters as well as filling empty cells.
    EXPECT_EQ(puzzle.entry(6, 1), 'O') << "Reveal Word from the keyboard";
}

// Clear is one step in the history, and the step carries more than letters: the solving time and
// the marks of revealed cells go and come back with it.
TEST_F(SolvingAidsTest, UndoingClearBringsBackTheTimeAndTheRevealedMarks)
{
    qint64 now = 0;
    installSolvingClock([&] { return now; });
    InstantPauses pauses;
    on({Aid::UndoRedo, Aid::Checks, Aid::SolvingTimer});
    PuzzleRecord rec = aidsGrid();
    // Fills in the rows below the first, so that completing row 1 solves the puzzle.
    for (int r = 1; r <= rec.rowCount; ++r)
        for (int c = 1; c <= rec.columnCount; ++c)
            if (rec.sol(c, r) != kBlackCell && r != 1)
                rec.setEntry(c, r, rec.sol(c, r));
    solve(rec);
    clickCell(1, 1);
    type("cat");
    clickCell(5, 1);
    win().Aids->RevealWord1->trigger();  // DOG given
    now = 65'000;
    clickCell(9, 1);
    type("ab");  // solved: the timer stops at 1:05
    // Opens the score dialog, reads its time and presses the given button. The callback runs
    // inside trigger(), so shown is filled before it is returned.
    const auto scoreAnd = [&](QPushButton* TOkSolvedDlg::*button) {
        QString shown;
        seam->forms.push_back([&, button](Form& f) {
            auto& d = static_cast<TOkSolvedDlg&>(f);
            shown = d.TimeLbl->text();
            (d.*button)->click();
        });
        win().ScorePuzzle1->trigger();
        return shown;
    };
    EXPECT_EQ(scoreAnd(&TOkSolvedDlg::ClearBtn), "in 1:05");
    ASSERT_EQ(puzzle.entry(1, 1), 0);
    EXPECT_EQ(storedSolvingTime(timesFilePath(settingsPath()), path), 0) << "cleared: solving starts again";
    EXPECT_FALSE(cellHas(6, 1, kRed));

    win().Aids->Undo1->trigger();
    EXPECT_EQ(puzzle.entry(1, 1), 'C');
    EXPECT_EQ(win().Aids->TimerPanel->caption(), "1:05");
    EXPECT_EQ(storedSolvingTime(timesFilePath(settingsPath()), path), 65'000);
    EXPECT_TRUE(wasRevealed(path, {6, 1}));
    EXPECT_TRUE(cellHas(6, 1, kRed)) << "the given letters carry their corners again";
    // The C was typed and not revealed, so it comes back without a corner.
    EXPECT_FALSE(cellHas(1, 1, kRed));
    EXPECT_EQ(scoreAnd(&TOkSolvedDlg::CancelBtn), "in 1:05");

    // Redo clears again, time and marks with it.
    win().Aids->Redo1->trigger();
    EXPECT_EQ(puzzle.entry(1, 1), 0);
    EXPECT_EQ(win().Aids->TimerPanel->caption(), "0:00");
    EXPECT_EQ(storedSolvingTime(timesFilePath(settingsPath()), path), 0);
    EXPECT_FALSE(wasRevealed(path, {6, 1}));
}

TEST_F(SolvingAidsTest, TheTimerRunsWhileSolvingInTheActiveWindowAndIsKeptPerPuzzle)
{
    qint64 now = 0;
    installSolvingClock([&] { return now; });
    on({Aid::SolvingTimer});
    solveGrid();
    // A copy, because the next solveGrid() sets path to another puzzle's file.
    const QString first = path;
    EXPECT_TRUE(win().Aids->TimerPanel->isVisible());
    EXPECT_EQ(win().Aids->TimerPanel->caption(), "0:00");
    now = 65'000;
    win().Aids->SolvingTimerUpdate();
    EXPECT_EQ(win().Aids->TimerPanel->caption(), "1:05");
    // Another window active: the timer waits.
    QApplication::setActiveWindow(nullptr);
    win().Aids->SolvingTimerUpdate();
    // 135 seconds pass while the window is not active, and none of them may count.
    now = 200'000;
    win().Aids->SolvingTimerUpdate();
    EXPECT_EQ(win().Aids->TimerPanel->caption(), "1:05");
    EXPECT_EQ(storedSolvingTime(timesFilePath(settingsPath()), first), 65'000) << "stored when it paused";
    QApplication::setActiveWindow(&win());
    // Counting goes on from this update, at 200 seconds. Ten seconds later the total is 65 + 10 =
    // 75 seconds, shown as 1:15.
    win().Aids->SolvingTimerUpdate();
    now = 210'000;
    win().Aids->SolvingTimerUpdate();
    EXPECT_EQ(win().Aids->TimerPanel->caption(), "1:15");

    // Another puzzle starts from its own time; the first one keeps its own.
    solveGrid();
    EXPECT_EQ(win().Aids->TimerPanel->caption(), "0:00");
    // Loading another puzzle stores the time of the one left behind.
    EXPECT_EQ(storedSolvingTime(timesFilePath(settingsPath()), first), 75'000);
    now = 215'000;
    // These five seconds belong to the second puzzle; carried over to the first, they would show
    // as 1:20 below.
    win().Aids->SolvingTimerUpdate();
    seam->files.push_back(first);
    win().Solve1->trigger();
    EXPECT_EQ(win().Aids->TimerPanel->caption(), "1:15");

    // Constructing pauses and hides it.
    open(aidsGrid());
    now = 300'000;
    win().Aids->SolvingTimerUpdate();
    EXPECT_FALSE(win().Aids->TimerPanel->isVisible());
    EXPECT_EQ(win().Aids->timer().running(), false);
}

TEST_F(SolvingAidsTest, TheSolvedDialogShowsTheTimeAndTheTimerStops)
{
    qint64 now = 0;
    installSolvingClock([&] { return now; });
    InstantPauses pauses;
    for (bool timer : {false, true}) {
        SCOPED_TRACE(timer);
        setAidOn(Aid::SolvingTimer, timer);
        PuzzleRecord rec = aidsGrid();
        // Fills in everything but the C of CAT, so that a single key solves the puzzle.
        for (int r = 1; r <= rec.rowCount; ++r)
            for (int c = 1; c <= rec.columnCount; ++c)
                if (rec.sol(c, r) != kBlackCell && (c != 1 || r != 1))
                    rec.setEntry(c, r, rec.sol(c, r));
        solve(rec);
        // Only the difference counts: the second pass begins with now at 52,000 and still has to
        // show 0:42.
        now += 42'000;
        clickCell(1, 1);
        type("c");
        QString shown;
        seam->forms.push_back([&](Form& f) {
            auto& d = static_cast<TOkSolvedDlg&>(f);
            // Visibility is asked relative to the dialog, since the callback does not show it. A
            // hidden label is taken as an empty text.
            shown = d.TimeLbl->isVisibleTo(&d) ? d.TimeLbl->text() : QString();
            d.CancelBtn->click();
        });
        win().ScorePuzzle1->trigger();
        EXPECT_EQ(shown, timer ? "in 0:42" : "");
        // Ten more seconds after the solving letter must not be added to the time.
        now += 10'000;
        win().Aids->SolvingTimerUpdate();
        if (timer) {
            EXPECT_EQ(win().Aids->TimerPanel->caption(), "0:42") << "a solved puzzle's time stands";
        }
    }
}

// Cells of 40 pixels, as on a 1280 x 1024 screen (31 strip cells bound them there).
class LargeCellsTest : public SolvingAidsTest {
protected:
    // Calls ProgramTest::SetUp() directly, past the nearer base classes, because the screen
    // metrics have to be set before start().
    void SetUp() override
    {
        ProgramTest::SetUp();
        SystemMetrics m = systemMetrics();
        m.cxFullScreen = m.cxScreen = 1280;
        m.cyFullScreen = 20 + 41 * 23;
        m.cyScreen = 1024;
        setSystemMetrics(m);
        start();
        win().show();
        QApplication::setActiveWindow(&win());
        // Stops here if the cells have another size, as the limits in the tests below are meant
        // for 40 pixels.
        ASSERT_EQ(cellSize, 40);
    }
};

TEST_F(LargeCellsTest, LargerLettersFillAboutHalfTheCell)
{
    // Counts the pixel rows of a cell that hold pure navy, the colour of a typed letter. The break
    // ends a row at its first hit, so each counts once, and starting one pixel in leaves out the
    // outline.
    const auto letterRows = [&](int c, int r) {
        const QImage& img = win().GridImage->image();
        int rows = 0;
        for (int y = gridTop + (r - 1) * cellSize + 1; y < gridTop + r * cellSize; ++y)
            for (int x = gridLeft + (c - 1) * cellSize + 1; x < gridLeft + c * cellSize; ++x)
                if (img.pixelColor(x, y) == kNavy) {
                    ++rows;
                    break;
                }
        return rows;
    };
    solveGrid();
    clickCell(1, 1);
    type("e");
    const int classic = letterRows(1, 1);
    on({Aid::LargeLetters});
    const int large = letterRows(1, 1);
    EXPECT_LT(classic, 11) << "the classic 10 points";
    // 55 percent of 40 is 22, so 19 to 25 rows pass.
    EXPECT_NEAR(large, cellSize * 55 / 100, 3);
    // The strip's letters grow with the grid's.
    EXPECT_EQ(stripCell(1), letterOn(kWhite));
}

TEST_F(LargeCellsTest, TheCheatsGreyLettersLeaveTheCornerLabelsShowing)
{
    solveGrid();
    on({Aid::ClueLetters, Aid::LargeLetters});
    clickCell(5, 1);
    // A snapshot to compare with. The variable during below is a reference to the live picture, so
    // it has to be read before the button is let go.
    const QImage before = win().GridImage->image().copy();
    QTest::mousePress(win().CheatBtn, Qt::LeftButton);
    const QImage& during = win().GridImage->image();
    // Every pixel of an empty cell is as it was or grey: nothing covers the labels.
    int grey = 0, other = 0;
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 7; ++c) {
            if (puzzle.sol(c, r) == kBlackCell)
                continue;
            const QRect cellRect = gridCellRect(c, r);
            for (int y = cellRect.top(); y <= cellRect.bottom(); ++y)
                for (int x = cellRect.left(); x <= cellRect.right(); ++x) {
                    if (during.pixel(x, y) == before.pixel(x, y))
                        continue;
                    // Only changed pixels get here. Any shade but the exact grey, a blended edge
                    // included, counts as other.
                    ++(QColor(during.pixel(x, y)) == kGrey ? grey : other);
                }
        }
    QTest::mouseRelease(win().CheatBtn, Qt::LeftButton);
    // Without this the test would also pass if the button drew nothing.
    EXPECT_GT(grey, 0);
    EXPECT_EQ(other, 0) << "pixels changed to something other than the grey letters";
    EXPECT_EQ(win().GridImage->image(), before) << "let go, the grid is as it was";
}

// The regions each view repaints on the screen.
class PaintRegions : public QObject {
public:
    // Recording starts at once, and paints still pending at that moment would be counted, so the
    // tests let the window settle first.
    explicit PaintRegions(std::initializer_list<QWidget*> widgets)
    {
        for (QWidget* w : widgets) {
            w->installEventFilter(this);
            regions[w] = QRegion();
        }
    }
    // Adds up the regions of the paint events and returns false, so that the widgets still paint
    // as usual.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            regions[static_cast<QWidget*>(o)] += static_cast<QPaintEvent*>(e)->region();
        return false;
    }
    std::map<QWidget*, QRegion> regions;
};

TEST_F(SolvingAidsTest, ALetterTypedWithEveryAidOnRepaintsOnlyWhatChanged)
{
    solveGrid();
    for (int i = 0; i < int(Aid::Count); ++i)
        setAidOn(Aid(i), true);
    win().Aids->AidsChanged();
    // The whole window on the screen, so that nothing it repaints is clipped away.
    win().setGeometry(0, 0, 800, 600);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&win()));
    clickCell(1, 2);  // EMU, clue 3, already tinted
    // Lets the repaints caused by the click finish before recording begins.
    QTest::qWait(30);
    PaintRegions painted({win().GridImage, win().AcrosticInputBox, win().ClueList->viewport()});
    type("e");
    QTest::qWait(30);
    // The typed cell and the one the cursor moves to. With 40-pixel cells this is 81 by 41, the
    // extra pixel being the closing outline.
    const QRect typed = QRect(gridLeft, gridTop + cellSize, 2 * cellSize + 1, cellSize + 1);
    // An empty region has a null bounding rectangle, which no rectangle contains, so a missing
    // repaint fails here too.
    EXPECT_TRUE(typed.contains(painted.regions[win().GridImage].boundingRect()))
        << "the grid repainted " << painted.regions[win().GridImage].boundingRect().width() << " wide";
    // E is the first letter of clue 3's answer, so the third strip cell changes as well.
    EXPECT_TRUE(QRect(stripLeft + 2 * cellSize, 0, cellSize + 1, cellSize)
                    .contains(painted.regions[win().AcrosticInputBox].boundingRect()));
    const QRect lineRect = win().ClueList->visualItemRect(win().ClueList->item(2));
    EXPECT_FALSE(painted.regions[win().ClueList->viewport()].isEmpty());
    const QRect listPaint = painted.regions[win().ClueList->viewport()].boundingRect();
    EXPECT_TRUE(lineRect.adjusted(-1, -1, 1, 1).contains(listPaint))
        << listPaint.x() << "," << listPaint.y() << " " << listPaint.width() << "x" << listPaint.height() << " line "
        << lineRect.x() << "," << lineRect.y() << " " << lineRect.width() << "x" << lineRect.height();
}

TEST_F(SolvingAidsTest, TypingOnPastABlackCellRepaintsTheWholeNextWord)
{
    solveGrid();
    on({Aid::TypePastBlack});
    win().setGeometry(0, 0, 800, 600);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&win()));
    clickCell(1, 1);
    // Typed before recording begins, so that only the repaint after the T is looked at.
    type("ca");
    QTest::qWait(30);
    PaintRegions painted({win().GridImage});
    type("t");
    QTest::qWait(30);
    // Takes what was painted away from each cell; anything left over was not repainted. The test
    // before this one limits how much may be repainted, this one demands enough.
    for (int c = 5; c <= 7; ++c)
        EXPECT_TRUE((QRegion(gridCellRect(c, 1)) - painted.regions[win().GridImage]).isEmpty())
            << "cell " << c << " of DOG";
}

} // namespace
