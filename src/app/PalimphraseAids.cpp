// The solving and editing aids of the main window: their dialog and menu
// items, undo and redo, the checks, the views that follow each letter, the
// navigation keys and the solving timer.
#include "Palimphrase.h"
#include "Windows.h"
#include "puzzle/AidSwitches.h"
#include "puzzle/Checks.h"
#include "aids/SolvingAidsDialog.h"
#include "aids/SolvingTimer.h"
#include "platform/WindowKeys.h"
#include "clues/OkSolved.h"
#include "clues/Scoring.h"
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
#include "puzzle/ClueList.h"
#include "puzzle/SharedState.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QTimer>

namespace {

bool solving()
{
    return PuzzleMode == Solving;
}

bool cursorSet()
{
    return cursorCol != 0 || cursorRow != 0;
}

QRect stripCellRect(int clue)
{
    return {stripLeft + (clue - 1) * cellSize, 0, cellSize + 1, cellSize};
}

} // namespace

void TPalimphrase::createAidControls()
{
    const auto item = [this](const QString& name, const QString& caption, const QString& hint,
                             const QKeySequence& shortcut, void (TPalimphrase::*handler)()) {
        auto* a = new QAction(caption, this);
        a->setObjectName(name);
        a->setStatusTip(hint);
        a->setShortcut(shortcut);
        a->setShortcutContext(Qt::ApplicationShortcut);
        connect(a, &QAction::triggered, this, [this, handler] { guardEvent([this, handler] { (this->*handler)(); }); });
        return a;
    };
    SolvingAids1 = item(QStringLiteral("SolvingAids1"), QStringLiteral("Solving and &Editing Aids..."),
                        QStringLiteral("Switch the solving and editing aids"), {}, &TPalimphrase::SolvingAids1Click);
    Options1->addAction(SolvingAids1);
    Undo1 = item(QStringLiteral("Undo1"), QStringLiteral("&Undo"), QStringLiteral("Take back the last change to the letters"),
                 QKeySequence(Qt::CTRL | Qt::Key_Z), &TPalimphrase::Undo1Click);
    Redo1 = item(QStringLiteral("Redo1"), QStringLiteral("Red&o"), QStringLiteral("Do again what Undo took back"),
                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), &TPalimphrase::Redo1Click);
    CheckLetter1 = item(QStringLiteral("CheckLetter1"), QStringLiteral("Check &Letter"),
                        QStringLiteral("Cross the cursor's letter if it is wrong"), {}, &TPalimphrase::CheckLetter1Click);
    CheckWord1 = item(QStringLiteral("CheckWord1"), QStringLiteral("Check &Word"),
                      QStringLiteral("Cross the wrong letters of the cursor's word"), {}, &TPalimphrase::CheckWord1Click);
    RevealWord1 = item(QStringLiteral("RevealWord1"), QStringLiteral("Re&veal Word"),
                       QStringLiteral("Fill in the cursor's word"), {}, &TPalimphrase::RevealWord1Click);
    // Undo and the checks work while solving; nothing to take back is no error.
    connect(Options1, &QMenu::aboutToShow, this, [this] {
        Undo1->setEnabled(solving() && solvingHistory().canUndo());
        Redo1->setEnabled(solving() && solvingHistory().canRedo());
        for (QAction* a : {CheckLetter1, CheckWord1, RevealWord1})
            a->setEnabled(solving());
    });
    connect(Options1, &QMenu::aboutToHide, this, [this] {
        // Enabled again for the shortcuts, which check for themselves.
        QTimer::singleShot(0, this, [this] {
            for (QAction* a : {Undo1, Redo1, CheckLetter1, CheckWord1, RevealWord1})
                a->setEnabled(true);
        });
    });

    TimerPanel = new Panel(ToolPanel);
    TimerPanel->setObjectName(QStringLiteral("TimerPanel"));
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(13);
    f.setBold(true);
    TimerPanel->setFont(f);
    TimerPanel->setFontColor(QColor(0, 0, 128));
    TimerPanel->setBevel(Panel::Bevel::Lowered, 0, false);
    TimerPanel->hide();
    setHint(TimerPanel, QStringLiteral("Time spent solving this puzzle"));

    solvingTick_ = new QTimer(this);
    solvingTick_->setInterval(1000);
    connect(solvingTick_, &QTimer::timeout, this, [this] { guardEvent([this] { SolvingTimerUpdate(); }); });
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this] { guardEvent([this] { SolvingTimerUpdate(); }); });

    windowKeys_ = new WindowKeys(this, [this](const QKeyEvent& e) { return AidKey(e); });
}

// The items of the aids that are on stand in the Options menu; the others are
// not there at all, so that their shortcuts do nothing.
void TPalimphrase::placeAidItems()
{
    for (QAction* a : aidItems_) {
        Options1->removeAction(a);
        if (a->isSeparator())
            a->deleteLater();
    }
    aidItems_.clear();
    const auto group = [this](Aid aid, std::initializer_list<QAction*> items) {
        if (!aidOn(aid))
            return;
        for (QAction* a : items) {
            Options1->insertAction(Preferences1, a);
            aidItems_ << a;
        }
        aidItems_ << Options1->insertSeparator(Preferences1);
    };
    group(Aid::UndoRedo, {Undo1, Redo1});
    group(Aid::Checks, {CheckLetter1, CheckWord1, RevealWord1});
}

void TPalimphrase::SolvingAids1Click()
{
    if (!SolvingAids) {
        SolvingAids = new TSolvingAids(this);
        SolvingAids->aidChanged = [this](Aid) { AidsChanged(); };
    }
    SolvingAids->ShowModal();
}

void TPalimphrase::AidsChanged()
{
    placeAidItems();
    GridImage->repaintBox();
    AcrosticInputBox->repaintBox();
    AcrosticInputBox2->repaintBox();
    if (PuzzleMode == Solving || PuzzleMode == Deleted)
        FillClueList();
    SolvingTimerUpdate();
}

QString TPalimphrase::ClueLineText(int j)
{
    const QString line = clueListLine(puzzle, j + 1);
    return aidOn(Aid::ClueLetters) ? ClueLabel(j + 1) + QStringLiteral(". ") + line : line;
}

// Undo and redo.

void TPalimphrase::Undo1Click()
{
    UndoRedo(false);
}

void TPalimphrase::Redo1Click()
{
    UndoRedo(true);
}

void TPalimphrase::UndoRedo(bool redo)
{
    if (!solving() || !aidOn(Aid::UndoRedo))
        return;
    const std::vector<CellPos> cells = redo ? solvingHistory().redo(puzzle) : solvingHistory().undo(puzzle);
    if (cells.empty())
        return;
    puzzleModified = true;
    GridImage->repaintBox();
    // The clue list and the strip show what was taken back, whether or not they follow typing.
    for (const CellPos& p : cells)
        ShowLetterElsewhere(p.col, p.row, false);
    if (SolveWindow && SolveWindow->isVisible())
        SolveWindow->PaintAnswerBox();
    PuzzleChanged();
}

// The views beside the one typed in.

void TPalimphrase::ShowLetterElsewhere(int c, int r, bool gridToo)
{
    if (gridToo) {
        paintCellAsShown(GridImage->canvas(), c, r);
        GridImage->update(gridCellRect(c, r));
    }
    const int clue = clueOfCell(puzzle, c, r);
    if (clue == 0)
        return;
    if (clue - 1 < ClueList->count()) {
        QListWidgetItem* item = ClueList->item(clue - 1);
        const QString line = ClueLineText(clue - 1).left(255);
        if (item->text() != line) {
            // Told of the change, the list would repaint every line: only this one changed.
            {
                const QSignalBlocker quiet(ClueList->model());
                item->setText(line);
            }
            ClueList->viewport()->update(ClueList->visualItemRect(item));
        }
    }
    if (puzzle.use(c, r) / 100 == 1) {
        const bool open = SolveWindow && SolveWindow->isVisible() && SolveWindow->clueNumber == clue;
        paintStripCell(AcrosticInputBox->canvas(), clue, open ? ScreenColours::Highlight : ScreenColours::LetterCell);
        AcrosticInputBox->update(stripCellRect(clue));
    }
}

void TPalimphrase::AidsLettersChanged(const EntriesSnapshot& before, int key, bool fromClueWindow)
{
    if (!solving())
        return;
    std::vector<CellPos> changed;
    for (int c = 1; c <= puzzle.columnCount; ++c)
        for (int r = 1; r <= puzzle.rowCount; ++r)
            if (before[std::size_t((c - 1) * kMaxRows + (r - 1))] != puzzle.entry(c, r))
                changed.push_back({c, r});
    if (aidOn(Aid::UndoRedo))
        solvingHistory().commit(before, puzzle);
    if (key == '+' && aidOn(Aid::Checks))
        for (const CellPos& p : changed)
            markRevealed(puzzleFile, p);
    if (!aidOn(Aid::LiveViews))
        return;
    for (const CellPos& p : changed)
        ShowLetterElsewhere(p.col, p.row, fromClueWindow);
}

// The active clue.

void TPalimphrase::Retint(int clue)
{
    const int old = tintedClue;
    tintedClue = clue;
    if (!aidOn(Aid::ActiveClueTint) || old == clue)
        return;
    for (int which : {old, clue}) {
        if (which == 0)
            continue;
        for (int k = 1; k <= kMaxClues; ++k) {
            const CellPos p = AnswerCell(puzzle, which + 100 * k);
            if (p.col == 0)
                break;
            paintCellAsShown(GridImage->canvas(), p.col, p.row);
            GridImage->update(gridCellRect(p.col, p.row));
        }
    }
}

void TPalimphrase::AidsFollowCursor()
{
    if (!solving())
        return;
    if (cursorSet())
        lastCursorCell = {cursorCol, cursorRow};
    // The active clue is followed also with its tint off: Tab goes on from it.
    const int clue = clueOfCell(puzzle, lastCursorCell.col, lastCursorCell.row);
    if (clue == tintedClue || clue == 0)
        return;
    Retint(clue);
    if (aidOn(Aid::ActiveClueTint) && clue - 1 < ClueList->count())
        ClueList->setCurrentRow(clue - 1);
}

// The clue answer window.

void TPalimphrase::AidsClueWindowOpening(int j)
{
    SolveWindow->lettersTyped = [this](const EntriesSnapshot& before, int key) {
        AidsLettersChanged(before, key, true);
    };
    SolveWindow->switchClue = [this](int step) { SwitchClueWindow(step); };
    SolveWindow->undoKey = [this](bool redo) { UndoRedo(redo); };
    if (aidOn(Aid::ActiveClueTint))
        Retint(j + 1);
    else
        tintedClue = j + 1;
}

void TPalimphrase::AidsClueWindowClosed(int j)
{
    // Tab may have moved the window on to another clue: that one shows its letters too.
    const int last = SolveWindow->clueNumber;
    if (last == j + 1 || last < 1 || last > ClueList->count())
        return;
    paintStripCell(AcrosticInputBox->canvas(), last, ScreenColours::LetterCell);
    AcrosticInputBox->update();
    ClueList->item(last - 1)->setText(ClueLineText(last - 1).left(255));
}

void TPalimphrase::SwitchClueWindow(int step)
{
    const int clues = ClueList->count();
    if (clues == 0)
        return;
    const int leaving = SolveWindow->clueNumber;
    const int next = (leaving - 1 + step + clues) % clues + 1;
    if (leaving >= 1 && leaving <= clues) {
        ClueList->item(leaving - 1)->setText(ClueLineText(leaving - 1).left(255));
        paintStripCell(AcrosticInputBox->canvas(), leaving, ScreenColours::LetterCell);
    }
    paintStripCell(AcrosticInputBox->canvas(), next, ScreenColours::Highlight);
    AcrosticInputBox->update();
    if (aidOn(Aid::ActiveClueTint)) {
        Retint(next);
        ClueList->setCurrentRow(next - 1);
    } else {
        tintedClue = next;
    }
    SolveWindow->clueNumber = std::int16_t(next);
    SolveWindow->cursorOnFirstEmpty = true;
    SolveWindow->FormShow();
}

void TPalimphrase::OpenClueBeside(int step)
{
    const int clues = ClueList->count();
    if (clues == 0 || !ClueList->isEnabled())
        return;
    int current = tintedClue;
    if (current == 0)
        current = clueOfCell(puzzle, lastCursorCell.col, lastCursorCell.row);
    const int next = current == 0 ? (step > 0 ? 1 : clues) : (current - 1 + step + clues) % clues + 1;
    ClueList->setCurrentRow(next - 1);
    SolveWindow->cursorOnFirstEmpty = true;
    ClueListClick();
}

// Keys.

bool TPalimphrase::AidKey(const QKeyEvent& e)
{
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
    if (PuzzleMode != Solving && PuzzleMode != EditingGrid)
        return false;
    InputViews v = inputViews();
    if (MoveCursor(v, dc, dr)) {
        GridImage->update();
        AidsFollowCursor();
    }
    return true;
}

// Checks.

CellPos TPalimphrase::CheckedCell() const
{
    if (cursorSet())
        return {cursorCol, cursorRow};
    return lastCursorCell;
}

void TPalimphrase::CheckLetter1Click()
{
    const CellPos p = CheckedCell();
    if (!solving() || !aidOn(Aid::Checks) || p.col == 0)
        return;
    if (!wrongLetters(puzzle, {p}).empty()) {
        drawMistakeCross(GridImage->canvas(), p.col, p.row);
        GridImage->update(gridCellRect(p.col, p.row));
    }
}

void TPalimphrase::CheckWord1Click()
{
    const CellPos p = CheckedCell();
    if (!solving() || !aidOn(Aid::Checks) || p.col == 0)
        return;
    for (const CellPos& w : wrongLetters(puzzle, wordCells(puzzle, p.col, p.row))) {
        drawMistakeCross(GridImage->canvas(), w.col, w.row);
        GridImage->update(gridCellRect(w.col, w.row));
    }
}

void TPalimphrase::RevealWord1Click()
{
    const CellPos p = CheckedCell();
    if (!solving() || !aidOn(Aid::Checks) || p.col == 0)
        return;
    const std::vector<CellPos> word = wordCells(puzzle, p.col, p.row);
    const EntriesSnapshot before = snapshotEntries(puzzle);
    for (const CellPos& w : word)
        if (puzzle.entry(w.col, w.row) != puzzle.sol(w.col, w.row))
            markRevealed(puzzleFile, w);
    revealLetters(puzzle, word);
    puzzleModified = true;
    for (const CellPos& w : word)
        paintCellAsShown(GridImage->canvas(), w.col, w.row);
    GridImage->update();
    AidsLettersChanged(before, 0, false);
    // Revealed letters show in the clue list and the strip whether or not they follow typing.
    for (const CellPos& w : word)
        ShowLetterElsewhere(w.col, w.row, false);
    PuzzleChanged();
}

void TPalimphrase::AidsSolutionCleared(const EntriesSnapshot& before)
{
    if (aidOn(Aid::UndoRedo))
        solvingHistory().commit(before, puzzle);
    forgetRevealed(puzzleFile);
    // Solving again starts the clock again.
    if (aidOn(Aid::SolvingTimer) && solvingTimer().puzzlePath() == puzzleFile) {
        solvingTimer().start(puzzleFile, 0);
        StoreSolvingTime();
        SolvingTimerUpdate();
    }
}

// The solving timer.

void TPalimphrase::AidsPuzzleLoaded()
{
    solvingHistory().reset();
    tintedClue = 0;
    lastCursorCell = {};
    SolvingTimerUpdate();
}

void TPalimphrase::StoreSolvingTime()
{
    const SolvingTimer& t = solvingTimer();
    if (!settings || t.puzzlePath().isEmpty() || !aidOn(Aid::SolvingTimer))
        return;
    try {
        storeSolvingTime(timesFilePath(settings->path()), t.puzzlePath(), t.elapsedMs());
    } catch (const AppError&) {
        // Said once: the timer goes on in memory.
        if (timesWriteReported_)
            return;
        timesWriteReported_ = true;
        throw;
    }
}

void TPalimphrase::SolvingTimerUpdate()
{
    SolvingTimer& t = solvingTimer();
    const bool on = aidOn(Aid::SolvingTimer) && settings;
    if (on && solving() && t.puzzlePath() != puzzleFile) {
        if (t.running()) {
            t.setRunning(false);
            StoreSolvingTime();
        }
        t.start(puzzleFile, storedSolvingTime(timesFilePath(settings->path()), puzzleFile));
    }
    const bool run = on && solving() && t.puzzlePath() == puzzleFile && QApplication::activeWindow() != nullptr
        && scoreGrid(puzzle) != Verdict::Solved;
    const bool was = t.running();
    t.setRunning(run);
    if (was && !run)
        StoreSolvingTime();

    const bool shown = on && solving() && BylinePanel->isVisible();
    if (shown) {
        TimerPanel->setGeometry(BylinePanel->x() + BylinePanel->width() + 5, BylinePanel->y(), 80, BylinePanel->height());
        TimerPanel->setCaption(clockText(t.elapsedMs()));
    }
    TimerPanel->setVisible(shown);
    if (on && solving())
        solvingTick_->start();
    else
        solvingTick_->stop();
}

QString TPalimphrase::SolvedTimeText()
{
    SolvingTimerUpdate();
    if (!aidOn(Aid::SolvingTimer) || solvingTimer().puzzlePath() != puzzleFile || puzzleFile.isEmpty())
        return {};
    return QStringLiteral("in ") + clockText(solvingTimer().elapsedMs());
}
