// The clue list and the clue answer window.
#include "Palimphrase.h"
#include "Windows.h"
#include "aids/AidsController.h"
#include "grid/AcrosticStrips.h"
#include "grid/ScreenColours.h"
#include "grid/SolveWindow.h"
#include "platform/ErrorGuard.h"
#include "platform/PaintBox.h"
#include "platform/Panel.h"
#include "puzzle/ClueList.h"
#include "puzzle/SharedState.h"

void TPalimphrase::OpenClueAnswer(int j)
{
    if (j < 0 || j >= kMaxClues)
        return;
    // Drop the grid's cursor: the answer window types into the clue's cells instead.
    ClearCursor();
    // Mark the clue's strip cell while its answer is being typed.
    paintStripCell(AcrosticInputBox->canvas(), j + 1, ScreenColours::Highlight);
    AcrosticInputBox->update();
    // Open the answer window on this clue.
    SolveWindow->clueNumber = std::int16_t(j + 1);
    Aids->ClueWindowOpening(j);
    SolveWindow->ShowModal();
    // Unmark the strip cell; the solver may just have typed its first letter.
    paintStripCell(AcrosticInputBox->canvas(), j + 1, ScreenColours::LetterCell);
    AcrosticInputBox->update();
    Aids->ClueWindowClosed(j);
}

void TPalimphrase::RefreshClueLine(int j)
{
    // Rebuild the clue's line and replace it only if it changed.
    if (j >= 0 && j < ClueList->count()) {
        const QString line = clueLineText(j).left(255);
        if (ClueList->item(j)->text() != line)
            ClueList->item(j)->setText(line);
    }
    // No line stays chosen: the keys go back to the strip.
    ClueList->clearSelection();
    ClueList->setCurrentRow(-1);
    AcrosticPanel->setFocus();
}

void TPalimphrase::ClueListClick()
{
    // Is -1 when no row is current: OpenClueAnswer then returns at once, and RefreshClueLine only
    // resets the selection and focus.
    const int line = ClueList->currentRow();
    OpenClueAnswer(line);
    GridImage->repaintBox();
    RefreshClueLine(line);
}
