// The solving and editing aids: their dialog and menu items, undo and redo,
// the checks, the views that follow each letter, the navigation keys and the
// solving timer.
#include "AidsController.h"
#include "AidMenuItems.h"
#include "SolvingAidsDialog.h"
#include "grid/AcrosticStrips.h"
#include "grid/GridDisplay.h"
#include "grid/GridInput.h"
#include "grid/ScreenColours.h"
#include "grid/SolveWindow.h"
#include "platform/ErrorGuard.h"
#include "platform/FileError.h"
#include "platform/IniFile.h"
#include "platform/PaintBox.h"
#include "platform/Panel.h"
#include "platform/WindowKeys.h"
#include "puzzle/AidSwitches.h"
#include "puzzle/Checks.h"
#include "puzzle/ClueList.h"
#include "puzzle/SharedState.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QSignalBlocker>
#include <QTimer>
#include <algorithm>

namespace {

bool solving()
{
    return PuzzleMode == Solving;
}

bool cursorSet()
{
    return cursorCol != 0 || cursorRow != 0;
}

// One pixel wider than a cell, to take in the line shared with the next one. With stripLeft 100
// and cellSize 19, clue 3 starts at 138 and covers 20 pixels, up to 157, where clue 4 starts.
QRect stripCellRect(int clue)
{
    return {stripLeft + (clue - 1) * cellSize, 0, cellSize + 1, cellSize};
}

} // namespace

AidsController::AidsController(PuzzleDocument& document, const AidViews& views)
    : QObject(views.window), document_(document), views_(views)
{
    // Comes before the connections: the slots use TimerPanel, solvingTick_ and the actions without
    // testing for null.
    createItems();
    connect(&document_, &PuzzleDocument::loaded, this, &AidsController::followLoaded);
    connect(&document_, &PuzzleDocument::solvingStarted, this, &AidsController::followSolvingStarted);
    connect(&document_, &PuzzleDocument::lettersChanged, this, &AidsController::followLetters);
    connect(&document_, &PuzzleDocument::cursorMoved, this, &AidsController::followCursor);
    connect(&document_, &PuzzleDocument::solutionCleared, this, &AidsController::followSolutionCleared);
    // Whatever else changed, the timer runs or pauses as the puzzle now is.
    connect(&document_, &PuzzleDocument::answersChanged, this, &AidsController::SolvingTimerUpdate);
    connect(&document_, &PuzzleDocument::modeChanged, this, &AidsController::SolvingTimerUpdate);
}

AidsController::~AidsController() = default;

// Makes all the items, but puts just SolvingAids1 in the menu, so that the dialog can be reached
// with every aid off. The others wait for placeItems.
void AidsController::createItems()
{
    const auto item = [this](const QString& name, const QString& caption, const QString& hint,
                             const QKeySequence& shortcut, void (AidsController::*handler)()) {
        return makeAidItem(views_.window, this, name, caption, hint, shortcut, [this, handler] { (this->*handler)(); });
    };
    SolvingAids1 = item(QStringLiteral("SolvingAids1"), QStringLiteral("Solving and &Editing Aids..."),
                        QStringLiteral("Switch the solving and editing aids"), {}, &AidsController::SolvingAids1Click);
    views_.options->addAction(SolvingAids1);
    Undo1 = item(QStringLiteral("Undo1"), QStringLiteral("&Undo"), QStringLiteral("Take back the last change to the letters"),
                 QKeySequence(Qt::CTRL | Qt::Key_Z), &AidsController::Undo1Click);
    Redo1 = item(QStringLiteral("Redo1"), QStringLiteral("Red&o"), QStringLiteral("Do again what Undo took back"),
                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), &AidsController::Redo1Click);
    CheckLetter1 = item(QStringLiteral("CheckLetter1"), QStringLiteral("Check &Letter"),
                        QStringLiteral("Cross the cursor's letter if it is wrong"), QKeySequence(Qt::CTRL | Qt::Key_L),
                        &AidsController::CheckLetter1Click);
    CheckWord1 = item(QStringLiteral("CheckWord1"), QStringLiteral("Check &Word"),
                      QStringLiteral("Cross the wrong letters of the cursor's word"), QKeySequence(Qt::CTRL | Qt::Key_W),
                      &AidsController::CheckWord1Click);
    RevealWord1 = item(QStringLiteral("RevealWord1"), QStringLiteral("Re&veal Word"),
                       QStringLiteral("Fill in the cursor's word"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_W),
                       &AidsController::RevealWord1Click);
    // Undo and the checks work while solving; nothing to take back is no error.
    connect(views_.options, &QMenu::aboutToShow, this, [this] {
        Undo1->setEnabled(solving() && history_.canUndo());
        Redo1->setEnabled(solving() && history_.canRedo());
        for (QAction* a : {CheckLetter1, CheckWord1, RevealWord1})
            a->setEnabled(solving());
    });
    // Qt ignores the shortcut of a disabled action, so the greying done for an open menu must not
    // outlast it. An Undo1 greyed over an empty history would otherwise leave Ctrl+Z dead after
    // the next letter typed.
    connect(views_.options, &QMenu::aboutToHide, this, [this] {
        // Enabled again for the shortcuts, which check for themselves.
        QTimer::singleShot(0, this, [this] {
            for (QAction* a : {Undo1, Redo1, CheckLetter1, CheckWord1, RevealWord1})
                a->setEnabled(true);
        });
    });

    TimerPanel = new Panel(views_.toolPanel);
    TimerPanel->setObjectName(QStringLiteral("TimerPanel"));
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(13);
    f.setBold(true);
    TimerPanel->setFont(f);
    TimerPanel->setFontColor(QColor(0, 0, 128));
    TimerPanel->setBevel(Panel::Bevel::Lowered, 0, false);
    TimerPanel->hide();
    views_.setHint(TimerPanel, QStringLiteral("Time spent solving this puzzle"));

    // The tick keeps no count of its own. It reruns SolvingTimerUpdate, which reads the time from
    // timer_ and looks again at whether the clock should run.
    solvingTick_ = new QTimer(this);
    solvingTick_->setInterval(1000);
    connect(solvingTick_, &QTimer::timeout, this, [this] { guardEvent([this] { SolvingTimerUpdate(); }); });
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this] { guardEvent([this] { SolvingTimerUpdate(); }); });

    windowKeys_ = new WindowKeys(views_.window, [this](const QKeyEvent& e) { return AidKey(e); });
}

// The items of the aids that are on stand in the Options menu.
void AidsController::placeItems()
{
    items_.place(views_.options, views_.itemsBefore,
                 {{Aid::UndoRedo, {Undo1, Redo1}}, {Aid::Checks, {CheckLetter1, CheckWord1, RevealWord1}}});
}

void AidsController::SolvingAids1Click()
{
    if (!dialog_) {
        dialog_ = new TSolvingAids(views_.window);
        dialog_->aidChanged = [this](Aid) { AidsChanged(); };
    }
    dialog_->ShowModal();
}

// Does not ask which aid was switched: everything that may look different is placed, painted or
// filled again, and the timer is brought into line before others hear of it.
void AidsController::AidsChanged()
{
    placeItems();
    views_.grid->repaintBox();
    views_.strip->repaintBox();
    views_.answers->repaintBox();
    if (PuzzleMode == Solving || PuzzleMode == Deleted)
        views_.fillClueList();
    SolvingTimerUpdate();
    emit aidsSwitched();
}

// Takes a list row, counted from 0, while clues count from 1: row 4 is clue 5. Other methods
// compare and replace lines with this text, so it must match what the list is filled with.
QString clueLineText(int j)
{
    const QString line = clueListLine(puzzle, j + 1);
    return aidOn(Aid::ClueLetters) ? ClueLabel(j + 1) + QStringLiteral(". ") + line : line;
}

// Undo and redo.

void AidsController::Undo1Click()
{
    UndoRedo(false);
}

void AidsController::Redo1Click()
{
    UndoRedo(true);
}

// Serves the menu items, their shortcuts and the clue answer window's undoKey. It tests the mode
// and the aid itself, since a shortcut can arrive without the menu having greyed anything.
void AidsController::UndoRedo(bool redo)
{
    if (!solving() || !aidOn(Aid::UndoRedo))
        return;
    // A clear taken back brings back what it took besides the letters; done again, takes it again.
    const UndoHistory::Cleared* cleared = redo ? history_.clearedByRedo() : history_.clearedByUndo();
    // The step's Cleared data is fetched above, before this call moves the history on to another
    // step. The cells returned are the ones whose letters changed; none means there was nothing to
    // take back or do again.
    const std::vector<CellPos> cells = redo ? history_.redo(puzzle) : history_.undo(puzzle);
    if (cells.empty())
        return;
    puzzleModified = true;
    if (cleared && redo)
        forgetRevealed(puzzleFile);
    else if (cleared)
        for (const CellPos& p : cleared->revealed)
            markRevealed(puzzleFile, p);
    // The grid cursor goes to the first cell changed, unless the clue answer window is up.
    TSolveWindow* window = views_.solveWindow();
    const bool windowUp = window && window->isVisible();
    if (!windowUp) {
        // First in reading order, by row and then by column: of column 5 in row 2 and column 1 in
        // row 3, the former wins. The list is not empty here, so the result can be dereferenced.
        const CellPos first = *std::min_element(cells.begin(), cells.end(), [](const CellPos& a, const CellPos& b) {
            return std::pair(a.row, a.col) < std::pair(b.row, b.col);
        });
        cursorCol = std::int16_t(first.col);
        cursorRow = std::int16_t(first.row);
    }
    // Draws the whole grid, which is why the loop below passes false for gridToo.
    views_.grid->repaintBox();
    // The clue list and the strip show what was taken back, whether or not they follow typing.
    for (const CellPos& p : cells)
        ShowLetterElsewhere(p.col, p.row, false);
    if (windowUp)
        window->PaintAnswerBox();
    document_.announceAnswers();
    if (!windowUp)
        document_.announceCursor();
    // Last, so that a times file that cannot be written is said once all shows the change:
    // the clear's undo goes back to the time of the solve it ended, and what has passed since.
    if (cleared && redo)
        RestartTimer(0);
    else if (cleared && cleared->solvingMs)
        RestartTimer(*cleared->solvingMs + timer_.elapsedMs());
}

// Sets the current puzzle's clock to ms and writes it down. A clear at 600000 ms restarts the
// clock at 0; undone 30000 ms later, it goes on from 630000. Nothing happens unless the timer
// already holds this puzzle, so SolvingTimerUpdate finds the paths equal and does not load the
// stored time over the new one.
void AidsController::RestartTimer(qint64 ms)
{
    if (!aidOn(Aid::SolvingTimer) || timer_.puzzlePath() != puzzleFile)
        return;
    timer_.start(puzzleFile, ms);
    SolvingTimerUpdate();
    StoreSolvingTime();
}

// The views beside the one typed in.

void AidsController::ShowLetterElsewhere(int c, int r, bool gridToo)
{
    if (gridToo) {
        paintCellAsShown(views_.grid->canvas(), c, r);
        views_.grid->update(gridCellRect(c, r));
    }
    // A cell that belongs to no clue has neither a list line nor a strip cell to bring up to date.
    const int clue = clueOfCell(puzzle, c, r);
    if (clue == 0)
        return;
    QListWidget* list = views_.clueList();
    if (clue - 1 < list->count()) {
        QListWidgetItem* item = list->item(clue - 1);
        const QString line = clueLineText(clue - 1).left(255);
        if (item->text() != line) {
            // Told of the change, the list would repaint every line: only this one changed.
            {
                const QSignalBlocker quiet(list->model());
                item->setText(line);
            }
            // With the model's signals blocked the view hears nothing of the new text, so the
            // line's repaint has to be asked for here.
            list->viewport()->update(list->visualItemRect(item));
        }
    }
    // A cell's use is its clue plus 100 times the letter's place in the answer: 105 is the first
    // letter of clue 5 and 205 the second. The strip shows first letters, so the later ones leave
    // it alone.
    if (puzzle.use(c, r) / 100 == 1) {
        const TSolveWindow* window = views_.solveWindow();
        // The clue open in the answer window is highlighted in the strip, and repainting its
        // letter must not lose that.
        const bool open = window && window->isVisible() && window->clueNumber == clue;
        paintStripCell(views_.strip->canvas(), clue, open ? ScreenColours::Highlight : ScreenColours::LetterCell);
        views_.strip->update(stripCellRect(clue));
    }
}

// Runs once the new letters are in puzzle, with change.before holding the entries as they were.
// The history and the revealed marks come before the LiveViews test, so they are kept also when
// the other views do not follow typing.
void AidsController::followLetters(const LetterChange& change)
{
    if (!solving())
        return;
    if (aidOn(Aid::UndoRedo))
        history_.commit(change.before, puzzle);
    if (change.key == '+' && aidOn(Aid::Checks))
        for (const CellPos& p : change.cells) {
            markRevealed(puzzleFile, p);
            // The key drew the cell before it was known as given: drawn again with its corner.
            if (!change.fromClueWindow) {
                paintCellAsShown(views_.grid->canvas(), p.col, p.row);
                views_.grid->update(gridCellRect(p.col, p.row));
            }
        }
    if (!aidOn(Aid::LiveViews))
        return;
    // Letters typed in the clue answer window still have to be drawn in the grid; those typed in
    // the grid are already there.
    for (const CellPos& p : change.cells)
        ShowLetterElsewhere(p.col, p.row, change.fromClueWindow);
}

// The active clue.

void AidsController::Retint(int clue)
{
    // tintedClue takes its new value before any cell is drawn: paintCellAsShown is not told the
    // tint, so the old clue's cells would otherwise be painted as if still active.
    const int old = tintedClue;
    tintedClue = clue;
    if (!aidOn(Aid::ActiveClueTint) || old == clue)
        return;
    for (int which : {old, clue}) {
        if (which == 0)
            continue;
        // Walks the answer's letters by number, for clue 4 through 104, 204, 304 and so on, and
        // stops at the first number that has no cell, given as column 0.
        for (int k = 1; k <= kMaxClues; ++k) {
            const CellPos p = AnswerCell(puzzle, which + 100 * k);
            if (p.col == 0)
                break;
            paintCellAsShown(views_.grid->canvas(), p.col, p.row);
            views_.grid->update(gridCellRect(p.col, p.row));
        }
    }
}

void AidsController::followCursor()
{
    if (!solving())
        return;
    // When the cursor is taken off the grid, the last cell it stood on is kept, so that the checks
    // and Tab still have a place to work from.
    if (cursorSet())
        lastCursorCell = {cursorCol, cursorRow};
    // The active clue is followed also with its tint off: Tab goes on from it.
    const int clue = clueOfCell(puzzle, lastCursorCell.col, lastCursorCell.row);
    // Moving on to a cell that belongs to no clue leaves the former clue active.
    if (clue == tintedClue || clue == 0)
        return;
    Retint(clue);
    if (aidOn(Aid::ActiveClueTint) && clue - 1 < views_.clueList()->count())
        views_.clueList()->setCurrentRow(clue - 1);
}

// The clue answer window.

void AidsController::ClueWindowOpening(int j)
{
    // The callbacks are set at each opening, before the window is used. Its letters go out through
    // document_, marked as coming from the clue window, so they reach the history and the other
    // views by the same way as letters typed in the grid.
    TSolveWindow* window = views_.solveWindow();
    window->lettersTyped = [this](const EntriesSnapshot& before, int key) {
        document_.announceLetters(before, key, true);
    };
    window->switchClue = [this](int step) { SwitchClueWindow(step); };
    window->undoKey = [this](bool redo) { UndoRedo(redo); };
    if (aidOn(Aid::ActiveClueTint))
        Retint(j + 1);
    else
        tintedClue = j + 1;
    emit clueWindowOpening(j);
}

void AidsController::ClueWindowClosed(int j)
{
    // Tab may have moved the window on to another clue: that one shows its letters too.
    const int last = views_.solveWindow()->clueNumber;
    QListWidget* list = views_.clueList();
    // j is the list row the window was opened on, so j + 1 is its clue. Work is needed here just
    // when the window closes on a different clue that has a line in the list.
    if (last == j + 1 || last < 1 || last > list->count())
        return;
    paintStripCell(views_.strip->canvas(), last, ScreenColours::LetterCell);
    views_.strip->update();
    list->item(last - 1)->setText(clueLineText(last - 1).left(255));
}

void AidsController::SwitchClueWindow(int step)
{
    QListWidget* list = views_.clueList();
    TSolveWindow* window = views_.solveWindow();
    const int clues = list->count();
    if (clues == 0)
        return;
    const int leaving = window->clueNumber;
    // Goes round at both ends. Adding clues keeps the sum from going negative: with 14 clues, step
    // -1 from clue 1 gives 13 % 14 + 1 = 14, and step 1 from clue 14 gives 28 % 14 + 1 = 1.
    const int next = (leaving - 1 + step + clues) % clues + 1;
    if (leaving >= 1 && leaving <= clues) {
        // The clue being left gets its line and strip cell redone here, since with LiveViews off
        // they did not follow what was typed.
        list->item(leaving - 1)->setText(clueLineText(leaving - 1).left(255));
        paintStripCell(views_.strip->canvas(), leaving, ScreenColours::LetterCell);
    }
    paintStripCell(views_.strip->canvas(), next, ScreenColours::Highlight);
    views_.strip->update();
    if (aidOn(Aid::ActiveClueTint)) {
        Retint(next);
        list->setCurrentRow(next - 1);
    } else {
        tintedClue = next;
    }
    // FormShow takes no arguments, so the clue and the wish for the first empty cell must be set
    // before it.
    window->clueNumber = std::int16_t(next);
    window->cursorOnFirstEmpty = true;
    window->FormShow();
}

void AidsController::OpenClueBeside(int step)
{
    QListWidget* list = views_.clueList();
    const int clues = list->count();
    // A disabled list means no clue may be opened now, and an empty one would make the remainder
    // below divide by zero.
    if (clues == 0 || !list->isEnabled())
        return;
    int current = tintedClue;
    if (current == 0)
        current = clueOfCell(puzzle, lastCursorCell.col, lastCursorCell.row);
    // With no active clue, a step forward opens the first clue and a step back the last. Otherwise
    // it goes round as in SwitchClueWindow.
    const int next = current == 0 ? (step > 0 ? 1 : clues) : (current - 1 + step + clues) % clues + 1;
    // openSelectedClue works on the list's current line, so the row is chosen first.
    list->setCurrentRow(next - 1);
    views_.solveWindow()->cursorOnFirstEmpty = true;
    views_.openSelectedClue();
}

// Keys.

bool AidsController::AidKey(const QKeyEvent& e)
{
    // Returns true when the key has been dealt with. Keys with Ctrl, Alt or Meta are left alone,
    // while Shift passes, because Shift+Tab steps backwards.
    if (!aidOn(Aid::NavigationKeys) || (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    int dc = 0, dr = 0;
    switch (e.key()) {
    case Qt::Key_Left: dc = -1; break;
    case Qt::Key_Right: dc = 1; break;
    case Qt::Key_Up: dr = -1; break;
    case Qt::Key_Down: dr = 1; break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (!solving())
            return false;
        OpenClueBeside(e.key() == Qt::Key_Backtab || (e.modifiers() & Qt::ShiftModifier) ? -1 : 1);
        return true;
    default: return false;
    }
    // The arrows also work while the grid is being edited; Tab, handled above, is for solving
    // alone.
    if (PuzzleMode != Solving && PuzzleMode != EditingGrid)
        return false;
    InputViews v = views_.inputViews();
    // The key counts as taken whether or not the cursor moved, but the views are told just of a
    // real move.
    if (MoveCursor(v, dc, dr)) {
        views_.grid->update();
        document_.announceCursor();
    }
    return true;
}

// Checks.

CellPos AidsController::CheckedCell() const
{
    // The result has column 0 when the cursor has not yet been in the grid since solving started.
    // The three callers test for that before using the cell.
    if (cursorSet())
        return {cursorCol, cursorRow};
    return lastCursorCell;
}

void AidsController::CheckLetter1Click()
{
    const CellPos p = CheckedCell();
    if (!solving() || !aidOn(Aid::Checks) || p.col == 0)
        return;
    CrossWrongLetters({p});
}

void AidsController::CheckWord1Click()
{
    const CellPos p = CheckedCell();
    if (!solving() || !aidOn(Aid::Checks) || p.col == 0)
        return;
    CrossWrongLetters(wordCells(puzzle, p.col, p.row));
}

void AidsController::CrossWrongLetters(const std::vector<CellPos>& cells)
{
    for (const CellPos& w : wrongLetters(puzzle, cells)) {
        views_.crossMistake(views_.grid->canvas(), w.col, w.row);
        views_.grid->update(gridCellRect(w.col, w.row));
    }
}

void AidsController::RevealWord1Click()
{
    const CellPos p = CheckedCell();
    if (!solving() || !aidOn(Aid::Checks) || p.col == 0)
        return;
    const std::vector<CellPos> word = wordCells(puzzle, p.col, p.row);
    // Must be taken before revealLetters writes into the entries: it is the state that Undo goes
    // back to.
    const EntriesSnapshot before = snapshotEntries(puzzle);
    revealLetters(puzzle, puzzleFile, word);
    puzzleModified = true;
    for (const CellPos& w : word)
        paintCellAsShown(views_.grid->canvas(), w.col, w.row);
    views_.grid->update();
    // Key 0 stands for no key, so followLetters records the step for Undo but does not go through
    // its '+' branch.
    document_.announceLetters(before, 0, false);
    // Revealed letters show in the clue list and the strip whether or not they follow typing.
    for (const CellPos& w : word)
        ShowLetterElsewhere(w.col, w.row, false);
    document_.announceAnswers();
}

void AidsController::followSolutionCleared(const EntriesSnapshot& before)
{
    if (aidOn(Aid::UndoRedo)) {
        // The step keeps the time and the given letters, for its undo to bring back.
        UndoHistory::Cleared cleared;
        // Left unset when the timer is off or holds another puzzle, and the undo then leaves the
        // clock as it is.
        if (aidOn(Aid::SolvingTimer) && timer_.puzzlePath() == puzzleFile)
            cleared.solvingMs = timer_.elapsedMs();
        // The marks must be collected before forgetRevealed below wipes them, or the undo would
        // bring the letters back without their given state.
        for (int r = 1; r <= puzzle.rowCount; ++r)
            for (int c = 1; c <= puzzle.columnCount; ++c)
                if (wasRevealed(puzzleFile, {c, r}))
                    cleared.revealed.push_back({c, r});
        history_.commit(before, puzzle, std::move(cleared));
    }
    forgetRevealed(puzzleFile);
    // Solving again starts the clock again.
    RestartTimer(0);
}

// The solving timer.

void AidsController::followLoaded()
{
    // The steps kept so far belong to the puzzle that was open before, and must not be applied to
    // the cells of the new one.
    history_.reset();
}

void AidsController::followSolvingStarted()
{
    // Solving starts with nothing to undo, no active clue and no remembered cell. The timer update
    // then takes up the time stored for this puzzle, if the timer does not hold it already.
    history_.reset();
    tintedClue = 0;
    lastCursorCell = {};
    SolvingTimerUpdate();
}

void AidsController::StoreSolvingTime()
{
    const SolvingTimer& t = timer_;
    if (!settings || t.puzzlePath().isEmpty() || !aidOn(Aid::SolvingTimer))
        return;
    try {
        // Stored under the timer's own path and not puzzleFile: when another puzzle is opened,
        // SolvingTimerUpdate saves the old one's time while puzzleFile already names the new one.
        storeSolvingTime(timesFilePath(settings->path()), t.puzzlePath(), t.elapsedMs());
    } catch (const AppError& e) {
        // The times are the program's own addition: a file that takes no write
        // never stops a pause or the window closing. Said once in the status
        // panel; the timer goes on in memory.
        if (timesWriteReported_)
            return;
        timesWriteReported_ = true;
        if (views_.showStatus)
            views_.showStatus(e.message() + QStringLiteral(": the solving times are not kept."));
    }
}

// Brings the clock, its panel and the tick into line with the present state. It may be called at
// any moment and as often as wanted, which is why signals, the tick and the other methods all end
// up here instead of starting or stopping the clock themselves.
void AidsController::SolvingTimerUpdate()
{
    SolvingTimer& t = timer_;
    const bool on = aidOn(Aid::SolvingTimer) && settings;
    if (on && solving() && t.puzzlePath() != puzzleFile) {
        // The time of the puzzle being left is written before start gives the timer a new path and
        // a new time.
        if (t.running()) {
            t.setRunning(false);
            StoreSolvingTime();
        }
        t.start(puzzleFile, storedSolvingTime(timesFilePath(settings->path()), puzzleFile));
    }
    // The clock runs while one of the program's windows is active and the puzzle is neither solved
    // nor paused. QApplication::activeWindow is null when the user has gone to another program.
    const bool run = on && solving() && t.puzzlePath() == puzzleFile && QApplication::activeWindow() != nullptr
        && !views_.solved() && !solvingPaused;
    const bool was = t.running();
    t.setRunning(run);
    // Written when the clock goes from running to stopped, not at each tick, so the times file is
    // not rewritten every second.
    if (was && !run)
        StoreSolvingTime();

    const Panel* byline = views_.bylinePanel;
    const bool shown = on && solving() && byline->isVisible() && !timerHidden;
    if (shown) {
        // Stands 5 pixels to the right of the byline and as high: a byline at 10 with a width of
        // 200 puts it at 215.
        TimerPanel->setGeometry(byline->x() + byline->width() + 5, byline->y(), 80, byline->height());
        TimerPanel->setCaption(clockText(t.elapsedMs()));
    }
    TimerPanel->setVisible(shown);
    // Ticks on while the clock is paused, so that a change that sends no signal is noticed within
    // about a second.
    if (on && solving())
        solvingTick_->start();
    else
        solvingTick_->stop();
}

QString AidsController::SolvedTimeText()
{
    // Called first so that a puzzle just solved stops its clock, and has its time written, before
    // the time is read.
    SolvingTimerUpdate();
    // The test for an empty puzzleFile is needed besides the comparison: a timer that holds no
    // puzzle has an empty path too, and the two would match.
    if (!aidOn(Aid::SolvingTimer) || timer_.puzzlePath() != puzzleFile || puzzleFile.isEmpty())
        return {};
    return QStringLiteral("in ") + clockText(timer_.elapsedMs());
}
