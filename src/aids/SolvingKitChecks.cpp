// The solver's kit: reveal and check over the whole puzzle, and the marks kept beside the times.
#include "SolvingKit.h"
#include "KeptMarks.h"
#include "KitCells.h"
#include "SolvingTimer.h"
#include "grid/GridDisplay.h"
#include "platform/FileError.h"
#include "platform/IniFile.h"
#include "platform/ModalSeam.h"
#include "platform/PaintBox.h"
#include "puzzle/AidSwitches.h"
#include "puzzle/Checks.h"
#include "puzzle/SharedState.h"

using kit::solving;
using kit::cursorSet;
using kit::filled;
using kit::allLetterCells;

// Checked and pencil marks replace the current sets, while revealed cells are added to those
// already recorded for the puzzle. A set whose aid is off is left as it is, so the caller empties
// the sets first. Nothing is painted here.
void SolvingKit::LoadMarks()
{
    if (!settings || puzzleFile.isEmpty())
        return;
    const QString times = timesFilePath(settings->path());
    if (aidOn(Aid::KeepMarks)) {
        for (int ref : storedCells(times, RevealedSection, puzzleFile))
            markRevealed(puzzleFile, decodeCellRef(std::int16_t(ref)));
        checkedCells = storedCells(times, CheckedSection, puzzleFile);
    }
    if (aidOn(Aid::Pencil))
        pencilCells = storedCells(times, PencilSection, puzzleFile);
}

// Writes the marks under the current puzzleFile, so it has to run before another puzzle takes its
// place. Marks whose aid is off are not written, which leaves what was stored for them untouched.
void SolvingKit::SaveMarks()
{
    // A deleted puzzle keeps nothing.
    if (!settings || puzzleFile.isEmpty() || PuzzleMode != Solving)
        return;
    const QString times = timesFilePath(settings->path());
    try {
        if (aidOn(Aid::KeepMarks)) {
            storeCells(times, RevealedSection, puzzleFile, revealedCells.value(puzzleFile));
            storeCells(times, CheckedSection, puzzleFile, checkedCells);
        }
        if (aidOn(Aid::Pencil))
            storeCells(times, PencilSection, puzzleFile, pencilCells);
    } catch (const AppError&) {
        // The file of times is the timer's too, which says once that it cannot be written.
    }
}

// Reveal and check.

void SolvingKit::RevealLetter1Click()
{
    // A cell that already holds the right letter is left alone, so it is not recorded as revealed.
    const CellPos p = TargetCell();
    if (!solving() || !aidOn(Aid::MoreChecks) || p.col == 0 || puzzle.sol(p.col, p.row) == kBlackCell
        || puzzle.entry(p.col, p.row) == puzzle.sol(p.col, p.row))
        return;
    const EntriesSnapshot before = snapshotEntries(puzzle);
    revealLetters(puzzle, puzzleFile, {p});
    puzzleModified = true;
    paintCellAsShown(views_.grid->canvas(), p.col, p.row);
    views_.grid->update(gridCellRect(p.col, p.row));
    // The key 0 is no letter, so followLetters removes the cell's pencil mark and does not jump to
    // another cell.
    document_.announceLetters(before, 0, false);
    ShowLetterElsewhere(p);
    document_.announceAnswers();
}

void SolvingKit::RevealPuzzle1Click()
{
    if (!solving() || !aidOn(Aid::MoreChecks))
        return;
    if (modalSeam().messageBox(QStringLiteral("Reveal every letter of the puzzle?"), QStringLiteral("Reveal Puzzle"),
                               MsgIcon::Question, MsgButtons::YesNo)
        != ModalResult::Yes)
        return;
    const std::vector<CellPos> cells = allLetterCells();
    // Taken only after the question is answered with Yes, and before revealLetters changes the
    // entries.
    const EntriesSnapshot before = snapshotEntries(puzzle);
    revealLetters(puzzle, puzzleFile, cells);
    puzzleModified = true;
    views_.grid->repaintBox();
    document_.announceLetters(before, 0, false);
    views_.fillClueList();
    // This comes after the list is filled, so the greys are set on the lines as they now stand.
    UpdateCompleted({}, true);
    document_.announceAnswers();
}

void SolvingKit::CheckPuzzle1Click()
{
    if (!solving() || !aidOn(Aid::MoreChecks))
        return;
    // Earlier marks stay in checkedCells; this set holds just the cells found now, for the
    // repaint. No entry changes, so nothing is announced.
    QSet<int> marked;
    for (const CellPos& p : wrongLetters(puzzle, allLetterCells())) {
        checkedCells.insert(makeCellRef(p.col, p.row));
        marked.insert(makeCellRef(p.col, p.row));
    }
    RepaintCells(marked);
}

void SolvingKit::ClearWrong1Click()
{
    if (!solving() || !aidOn(Aid::MoreChecks))
        return;
    // The list is made before any letter is erased and serves all the later steps, since the cells
    // can no longer be found as wrong once they are empty.
    const std::vector<CellPos> wrong = wrongLetters(puzzle, allLetterCells());
    if (wrong.empty())
        return;
    const EntriesSnapshot before = snapshotEntries(puzzle);
    QSet<int> cleared;
    for (const CellPos& p : wrong) {
        puzzle.setEntry(p.col, p.row, 0);
        cleared.insert(makeCellRef(p.col, p.row));
    }
    puzzleModified = true;
    // Announced before the repaint, so that followLetters has already dropped the check and pencil
    // marks of the emptied cells when they are drawn.
    document_.announceLetters(before, 0, false);
    RepaintCells(cleared);
    for (const CellPos& p : wrong)
        ShowLetterElsewhere(p);
    document_.announceAnswers();
}
