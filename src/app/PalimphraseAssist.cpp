// The construction assistant's command and what the main window does for it.
#include "Palimphrase.h"
#include "assist/ConstructionAssistant.h"
#include "grid/AcrosticStrips.h"
#include "platform/PaintBox.h"
#include "puzzle/SharedState.h"

#include <QGuiApplication>
#include <QScreen>

void TPalimphrase::ConstructionAssistant1Click()
{
    if (PuzzleMode != EditingGrid && PuzzleMode != EditingAcrostic)
        return;
    if (!ConstructionAssistant) {
        ConstructionAssistant = new TConstructionAssistant(this);
        // A word from the assistant lands exactly as the constructor's clicks on its cells would.
        ConstructionAssistant->handCellsToClue = [this](const std::vector<CellPos>& cells) {
            InputViews v = inputViews();
            for (const CellPos& p : cells)
                ::AssignCellToClue(v, p.col, p.row);
            showDrawing();
        };
        ConstructionAssistant->recordChanged = [this] {
            puzzleModified = true;
            GridImage->repaintBox();
            AcrosticInputBox->repaintBox();
            AcrosticInputBox2->repaintBox();
            PuzzleChanged();
        };
        // Beside the main window where the screen has room, else at its right edge.
        const QRect screen = (this->screen() ? this->screen() : QGuiApplication::primaryScreen())->availableGeometry();
        const QRect main = frameGeometry();
        int x = main.right() + 8;
        if (x + ConstructionAssistant->width() > screen.right())
            x = screen.right() - ConstructionAssistant->width();
        ConstructionAssistant->move(std::max(screen.left(), x), std::max(screen.top(), main.top()));
    }
    ConstructionAssistant->show();
    ConstructionAssistant->raise();
    ConstructionAssistant->FormShow();
}

void TPalimphrase::PuzzleChanged()
{
    SolvingTimerUpdate();
    const bool constructing = PuzzleMode == EditingGrid || PuzzleMode == EditingAcrostic;
    ConstructionAssistant1->setEnabled(constructing);
    EditQuotation1->setEnabled(constructing);
    if (!ConstructionAssistant)
        return;
    // The pool would give a solver the answers away.
    if (!constructing)
        ConstructionAssistant->hide();
    ConstructionAssistant->Follow();
}
