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
    // 1.
    if (cursorCol != 0 || cursorRow != 0)
        HighlightRun(cursorCol, cursorRow, ScreenColours::LetterCell);
    // 2.
    if (!ClueList->selectedItems().isEmpty() || ClueList->currentRow() >= 0) {
        ClueList->clearSelection();
        ClueList->setCurrentRow(-1);
    }
    // Step 1 hid the cursor but kept it: once the verdict has been read, its
    // run shows again, so that the next key lands where the solver can see.
    const auto showCursorAgain = [this] {
        if (PuzzleMode == Solving && (cursorCol != 0 || cursorRow != 0))
            HighlightRun(cursorCol, cursorRow, ScreenColours::Highlight);
    };
    // 3.
    switch (scoreGrid(puzzle)) {
    case Verdict::Incomplete:
        // 4.
        modalSeam().messageBox(QStringLiteral("Puzzle is not completed!"), QStringLiteral("Palimphrase"),
                               MsgIcon::Warning, MsgButtons::Ok);
        showCursorAgain();
        break;
    case Verdict::Mistakes: {
        // 5. The crosses go on top of the run.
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
        // 6. A celebration cut short asks nothing about a puzzle no longer solved on screen.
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
    // 5 and 6 come at the end however the batches end: the sound stops (also
    // when none was started) and the cursor is given back.
    struct Ending {
        ~Ending()
        {
            StopCelebrationSound();
            QApplication::restoreOverrideCursor();
        }
    };
    // 1.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const Ending ending;
    // 2.
    PlayCelebrationSound();
    // 3.
    RandomSource& random = celebrationRandom();
    random.seedFromClock();
    // 4. Each pause is one tick of its own length, so that a Save, before or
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
    // 1.
    const PuzzleRecord solved = puzzle;
    const EntriesSnapshot before = snapshotEntries(puzzle);
    clearEntries(puzzle);
    // 2. A file that cannot be written keeps what the screen still shows.
    try {
        WritePuzzleFile();
    } catch (const AppError&) {
        puzzle = solved;
        throw;
    }
    // 3.
    puzzleModified = false;
    // 4. The clue list and the strips showed the answers too.
    RepaintAfterReload();
    Document.announceSolutionCleared(before);
}

void TPalimphrase::DeletePuzzle()
{
    // 1.
    const QString removed = removedPuzzleName(puzzleFile);
    // 2.
    WritePuzzleFile();
    // 3.
    renameKeepingExisting(puzzleFile, removed);
    // 4.
    puzzleModified = false;
    PuzzleMode = Deleted;
    // 5.
    for (QAction* a : {Save1, Print1, ScorePuzzle1, ReverttoSaved1})
        a->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{UpdateBtn, CheatBtn, ClueList, AcrosticPanel})
        w->setEnabled(false);
    // 6.
    BylinePanel->setFontColor(QColor(255, 0, 0));
    BylinePanel->setCaption(QStringLiteral("!!! DELETED !!!"));
    // 7.
    setWindowTitle(QStringLiteral("Palimphrase"));
}
