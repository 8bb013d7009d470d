// The modern solver's kit: each piece an aid, following the puzzle document.
// Its menu items, the document's signals, letters and the cursor, completed clues and keys.
#include "SolvingKit.h"
#include "AidsController.h"
#include "AidMenuItems.h"
#include "KitCells.h"
#include "grid/AcrosticStrips.h"
#include "grid/CellMarks.h"
#include "grid/GridDisplay.h"
#include "grid/GridInput.h"
#include "grid/ScreenColours.h"
#include "grid/SolveWindow.h"
#include "platform/ErrorGuard.h"
#include "platform/PaintBox.h"
#include "platform/WindowKeys.h"
#include "puzzle/Acrostic.h"
#include "puzzle/AidSwitches.h"
#include "puzzle/Checks.h"
#include "puzzle/SharedState.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTimer>

using kit::solving;
using kit::cursorSet;
using kit::filled;
using kit::allLetterCells;

namespace {

// A clue counts as complete when its cells are filled; the letters are not compared with the
// solution. Each cell is asked for as clue + 100 * k with k from 1, so the third letter of clue 5
// is 305. A column of 0 means there is no cell for that letter and makes the clue incomplete, and
// an answer of length 0 is not complete either.
bool clueComplete(int clue)
{
    const int n = answerLength(puzzle, clue);
    for (int k = 1; k <= n; ++k) {
        const CellPos p = AnswerCell(puzzle, clue + 100 * k);
        if (p.col == 0 || !filled(puzzle.entry(p.col, p.row)))
            return false;
    }
    return n > 0;
}

const QColor kCompletedLine(150, 150, 150);

} // namespace


// The window is the kit's QObject parent and so deletes it, while the document and the aids
// controller are held by reference and must outlive it. The items and the bar are made before the
// signals are connected, because the handlers use them.
SolvingKit::SolvingKit(PuzzleDocument& document, AidsController& aids, const AidViews& views, QWidget* stripPanel)
    : QObject(views.window), document_(document), aids_(aids), views_(views), stripPanel_(stripPanel)
{
    createItems();
    connect(&document_, &PuzzleDocument::aboutToChange, this, &SolvingKit::followAboutToChange);
    connect(&document_, &PuzzleDocument::solvingStarted, this, &SolvingKit::followSolvingStarted);
    connect(&document_, &PuzzleDocument::loaded, this, &SolvingKit::followLoaded);
    connect(&document_, &PuzzleDocument::modeChanged, this, &SolvingKit::PlaceBar);
    connect(&document_, &PuzzleDocument::lettersChanged, this, &SolvingKit::followLetters);
    connect(&document_, &PuzzleDocument::cursorMoved, this, &SolvingKit::followCursor);
    connect(&document_, &PuzzleDocument::answersChanged, this, &SolvingKit::followAnswers);
    connect(&document_, &PuzzleDocument::solutionCleared, this, &SolvingKit::followSolutionCleared);
    connect(&aids_, &AidsController::aidsSwitched, this, &SolvingKit::followAidsSwitched);
    connect(&aids_, &AidsController::clueWindowOpening, this, &SolvingKit::followClueWindow);
    // Check Letter and Check Word leave marks that are kept too.
    for (QAction* check : {aids_.CheckLetter1, aids_.CheckWord1})
        connect(check, &QAction::triggered, this, [this, check] {
            const CellPos p = TargetCell();
            if (!solving() || !aidOn(Aid::KeepMarks) || !aidOn(Aid::Checks) || p.col == 0)
                return;
            const std::vector<CellPos> cells = check == aids_.CheckLetter1 ? std::vector<CellPos>{p}
                                                                           : wordCells(puzzle, p.col, p.row);
            // The cells are only recorded here, without painting. They join the same set the
            // autocheck and Check Puzzle fill, so a later change of the letter takes the mark away
            // again in followLetters.
            for (const CellPos& w : wrongLetters(puzzle, cells))
                checkedCells.insert(makeCellRef(w.col, w.row));
        });
}

SolvingKit::~SolvingKit() = default;

void SolvingKit::createItems()
{
    // Each item calls its handler through a member pointer, so a new item needs no connection of
    // its own.
    const auto item = [this](const QString& name, const QString& caption, const QString& hint,
                             const QKeySequence& shortcut, void (SolvingKit::*handler)()) {
        return makeAidItem(views_.window, this, name, caption, hint, shortcut, [this, handler] { (this->*handler)(); });
    };
    RevealLetter1 = item(QStringLiteral("RevealLetter1"), QStringLiteral("Reveal Le&tter"),
                         QStringLiteral("Fill in the cursor's letter"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R),
                         &SolvingKit::RevealLetter1Click);
    RevealPuzzle1 = item(QStringLiteral("RevealPuzzle1"), QStringLiteral("Reveal Pu&zzle..."),
                         QStringLiteral("Fill in every letter of the puzzle"),
                         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_U), &SolvingKit::RevealPuzzle1Click);
    CheckPuzzle1 = item(QStringLiteral("CheckPuzzle1"), QStringLiteral("&Check Puzzle"),
                        QStringLiteral("Mark every wrong letter of the puzzle"),
                        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K), &SolvingKit::CheckPuzzle1Click);
    ClearWrong1 = item(QStringLiteral("ClearWrong1"), QStringLiteral("Clear Wron&g Letters"),
                       QStringLiteral("Erase every wrong letter of the puzzle"),
                       QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_X), &SolvingKit::ClearWrong1Click);
    Pause1 = item(QStringLiteral("Pause1"), QStringLiteral("Pause"), QStringLiteral("Hide the puzzle and stop the timer"),
                  QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P), &SolvingKit::Pause1Click);
    HideTimer1 = item(QStringLiteral("HideTimer1"), QStringLiteral("&Hide Timer"),
                      QStringLiteral("Keep the solving timer out of sight"),
                      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T), &SolvingKit::HideTimer1Click);
    HideTimer1->setCheckable(true);
    Pencil1 = item(QStringLiteral("Pencil1"), QStringLiteral("Pe&ncil"), QStringLiteral("Type letters in pencil"),
                   QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E), &SolvingKit::Pencil1Click);
    Pencil1->setCheckable(true);

    // Hide Timer and Pencil are left out because they are plain check marks that may be set before
    // solving begins. The lambdas below copy this list, so it need not outlive createItems.
    const QList<QAction*> solvingOnly{RevealLetter1, RevealPuzzle1, CheckPuzzle1, ClearWrong1, Pause1};
    connect(views_.options, &QMenu::aboutToShow, this, [solvingOnly] {
        for (QAction* a : solvingOnly)
            a->setEnabled(solving());
    });
    connect(views_.options, &QMenu::aboutToHide, this, [this, solvingOnly] {
        // Enabled again for the shortcuts, which check for themselves.
        QTimer::singleShot(0, this, [solvingOnly] {
            // A disabled action does not answer its shortcut, so the grey state may last only as
            // long as the menu is open. The click handlers repeat the solving() test themselves.
            for (QAction* a : solvingOnly)
                a->setEnabled(true);
        });
    });

    // The bar is a sibling of the strip's panel, not its child, so both use the same coordinates
    // and the bar can take over the panel's place when it is shown.
    ClueBar = new QLabel(stripPanel_->parentWidget());
    ClueBar->setObjectName(QStringLiteral("ClueBar"));
    // Definitions are shown literally: with automatic detection, a clue holding something like <b>
    // could be taken for rich text.
    ClueBar->setTextFormat(Qt::PlainText);
    ClueBar->setAutoFillBackground(true);
    QPalette pal = ClueBar->palette();
    pal.setColor(QPalette::Window, ScreenColours::WordTint);
    pal.setColor(QPalette::WindowText, ScreenColours::Letter);
    ClueBar->setPalette(pal);
    ClueBar->setContentsMargins(8, 0, 8, 0);
    ClueBar->hide();
}

// The kit's items stand in the Options menu under the aids' own, only while their aid is on.
void SolvingKit::placeItems()
{
    items_.place(views_.options, views_.itemsBefore,
                 {{Aid::MoreChecks, {RevealLetter1, RevealPuzzle1, CheckPuzzle1, ClearWrong1}},
                  {Aid::Pause, {Pause1, HideTimer1}},
                  {Aid::Pencil, {Pencil1}}});
}

// The signal does not say which aid was switched, so everything that depends on one is worked out
// again. Each step must therefore do no harm when its own aid did not change.
void SolvingKit::followAidsSwitched()
{
    placeItems();
    // The aid's menu items are gone by now, so a pause or a hidden timer left behind could not be
    // undone from the menu.
    if (!aidOn(Aid::Pause)) {
        Resume();
        timerHidden = false;
        HideTimer1->setChecked(false);
    }
    // With nothing left that checks, the checks' marks go.
    if (!aidOn(Aid::Autocheck) && !aidOn(Aid::MoreChecks) && !aidOn(Aid::KeepMarks) && !checkedCells.isEmpty()) {
        // The set is copied and emptied before the repaint, since the cells are drawn from the
        // shared marks and would otherwise keep them on screen.
        const QSet<int> marked = checkedCells;
        checkedCells.clear();
        RepaintCells(marked);
    }
    RelightWord();
    // Switching the greying aid alters the look of clues whose state stays the same, hence the
    // full pass.
    UpdateCompleted({}, true);
    PlaceBar();
    aids_.SolvingTimerUpdate();
}

// Puzzles coming and going.

void SolvingKit::followAboutToChange()
{
    // This must run while puzzleFile, PuzzleMode and the mark sets still belong to the old puzzle,
    // because SaveMarks files the marks under them.
    Resume();
    SaveMarks();
}

void SolvingKit::followSolvingStarted()
{
    // The kit's keys come before the window's key preview, which types the
    // letters: the last filter installed sees a key first, and the window
    // makes its preview after the kit, so the kit's is made once solving begins.
    if (!windowKeys_)
        windowKeys_ = new WindowKeys(views_.window, [this](const QKeyEvent& e) { return KitKey(e); });
    // The layout is about to be laid anew: it starts from where the bar found it.
    ShiftForBar(false);
    // LoadMarks leaves a set alone when its aid is off, so without this clearing the last puzzle's
    // marks would carry over to cells of the new one.
    litWord.clear();
    checkedCells.clear();
    pencilCells.clear();
    completedClues.clear();
    LoadMarks();
}

void SolvingKit::followLoaded()
{
    // A deleted puzzle can still show the bar and its completed clues, though solving() guards the
    // rest of the kit.
    if (PuzzleMode != Solving && PuzzleMode != Deleted)
        return;
    UpdateCompleted({}, true);
    PlaceBar();
}

void SolvingKit::followSolutionCleared()
{
    // The sets are emptied before SaveMarks so that the stored marks are replaced too and do not
    // return with the next LoadMarks. Revealed cells are not touched here.
    checkedCells.clear();
    pencilCells.clear();
    UpdateCompleted({}, true);
    SaveMarks();
    UpdateBar();
}

// Letters and the cursor.

void SolvingKit::followLetters(const LetterChange& change)
{
    if (!solving())
        return;
    // The key tells how the change came about: a capital for a typed letter, and from the kit
    // itself a space for Delete, 8 for Backspace and 0 for reveal and clear. Only a typed letter
    // can be in pencil, so a revealed letter loses its pencil mark below.
    const bool letterKey = change.key >= 'A' && change.key <= 'Z';
    const bool inPencil = letterKey && pencilOn();
    QSet<int> redraw, clues;
    for (const CellPos& p : change.cells) {
        const int ref = makeCellRef(p.col, p.row);
        const std::uint8_t e = puzzle.entry(p.col, p.row);
        // A changed cell first loses its check mark, and gets it back only if the autocheck finds
        // the new letter wrong. With B as the solution, typing A marks the cell, C over it marks
        // it again, and B leaves it unmarked.
        const bool wasChecked = checkedCells.remove(ref);
        if (aidOn(Aid::Autocheck) && filled(e) && e != puzzle.sol(p.col, p.row))
            checkedCells.insert(ref);
        // A letter typed in the grid was drawn as pencil or ink already.
        const bool drawn = letterKey && !change.fromClueWindow;
        const bool wasPencil = pencilCells.remove(ref);
        if (inPencil && filled(e))
            pencilCells.insert(ref);
        // A cell is redrawn if it had or has a check mark. A pencil mark counts only where KitKey
        // had no chance to set it before the letter was drawn, as with letters from the clue
        // window.
        if (wasChecked || checkedCells.contains(ref) || (!drawn && (wasPencil || pencilCells.contains(ref))))
            redraw.insert(ref);
        clues.insert(clueOfCell(puzzle, p.col, p.row));
    }
    // Painting waits until the loop has settled the marks of every changed cell.
    RepaintCells(redraw);
    UpdateCompleted(clues, false);
    if (!change.fromClueWindow && (letterKey || change.key == '+'))
        JumpToNextEmpty(change);
    UpdateBar();
}

// Moves the cursor on only when this change closed the word's last gap. The word is the one
// through the first changed cell, and the letters as they were before come from change.before.
void SolvingKit::JumpToNextEmpty(const LetterChange& change)
{
    if (!aidOn(Aid::JumpToEmpty) || change.cells.empty())
        return;
    const CellPos typed = change.cells.front();
    const std::vector<CellPos> word = wordCells(puzzle, typed.col, typed.row);
    if (word.empty())
        return;
    bool wasFull = true, full = true;
    for (const CellPos& w : word) {
        // The snapshot runs down the columns and counts from 0, while cells count from 1: column
        // 3, row 2 is at 2 * kMaxRows + 1.
        wasFull = wasFull && filled(change.before[std::size_t((w.col - 1) * kMaxRows + (w.row - 1))]);
        full = full && filled(puzzle.entry(w.col, w.row));
    }
    // A word of five with one gap gives wasFull false and full true once the gap is filled, and
    // the cursor jumps. Typing over a letter of a full word gives true for both, and it stays.
    if (wasFull || !full)
        return;
    // The first empty cell after the word, going round to the grid's start.
    const std::vector<CellPos> cells = allLetterCells();
    const CellPos last = word.back();
    std::size_t from = 0;
    while (from < cells.size() && !(cells[from].col == last.col && cells[from].row == last.row))
        ++from;
    // Starting one past the word's last cell and wrapping round visits each cell once: with 10
    // cells and from at 7 the order is 8, 9, 0 and on to 7. If no cell is empty the cursor stays,
    // and an empty list never reaches the modulo.
    for (std::size_t i = 1; i <= cells.size(); ++i) {
        const CellPos p = cells[(from + i) % cells.size()];
        if (!filled(puzzle.entry(p.col, p.row))) {
            MoveCursorTo(p);
            return;
        }
    }
}

// Draws and stores the new cursor place but announces nothing; BackspaceOverBlack calls
// announceCursor itself.
void SolvingKit::MoveCursorTo(const CellPos& p)
{
    Canvas& grid = views_.grid->canvas();
    // The old run has to be put back to the plain colour before cursorCol and cursorRow are
    // overwritten, as they are the record of where it is.
    if (cursorSet())
        HighlightRun(grid, cursorCol, cursorRow, ScreenColours::LetterCell);
    HighlightRun(grid, p.col, p.row, ScreenColours::Highlight);
    cursorCol = std::int16_t(p.col);
    cursorRow = std::int16_t(p.row);
    views_.grid->update();
}

// Letters may have changed without a key (Undo, Redo): the clues that changed
// their state follow, and the bar.
void SolvingKit::followAnswers()
{
    if (PuzzleMode == Solving) {
        // The signal carries no cells, so each clue is tested, but passing false keeps the drawing
        // to those that flipped.
        QSet<int> clues;
        for (int k = 1; k <= clueCount(puzzle); ++k)
            clues.insert(k);
        UpdateCompleted(clues, false);
    }
    UpdateBar();
}

void SolvingKit::followCursor()
{
    if (!solving())
        return;
    RelightWord();
    UpdateBar();
}

// Works out which cells should be lit and compares them with those that are. With the aid off, or
// no solving, the wanted set is empty, so the same path also puts the light out.
void SolvingKit::RelightWord()
{
    QSet<int> now;
    const CellPos p = TargetCell();
    if (aidOn(Aid::WholeWord) && solving() && p.col != 0)
        for (const CellPos& w : wordCells(puzzle, p.col, p.row))
            now.insert(makeCellRef(w.col, w.row));
    if (now == litWord)
        return;
    // Only cells in one set but not the other are repainted: going from {1, 2, 3} to {3, 4}
    // repaints 1, 2 and 4. litWord is set first because the painting follows it.
    const QSet<int> changed = (litWord - now) | (now - litWord);
    litWord = now;
    RepaintCells(changed);
}

// Gives the cursor's cell, or the last one it held when no cursor is set, so commands still have a
// target. The column may be 0, meaning no cell, and callers must test for that.
CellPos SolvingKit::TargetCell() const
{
    if (cursorSet())
        return {cursorCol, cursorRow};
    return lastCursorCell;
}

// Callers change the shared marks first, then pass the cells here. Each is painted on the canvas,
// and one update covers the rectangle around them.
void SolvingKit::RepaintCells(const QSet<int>& refs)
{
    if (refs.isEmpty() || !views_.grid)
        return;
    QRect dirty;
    for (int ref : refs) {
        const CellPos p = decodeCellRef(std::int16_t(ref));
        paintCellAsShown(views_.grid->canvas(), p.col, p.row);
        dirty |= gridCellRect(p.col, p.row);
    }
    views_.grid->update(dirty);
}

// Brings the clue list and the strip up to date with a cell whose entry has already been set. A
// cell that belongs to no clue has nothing to show there.
void SolvingKit::ShowLetterElsewhere(const CellPos& p)
{
    const int clue = clueOfCell(puzzle, p.col, p.row);
    if (clue == 0)
        return;
    QListWidget* list = views_.clueList();
    // Clues count from 1 and list rows from 0. A list that is still shorter than the clue's number
    // is left alone.
    if (clue - 1 < list->count()) {
        QListWidgetItem* item = list->item(clue - 1);
        const QString line = clueLineText(clue - 1).left(255);
        if (item->text() != line)
            item->setText(line);
    }
    // The hundreds decide whether the strip is concerned: a use of 107 gives 1 and repaints the
    // clue's strip cell, 207 gives 2 and does not.
    if (puzzle.use(p.col, p.row) / 100 == 1) {
        paintStripCell(views_.strip->canvas(), clue, ScreenColours::LetterCell);
        views_.strip->update();
    }
}

// Completed clues.

void SolvingKit::UpdateCompleted(const QSet<int>& clues, bool all)
{
    // Tests the given clues again and draws those whose state flipped. With all true the given set
    // is ignored, so callers pass an empty one, and every list line is redone if greying is on or
    // was on.
    QSet<int> check = clues;
    if (all) {
        check.clear();
        for (int k = 1; k <= clueCount(puzzle); ++k)
            check.insert(k);
    }
    for (int clue : check) {
        if (clue <= 0)
            continue;
        const bool was = completedClues.contains(clue);
        // Outside solving and deleted puzzles no clue counts as complete, which empties the set.
        const bool now = solving() || PuzzleMode == Deleted ? clueComplete(clue) : false;
        if (now)
            completedClues.insert(clue);
        else
            completedClues.remove(clue);
        if (was != now || all) {
            // listGreyed_ lets the pass after the aid is switched off still reach the lines and
            // take their grey away.
            if (aidOn(Aid::GreyCompleted) || listGreyed_)
                ShowCompletedInList(clue);
            if (was != now && aidOn(Aid::GreyCompleted)) {
                // The clue open in the answer window keeps its highlight in the strip; painting it
                // plain would lose the sign of which clue is being answered.
                const TSolveWindow* window = views_.solveWindow();
                const bool open = window && window->isVisible() && window->clueNumber == clue;
                paintStripCell(views_.strip->canvas(), clue, open ? ScreenColours::Highlight : ScreenColours::LetterCell);
                views_.strip->update();
            }
        }
    }
    if (all) {
        // Set after the loop, which needs the old value to know that greys must be removed.
        listGreyed_ = aidOn(Aid::GreyCompleted);
        if (views_.strip)
            views_.strip->repaintBox();
    }
}

void SolvingKit::ShowCompletedInList(int clue)
{
    QListWidget* list = views_.clueList();
    if (clue - 1 >= list->count())
        return;
    QListWidgetItem* item = list->item(clue - 1);
    if (aidOn(Aid::GreyCompleted) && completedClues.contains(clue)) {
        item->setForeground(kCompletedLine);
        listGreyed_ = true;
    } else {
        // Back to the list's own colour, as if never set.
        item->setData(Qt::ForegroundRole, QVariant());
    }
}

// Keys the kit answers in the main window.

bool SolvingKit::KitKey(const QKeyEvent& e)
{
    // Returning true keeps the key from the window, false lets it through. The key that ends a
    // pause is swallowed so that it does not also type a letter. Modifiers alone do not end it, or
    // the first key of a shortcut would.
    if (solvingPaused) {
        switch (e.key()) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_Meta:
            return false;
        default:
            Resume();
            return true;
        }
    }
    if (!solving() || (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) || !cursorSet())
        return false;
    // A letter is pencil or ink before it is drawn, also when it is the letter the cell held.
    if (aidOn(Aid::Pencil) && e.key() >= Qt::Key_A && e.key() <= Qt::Key_Z) {
        // The pencil mark is settled here and the key then goes on to be typed, so the letter is
        // drawn in the right style at once and followLetters need not redraw it.
        if (pencilOn())
            pencilCells.insert(makeCellRef(cursorCol, cursorRow));
        else
            pencilCells.remove(makeCellRef(cursorCol, cursorRow));
        return false;
    }
    if (e.key() == Qt::Key_Delete && aidOn(Aid::DeleteInPlace)) {
        EraseInPlace();
        return true;
    }
    if (e.key() == Qt::Key_Backspace && aidOn(Aid::BackspacePastBlack))
        return BackspaceOverBlack();
    return false;
}

// Empties the cursor's cell and leaves the cursor there. On an empty cell nothing changes and the
// puzzle is not marked as modified, though KitKey still takes the key.
void SolvingKit::EraseInPlace()
{
    const CellPos p{cursorCol, cursorRow};
    if (puzzle.entry(p.col, p.row) == 0)
        return;
    // Taken before the entry changes, because the announcement tells its followers the letters as
    // they were.
    const EntriesSnapshot before = snapshotEntries(puzzle);
    puzzle.setEntry(p.col, p.row, 0);
    puzzleModified = true;
    paintCellAsShown(views_.grid->canvas(), p.col, p.row);
    views_.grid->update(gridCellRect(p.col, p.row));
    document_.announceLetters(before, ' ', false);
    ShowLetterElsewhere(p);
    document_.announceAnswers();
}

// Steps back over closed cells to the nearest open one: with a letter, two black cells and then
// the cursor, it lands on the letter. If there is no open cell before it, false is returned and
// nothing has changed, so the window handles Backspace itself.
bool SolvingKit::BackspaceOverBlack()
{
    // Only at a word's first cell with a black cell before it; elsewhere Backspace is its own.
    std::optional<CellPos> prev = previousCell(cursorCol, cursorRow);
    if (!prev || openToCursor(prev->col, prev->row))
        return false;
    while (prev && !openToCursor(prev->col, prev->row))
        prev = previousCell(prev->col, prev->row);
    if (!prev)
        return false;
    const EntriesSnapshot before = snapshotEntries(puzzle);
    // Without the erasing aid, or on an empty cell, only the cursor moves and the puzzle stays
    // unmodified.
    const bool erases = aidOn(Aid::BackspaceErases) && puzzle.entry(prev->col, prev->row) != 0;
    if (erases) {
        puzzle.setEntry(prev->col, prev->row, 0);
        puzzleModified = true;
    }
    // The cursor moves before the letters are announced, since followLetters ends by updating the
    // bar, which may take its clue from the cursor's cell.
    MoveCursorTo(*prev);
    if (erases) {
        document_.announceLetters(before, 8, false);
        ShowLetterElsewhere(*prev);
    }
    document_.announceCursor();
    document_.announceAnswers();
    return true;
}
