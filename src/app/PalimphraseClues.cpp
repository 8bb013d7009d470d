// The clue definition writer, opened from the main window's tool panel.
#include "Palimphrase.h"
#include "Windows.h"
#include "clues/Autoclue.h"
#include "platform/PaintBox.h"
#include "puzzle/SharedState.h"
#include "puzzle/ShowWarning.h"

void TPalimphrase::AutoclueBtnClick()
{
    // 1.
    if (PuzzleMode == EditingGrid) {
        ShowWarning(QStringLiteral("Cannot access clues while editing grid!"));
        return;
    }
    // The writer shows the answers as they are: no fill lands meanwhile.
    Document.announceAboutToChange();
    // 2. Over the grid, a cell lower than its centre.
    const QSize frame = Autoclue->frameGeometry().size();
    Autoclue->move((GridImage->width() - frame.width()) / 2 + 3,
                   (GridImage->height() - frame.height()) / 2 + cellSize);
    // 3.
    Autoclue->currentClue = activeClue;
    // 4.
    Autoclue->ShowModal();
    // The definitions may have changed; the assistant shows their health.
    Document.announceAnswers();
}
