#pragma once
#include "AidMenuItems.h"
#include "AidViews.h"
#include "puzzle/PuzzleDocument.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSet>
#include <utility>

class AidsController;
class QAction;
class QKeyEvent;
class QLabel;
class WindowKeys;

// The modern solver's kit, each piece an aid of its own: the current-clue
// bar, the whole word lit, the jump to the next empty cell, reveal and check
// for the whole puzzle, the autocheck, pause and the hidden timer, completed
// clues greyed, the pencil, Delete in place, Backspace over black cells and
// the clue answer window's place. It follows the puzzle document, owns its
// menu items and state, and writes the shared fields the grid draws from.
class SolvingKit : public QObject {
    Q_OBJECT
public:
    // stripPanel is the acrostic strip's panel, which the bar stands above.
    SolvingKit(PuzzleDocument& document, AidsController& aids, const AidViews& views, QWidget* stripPanel);
    ~SolvingKit() override;

    QAction* RevealLetter1;
    QAction* RevealPuzzle1;
    QAction* CheckPuzzle1;
    QAction* ClearWrong1;
    QAction* Pause1;
    QAction* HideTimer1;
    QAction* Pencil1;
    QLabel* ClueBar;

    void RevealLetter1Click();
    void RevealPuzzle1Click();
    void CheckPuzzle1Click();
    void ClearWrong1Click();
    void Pause1Click();
    void Resume();
    void HideTimer1Click();
    void Pencil1Click();

    bool pencilOn() const;
    // The text the bar shows for clue i: its letter, definition and letters so far.
    static QString barText(int clue);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void createItems();
    void placeItems();
    // The document's signals and the aids' switches.
    void followAboutToChange();
    void followSolvingStarted();
    void followLoaded();
    void followLetters(const LetterChange& change);
    void followCursor();
    void followAnswers();
    void followSolutionCleared();
    void followAidsSwitched();
    void followClueWindow(int j);

    bool KitKey(const QKeyEvent& e);
    bool BackspaceOverBlack();
    void EraseInPlace();
    void JumpToNextEmpty(const LetterChange& change);
    void MoveCursorTo(const CellPos& p);

    void RelightWord();
    void UpdateCompleted(const QSet<int>& clues, bool all);
    void ShowCompletedInList(int clue);
    void UpdateBar();
    void PlaceBar();
    void ShiftForBar(bool on);
    void RepaintCells(const QSet<int>& refs);
    void ShowLetterElsewhere(const CellPos& p);
    void LoadMarks();
    void SaveMarks();
    CellPos TargetCell() const;

    PuzzleDocument& document_;
    AidsController& aids_;
    AidViews views_;
    QWidget* stripPanel_;
    AidMenuItems items_;
    WindowKeys* windowKeys_ = nullptr;
    QList<QPointer<QWidget>> covers_;                 // over the grid and the clues while paused
    QList<std::pair<QPointer<QWidget>, QRect>> unshifted_; // where the bar moved things from
    bool listGreyed_ = false;     // the clue list's lines carry greys of ours
    bool windowMoved_ = false;    // the clue answer window stands where the aid put it
};
