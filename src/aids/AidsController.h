#pragma once
#include "AidMenuItems.h"
#include "AidViews.h"
#include "SolvingTimer.h"
#include "UndoHistory.h"
#include "puzzle/PuzzleDocument.h"

#include <QList>
#include <QObject>
#include <QString>

class QAction;
class QKeyEvent;
class QTimer;
class TSolvingAids;
class WindowKeys;

// The solving and editing aids beyond the classic program, as one part that
// follows the puzzle document: their dialog and menu items, undo and redo,
// the checks, the views that follow each letter, the active clue's tint, the
// cursor's memory, the navigation keys and the solving timer with its panel.
// It owns its history and its timer; the main window only hands it its views.
class AidsController : public QObject {
    Q_OBJECT
public:
    AidsController(PuzzleDocument& document, const AidViews& views);
    ~AidsController() override;

    // Menu items and the timer's panel.
    QAction* SolvingAids1;
    QAction* Undo1;
    QAction* Redo1;
    QAction* CheckLetter1;
    QAction* CheckWord1;
    QAction* RevealWord1;
    Panel* TimerPanel;

    void SolvingAids1Click();
    void Undo1Click();
    void Redo1Click();
    void CheckLetter1Click();
    void CheckWord1Click();
    void RevealWord1Click();

    // After an aid was switched (or read at start-up): the menu and every view show it.
    void AidsChanged();
    // The solving timer runs or pauses as the window and the puzzle are; its panel follows.
    void SolvingTimerUpdate();
    // Keeps the time in the file of times; a file that takes no write is said
    // once in the status panel and never raises.
    void StoreSolvingTime();
    // What the solved dialog says of the time taken ("" for nothing).
    QString SolvedTimeText();
    // The clue answer window opens on and has closed from clue j + 1.
    void ClueWindowOpening(int j);
    void ClueWindowClosed(int j);

    const UndoHistory& history() const { return history_; }
signals:
    // An aid was switched (or the switches read): what follows them shows the change.
    void aidsSwitched();
    // The clue answer window is about to open on clue j + 1.
    void clueWindowOpening(int j);

public:
    const SolvingTimer& timer() const { return timer_; }

private:
    void createItems();
    void placeItems();
    // The document's signals.
    void followLoaded();
    void followSolvingStarted();
    void followLetters(const LetterChange& change);
    void followCursor();
    void followSolutionCleared(const EntriesSnapshot& before);

    bool AidKey(const QKeyEvent& e);
    void UndoRedo(bool redo);
    // The solving timer of the puzzle on screen from this time on, paused as the rule says.
    void RestartTimer(qint64 ms);
    void OpenClueBeside(int step);
    void SwitchClueWindow(int step);
    void ShowLetterElsewhere(int col, int row, bool gridToo);
    void Retint(int clue);
    CellPos CheckedCell() const;
    // A red cross over each of the cells that holds a wrong letter.
    void CrossWrongLetters(const std::vector<CellPos>& cells);

    PuzzleDocument& document_;
    AidViews views_;
    UndoHistory history_;
    SolvingTimer timer_;
    TSolvingAids* dialog_ = nullptr;
    AidMenuItems items_;
    QTimer* solvingTick_ = nullptr;
    WindowKeys* windowKeys_ = nullptr;
    bool timesWriteReported_ = false;
};

// The text of clue line j + 1, its clue letter in front when that aid is on.
QString clueLineText(int j);
