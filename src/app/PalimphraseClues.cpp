// The clue definition writer, opened from the main window's tool panel.
#include "Palimphrase.h"
#include "Windows.h"
#include "clues/Autoclue.h"
#include "platform/PaintBox.h"
#include "puzzle/SharedState.h"
#include "puzzle/ShowWarning.h"

void TPalimphrase::AutoclueBtnClick()
{
    // Clues are written once the grid's letters are settled.
    if (PuzzleMode == EditingGrid) {
        ShowWarning(QStringLiteral("Cannot access clues while editing grid!"));
        return;
    }
    // The writer shows the answers as they are: no fill lands meanwhile.
    Document.announceAboutToChange();
    // Over the grid, a cell lower than its centre.
    const QSize frame = Autoclue->frameGeometry().size();
    Autoclue->move((GridImage->width() - frame.width()) / 2 + 3,
                   (GridImage->height() - frame.height()) / 2 + cellSize);
    // The writer opens at the clue being worked on, if any.
    Autoclue->currentClue = activeClue;
    // Nothing is read back: the writer stores the definitions itself.
    Autoclue->ShowModal();
    // The definitions may have changed; the assistant shows their health.
    Document.announceAnswers();
}
