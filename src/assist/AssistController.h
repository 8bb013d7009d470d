#pragma once
#include "puzzle/PuzzleDocument.h"
#include "puzzle/PuzzleRecord.h"

#include <QObject>
#include <QString>
#include <functional>
#include <vector>

class QWidget;
class TConstructionAssistant;

// What the main window lends the construction assistant: where its panel
// lives and how a change made there reaches the grid and the strips.
struct AssistViews {
    QWidget* parent = nullptr;   // the panel's parent: the tool panel
    // Where the words never used are kept (beside the settings file), asked when the panel is made.
    std::function<QString()> refusedFile;
    // Gives the cells, in order, to the active clue as grid clicks do.
    std::function<void(const std::vector<CellPos>&)> handCellsToClue;
    // The record was changed in the panel in some other way: the window shows it.
    std::function<void()> recordChanged;
    // Lays the panel out in the window.
    std::function<void()> place;
    // The clue writer is on screen (its clue is followed only then).
    std::function<bool()> writerOpen;
    // The panel was opened or closed (the menu item's check follows).
    std::function<void(bool open)> shownChanged;
};

// The construction assistant as one part that follows the puzzle document:
// it makes its panel when first opened, stops a running autofill before the
// puzzle changes, starts afresh when another puzzle is loaded and hides
// itself while the puzzle is solved, since its pool would give the answers away.
class AssistController : public QObject {
    Q_OBJECT
public:
    AssistController(PuzzleDocument& document, const AssistViews& views, QObject* parent = nullptr);

    // The panel, nullptr until first opened.
    TConstructionAssistant* panel() const { return panel_; }
    bool isOpen() const;
    // Makes the panel the first time, then shows it over the current puzzle.
    void open();
    // Hides the panel; a running autofill stops with a note that says why.
    void close();
    // The clue the clue writer shows, 0 when it is closed.
    void followWriterClue(int clue);

    // The panel's commands from the menu: each opens the panel, where what
    // it did shows. Drafted definitions for the complete answers that have
    // none, and their undo in one step; and Make Puzzle, the autofill, the
    // drafting and the health check in a row.
    void draftDefinitions();
    void undoDefinitions();
    void makePuzzle();

private:
    void followChange();

    PuzzleDocument& document_;
    AssistViews views_;
    TConstructionAssistant* panel_ = nullptr;
};
