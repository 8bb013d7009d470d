#pragma once
#include "grid/InputViews.h"

#include <functional>

class Canvas;
class PaintBox;
class Panel;
class QAction;
class QListWidget;
class QMenu;
class QObject;
class QString;
class QWidget;
class TSolveWindow;

// The parts of the main window the aids draw on and stand in: the window
// hands them over once, after laying out its controls.
struct AidViews {
    QWidget* window = nullptr;        // owns the aids' menu items; its activation runs the timer
    QMenu* options = nullptr;         // the Options menu, where the aids' items stand
    QAction* itemsBefore = nullptr;   // the aids' items go above this one (Preferences...)
    QWidget* toolPanel = nullptr;     // holds the timer's panel
    Panel* bylinePanel = nullptr;     // the timer's panel stands beside it
    PaintBox* grid = nullptr;         // GridImage
    PaintBox* strip = nullptr;        // AcrosticInputBox
    PaintBox* answers = nullptr;      // AcrosticInputBox2
    std::function<QListWidget*()> clueList;     // made when first used
    std::function<TSolveWindow*()> solveWindow; // the clue answer window
    std::function<InputViews()> inputViews;
    std::function<void()> fillClueList;
    std::function<void()> openSelectedClue;     // as a click on the clue list's current line
    std::function<void(QObject*, const QString&)> setHint;
    std::function<void(const QString&)> showStatus;  // a line in the status panel
    // Scoring's verdict and its cross, which the timer's run rule and the checks use.
    std::function<bool()> solved;
    std::function<void(Canvas&, int col, int row)> crossMistake;
};
