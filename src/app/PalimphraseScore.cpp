// Scoring the solver's grid, the celebration and the solved dialog's actions.
#include "Palimphrase.h"
#include "Windows.h"
#include "aids/AidsController.h"
#include "clues/Celebrate.h"
#include "clues/OkSolved.h"
#include "clues/RemovedPuzzle.h"
#include "clues/Scoring.h"
#include "clues/SoundTable.h"
#include "puzzle/PuzzleBuilder.h"
#include "grid/ScreenColours.h"
#include "platform/FileError.h"
#include "platform/IniFile.h"
#include "platform/ModalSeam.h"
#include "platform/PaintBox.h"
#include "platform/Panel.h"
#include "platform/Timer.h"
#include "puzzle/PuzzleFile.h"
#include "puzzle/SettingsKeys.h"
#include "puzzle/SharedState.h"

#include <QApplication>

void TPalimphrase::ScorePuzzle1Click()
{
    // Take the highlight off the cursor's run; the cursor itself stays.
    if (cursorCol != 0 || cursorRow != 0)
        HighlightRun(cursorCol, cursorRow, ScreenColours::LetterCell);
    // No clue line stays chosen while the grid is judged.
    if (!ClueList->selectedItems().isEmpty() || ClueList->currentRow() >= 0) {
        ClueList->clearSelection();
        ClueList->setCurrentRow(-1);
    }
    // The run went white above but the cursor was kept: once the verdict has
    // run shows again, so that the next key lands where the solver can see.
    const auto showCursorAgain = [this] {
        if (PuzzleMode == Solving && (cursorCol != 0 || cursorRow != 0))
            HighlightRun(cursorCol, cursorRow, ScreenColours::Highlight);
    };
    // Judge the grid: all right, some letters wrong, or cells still empty.
    switch (scoreGrid(puzzle)) {
    case Verdict::Incomplete:
        // Empty cells: there is nothing to judge yet.
        modalSeam().messageBox(QStringLiteral("Puzzle is not completed!"), QStringLiteral("Palimphrase"),
                               MsgIcon::Warning, MsgButtons::Ok);
        showCursorAgain();
        break;
    case Verdict::Mistakes: {
        // Wrong letters are crossed out on request, on top of the run.
        PlayMistakesSound();
        const bool see = modalSeam().messageBox(QStringLiteral("Do you want to see your mistakes?"),
                                                QStringLiteral("Oops!"), MsgIcon::Question, MsgButtons::YesNo)
            == ModalResult::Yes;
        showCursorAgain();
        if (see)
            ShowMistakes();
        break;
    }
    case Verdict::Solved:
        // Solved: a celebration cut short asks nothing about a puzzle no longer solved on screen.
        if (!Celebrate())
            break;
        OkSolvedDlg->setSolvingTime(Aids->SolvedTimeText());
        switch (OkSolvedDlg->ShowModal()) {
        case ModalResult::Clear: ClearSolution(); break;
        case ModalResult::Delete: DeletePuzzle(); break;
        default: break;
        }
        showCursorAgain();
        break;
    }
}

void TPalimphrase::ShowMistakes()
{
    drawMistakes(GridImage->canvas(), puzzle);
    GridImage->update();
}

bool TPalimphrase::Celebrate()
{
    // However the batches end, the sound stops (also when none was started)
    // and the cursor is given back.
    struct Ending {
        ~Ending()
        {
            StopCelebrationSound();
            QApplication::restoreOverrideCursor();
        }
    };
    // The hourglass while the grid celebrates.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const Ending ending;
    // The celebration's sound follows its own setting, not the sounds switch.
    PlayCelebrationSound();
    // Each celebration draws a different pattern.
    RandomSource& random = celebrationRandom();
    random.seedFromClock();
    // Each pause is one tick of its own length, so that a Save, before or
    // during the celebration, does not stretch it to its one-second tick.
    const QString file = puzzleFile;
    return runCelebration(GridImage->canvas(), puzzle, random, [&] {
        GridImage->update();
        Timer1->setInterval(25);
        responsivePause(*Timer1);
        // The user may have closed, replaced or changed the puzzle meanwhile.
        return PuzzleMode == Solving && puzzleFile == file && GridImage->isVisible()
               && scoreGrid(puzzle) == Verdict::Solved;
    });
}

void TPalimphrase::ClearSolution()
{
    // Empty the solver's cells, keeping the solved record should the write fail.
    const PuzzleRecord solved = puzzle;
    const EntriesSnapshot before = snapshotEntries(puzzle);
    clearEntries(puzzle);
    // A file that cannot be written keeps what the screen still shows.
    try {
        WritePuzzleFile();
    } catch (const AppError&) {
        puzzle = solved;
        throw;
    }
    // The cleared grid is what the file holds now.
    puzzleModified = false;
    // The clue list and the strips showed the answers too.
    RepaintAfterReload();
    Document.announceSolutionCleared(before);
}

void TPalimphrase::DeletePuzzle()
{
    // The file is renamed, not erased: it leaves the list of puzzles but stays on disk.
    const QString removed = removedPuzzleName(puzzleFile);
    // The solved letters are saved first, as Save does.
    WritePuzzleFile();
    // A file already holding the new name is never replaced.
    renameKeepingExisting(puzzleFile, removed);
    // Nothing is left unsaved, and the grid takes no more input.
    puzzleModified = false;
    PuzzleMode = Deleted;
    // With its file gone the puzzle commands and the solving controls have nothing to act on.
    for (QAction* a : {Save1, Print1, ScorePuzzle1, ReverttoSaved1})
        a->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{UpdateBtn, CheatBtn, ClueList, AcrosticPanel})
        w->setEnabled(false);
    // The byline says the puzzle is gone.
    BylinePanel->setFontColor(QColor(255, 0, 0));
    BylinePanel->setCaption(QStringLiteral("!!! DELETED !!!"));
    // The caption names no file any more.
    setWindowTitle(QStringLiteral("Palimphrase"));
}
