/*
 * Ties the assistant's panel to the puzzle document and the main window. Document signals stop the
 * autofill, announce a new puzzle or run followChange, which brings visibility, layout and the
 * followed clue into line with the puzzle's mode. The panel is made on the first open, so code
 * that can run earlier tests panel_ first. The menu commands check the mode and then go through
 * open, after which the panel exists.
 */
#include "AssistController.h"
#include "ConstructionAssistant.h"
#include "puzzle/SharedState.h"

namespace {

bool constructingNow()
{
    return PuzzleMode == EditingGrid || PuzzleMode == EditingAcrostic;
}

} // namespace

// views is copied, but what its callbacks capture must stay alive as long as they can be called.
// place, shownChanged, writerOpen and refusedFile are called without a test, so they must be set.
AssistController::AssistController(PuzzleDocument& document, const AssistViews& views, QObject* parent)
    : QObject(parent), document_(document), views_(views)
{
    // A command about to change or replace the puzzle stops the autofill first.
    connect(&document_, &PuzzleDocument::aboutToChange, this, [this] {
        if (panel_)
            panel_->CancelAutofill(
                QStringLiteral("The autofill was stopped before the puzzle could change. Nothing was changed."));
    });
    connect(&document_, &PuzzleDocument::loaded, this, [this] {
        if (panel_)
            panel_->PuzzleLoaded();
    });
    connect(&document_, &PuzzleDocument::answersChanged, this, &AssistController::followChange);
    connect(&document_, &PuzzleDocument::modeChanged, this, &AssistController::followChange);
}

// Qt reports a widget as not visible while its parent is hidden, so this is then false too.
bool AssistController::isOpen() const
{
    return panel_ && panel_->isVisible();
}

// The callbacks are set once, before the panel is first shown; a later call only places and shows
// it again. The mode is not checked here, so callers do that.
void AssistController::open()
{
    if (!panel_) {
        panel_ = new TConstructionAssistant(views_.parent);
        if (const QString refused = views_.refusedFile(); !refused.isEmpty())
            panel_->setRefusedFile(refused);
        panel_->handCellsToClue = views_.handCellsToClue;
        panel_->recordChanged = views_.recordChanged;
        panel_->closed = [this] { views_.shownChanged(false); };
    }
    views_.place();
    panel_->show();
    panel_->raise();
    views_.shownChanged(true);
    panel_->FormShow();
}

void AssistController::close()
{
    if (!panel_)
        return;
    panel_->hide();
    panel_->CancelAutofill(QStringLiteral("Closing the assistant stopped the autofill. Nothing was changed."));
    views_.shownChanged(false);
}

void AssistController::followWriterClue(int clue)
{
    if (panel_)
        panel_->FollowWriterClue(clue);
}

// The mode is tested before open, or the panel would appear while the puzzle is being solved.
void AssistController::draftDefinitions()
{
    if (!constructingNow())
        return;
    open();
    panel_->DraftDefinitionsBtnClick();
}

void AssistController::undoDefinitions()
{
    if (!constructingNow())
        return;
    open();
    panel_->UndoDefinitionsBtnClick();
}

void AssistController::makePuzzle()
{
    if (!constructingNow())
        return;
    open();
    panel_->MakePuzzle();
}

// Hides the panel when construction ends but does not show it again when construction resumes.
// Follow runs for a hidden panel as well.
void AssistController::followChange()
{
    if (!panel_) {
        views_.shownChanged(false);
        return;
    }
    // The pool would give a solver the answers away.
    if (!constructingNow())
        panel_->hide();
    if (panel_->isVisible())
        views_.place();
    views_.shownChanged(panel_->isVisible());
    // Definition ideas follow the clue writer only while it is open.
    if (!views_.writerOpen())
        panel_->FollowWriterClue(0);
    panel_->Follow();
}
