// The construction assistant's command and what the main window lends it.
#include "Palimphrase.h"
#include "Windows.h"
#include "assist/AssistController.h"
#include "assist/ConstructionAssistant.h"
#include "assist/RefusedWords.h"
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

void TPalimphrase::createAssistant()
{
    AssistViews v;
    v.parent = ToolPanel;
    v.refusedFile = [] { return settings ? RefusedWords::pathBeside(settings->path()) : QString(); };
    // A word from the assistant lands exactly as the constructor's clicks on its cells would.
    v.handCellsToClue = [this](const std::vector<CellPos>& cells) {
        InputViews iv = inputViews();
        for (const CellPos& p : cells)
            ::AssignCellToClue(iv, p.col, p.row);
        showDrawing();
    };
    v.recordChanged = [this] {
        puzzleModified = true;
        GridImage->repaintBox();
        AcrosticInputBox->repaintBox();
        AcrosticInputBox2->repaintBox();
        Document.announceAnswers();
    };
    v.place = [this] { PlaceConstructionAssistant(); };
    v.writerOpen = [] { return !Autoclue || Autoclue->isVisible(); };
    v.shownChanged = [this](bool open) { ConstructionAssistant1->setChecked(open); };
    Assist = new AssistController(Document, v, this);
    // The commands that only construction has follow the mode.
    const auto followMode = [this] {
        const bool constructing = constructingNow();
        ConstructionAssistant1->setEnabled(constructing);
        EditQuotation1->setEnabled(constructing);
        for (QAction* a : {DraftDefinitions1, UndoDefinitions1, MakePuzzle1})
            a->setEnabled(constructing);
    };
    connect(&Document, &PuzzleDocument::answersChanged, this, followMode);
    connect(&Document, &PuzzleDocument::modeChanged, this, followMode);
}

void TPalimphrase::ConstructionAssistant1Click()
{
    if (!constructingNow()) {
        ConstructionAssistant1->setChecked(false);
        return;
    }
    // The menu item opens and closes the panel.
    if (Assist->isOpen()) {
        Assist->close();
        return;
    }
    if (Autoclue)
        Autoclue->onClueShown = [this](int clue) { Assist->followWriterClue(clue); };
    Assist->open();
}

void TPalimphrase::DraftDefinitions1Click()
{
    if (Autoclue)
        Autoclue->onClueShown = [this](int clue) { Assist->followWriterClue(clue); };
    Assist->draftDefinitions();
}

void TPalimphrase::UndoDefinitions1Click()
{
    Assist->undoDefinitions();
}

void TPalimphrase::MakePuzzle1Click()
{
    if (Autoclue)
        Autoclue->onClueShown = [this](int clue) { Assist->followWriterClue(clue); };
    Assist->makePuzzle();
}

void TPalimphrase::PlaceConstructionAssistant()
{
    // Below the strips where the clue list stands while solving, left of the
    // tool buttons and the hint panel: nothing of the grid, the strips or the
    // buttons is ever covered.
    const int margin = 8;
    const int right = std::min(AcrosticBtn->x(), ExtraPanel->x()) - margin;
    Assist->panel()->setGeometry(margin, margin, std::max(0, right - margin),
                                 std::max(0, ToolPanel->height() - 2 * margin));
}
