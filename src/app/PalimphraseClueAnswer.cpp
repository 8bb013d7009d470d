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
    // 1.
    ClearCursor();
    // 2.
    paintStripCell(AcrosticInputBox->canvas(), j + 1, ScreenColours::Highlight);
    AcrosticInputBox->update();
    // 3.
    SolveWindow->clueNumber = std::int16_t(j + 1);
    Aids->ClueWindowOpening(j);
    SolveWindow->ShowModal();
    // 4. The solver may just have typed the first letter.
    paintStripCell(AcrosticInputBox->canvas(), j + 1, ScreenColours::LetterCell);
    AcrosticInputBox->update();
    Aids->ClueWindowClosed(j);
}

void TPalimphrase::RefreshClueLine(int j)
{
    // 1, 2.
    if (j >= 0 && j < ClueList->count()) {
        const QString line = clueLineText(j).left(255);
        if (ClueList->item(j)->text() != line)
            ClueList->item(j)->setText(line);
    }
    // 3.
    ClueList->clearSelection();
    ClueList->setCurrentRow(-1);
    AcrosticPanel->setFocus();
}

void TPalimphrase::ClueListClick()
{
    const int line = ClueList->currentRow();
    OpenClueAnswer(line);
    GridImage->repaintBox();
    RefreshClueLine(line);
}
