// The acrostic strip and the answer strip under the grid.
#include "Palimphrase.h"
#include "grid/AcrosticStrips.h"
#include "platform/PaintBox.h"
#include "puzzle/SharedState.h"

// The leading :: picks the free function of the same name; without it the lookup would find this
// method.
void TPalimphrase::AcrosticInputBoxPaint()
{
    ::AcrosticInputBoxPaint(AcrosticInputBox->canvas(), AcrosticInputBox->width(), AcrosticInputBox->height());
}

void TPalimphrase::AcrosticInputBox2Paint()
{
    ::AcrosticInputBox2Paint(AcrosticInputBox2->canvas(), AcrosticInputBox2->width(), AcrosticInputBox2->height());
}

void TPalimphrase::AcrosticInputBoxMouseDown(int X)
{
    // Only a click on a clue's cell of the strip counts.
    InputViews v = inputViews();
    // Clues count from 1 and 0 means that no clue was hit, while list rows count from 0: clue 3 is
    // row 2.
    const int clue = stripClueAt(X, v.panelWidth);
    if (clue == 0)
        return;
    const int j = clue - 1;
    if (PuzzleMode == Solving) {
        // Solving: open that clue's answer window, as a click on its line would.
        ClueList->setCurrentRow(j);
        OpenClueAnswer(ClueList->currentRow());
        GridImage->repaintBox();
        RefreshClueLine(ClueList->currentRow());
    } else if (PuzzleMode == EditingAcrostic) {
        // Constructing answers: the clicked clue becomes the one cells go to.
        selectClueForAnswer(v, j);
        // The selection went through the views in v, so the drawing still has to be shown.
        showDrawing();
    }
}

void TPalimphrase::AcrosticInputBox2MouseDown(int X)
{
    InputViews v = inputViews();
    ::AcrosticInputBox2MouseDown(v, X);
    showDrawing();
}
