// The construction assistant's command and what the main window does for it.
#include "Palimphrase.h"
#include "Windows.h"
#include "assist/ConstructionAssistant.h"
#include "clues/Autoclue.h"
#include "grid/AcrosticStrips.h"
#include "platform/IniFile.h"
#include "platform/PaintBox.h"
#include "platform/Panel.h"
#include "puzzle/SharedState.h"

namespace {

bool constructingNow()
{
    return PuzzleMode == EditingGrid || PuzzleMode == EditingAcrostic;
}

} // namespace

void TPalimphrase::ConstructionAssistant1Click()
{
    if (!constructingNow()) {
        ConstructionAssistant1->setChecked(false);
        return;
    }
    // The menu item opens and closes the panel.
    if (ConstructionAssistant && ConstructionAssistant->isVisible()) {
        ConstructionAssistant->hide();
        ConstructionAssistant->CancelAutofill(
            QStringLiteral("Closing the assistant stopped the autofill. Nothing was changed."));
        ConstructionAssistant1->setChecked(false);
        return;
    }
    if (!ConstructionAssistant) {
        ConstructionAssistant = new TConstructionAssistant(ToolPanel);
        if (settings)
            ConstructionAssistant->setRefusedFile(RefusedWords::pathBeside(settings->path()));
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
            Document.announceAnswers();
        };
        ConstructionAssistant->closed = [this] { ConstructionAssistant1->setChecked(false); };
        if (Autoclue)
            Autoclue->onClueShown = [this](int clue) {
                if (ConstructionAssistant)
                    ConstructionAssistant->FollowWriterClue(clue);
            };
    }
    PlaceConstructionAssistant();
    ConstructionAssistant->show();
    ConstructionAssistant->raise();
    ConstructionAssistant1->setChecked(true);
    ConstructionAssistant->FormShow();
}

void TPalimphrase::PlaceConstructionAssistant()
{
    // Below the strips where the clue list stands while solving, left of the
    // tool buttons and the hint panel: nothing of the grid, the strips or the
    // buttons is ever covered.
    const int margin = 8;
    const int right = std::min(AcrosticBtn->x(), ExtraPanel->x()) - margin;
    ConstructionAssistant->setGeometry(margin, margin, std::max(0, right - margin),
                                       std::max(0, ToolPanel->height() - 2 * margin));
}

void TPalimphrase::connectAssistant()
{
    // A command about to change or replace the puzzle stops the autofill first.
    connect(&Document, &PuzzleDocument::aboutToChange, this, [this] {
        if (ConstructionAssistant)
            ConstructionAssistant->CancelAutofill(
                QStringLiteral("The autofill was stopped before the puzzle could change. Nothing was changed."));
    });
    connect(&Document, &PuzzleDocument::loaded, this, [this] {
        if (ConstructionAssistant)
            ConstructionAssistant->PuzzleLoaded();
    });
    connect(&Document, &PuzzleDocument::answersChanged, this, &TPalimphrase::FollowPuzzleForAssistant);
    connect(&Document, &PuzzleDocument::modeChanged, this, &TPalimphrase::FollowPuzzleForAssistant);
}

void TPalimphrase::FollowPuzzleForAssistant()
{
    const bool constructing = constructingNow();
    ConstructionAssistant1->setEnabled(constructing);
    EditQuotation1->setEnabled(constructing);
    if (!ConstructionAssistant) {
        ConstructionAssistant1->setChecked(false);
        return;
    }
    // The pool would give a solver the answers away.
    if (!constructing)
        ConstructionAssistant->hide();
    if (ConstructionAssistant->isVisible())
        PlaceConstructionAssistant();
    ConstructionAssistant1->setChecked(ConstructionAssistant->isVisible());
    // Definition ideas follow the clue writer only while it is open.
    if (Autoclue && !Autoclue->isVisible())
        ConstructionAssistant->FollowWriterClue(0);
    ConstructionAssistant->Follow();
}
