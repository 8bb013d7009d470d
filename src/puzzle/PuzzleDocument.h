#pragma once
#include "EntriesSnapshot.h"
#include "PuzzleRecord.h"

#include <QObject>
#include <vector>

// Letters that a key (or a command) changed in the record: the cells, the
// letters they held before, the key ('+' for a revealed letter, 0 for a
// command) and whether they were typed in the clue answer window.
struct LetterChange {
    EntriesSnapshot before{};
    std::vector<CellPos> cells;
    int key = 0;
    bool fromClueWindow = false;
};

// The puzzle in memory as the parts that follow it see it: the handlers that
// change the shared record say so here, and the aids, the construction
// assistant and the views connect to these signals rather than being called
// one by one. Every signal is sent on the interface thread, synchronously, so
// a follower has caught up by the time the handler goes on.
class PuzzleDocument : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The handlers' side: each says what it changed.
    void announceAboutToChange() { emit aboutToChange(); }
    void announceLoaded() { emit loaded(); }
    void announceSolvingStarted() { emit solvingStarted(); }
    // The cells whose letter differs from before, sent only when one does.
    void announceLetters(const EntriesSnapshot& before, int key, bool fromClueWindow);
    void announceAnswers() { emit answersChanged(); }
    void announceMode() { emit modeChanged(); }
    void announceCursor() { emit cursorMoved(); }
    void announceSolutionCleared(const EntriesSnapshot& before) { emit solutionCleared(before); }

signals:
    // A command is about to change or replace the puzzle: work computed for
    // the puzzle as it stands (the autofill) stops first.
    void aboutToChange();
    // A puzzle was read, built or brought back: what followed the last one starts again.
    void loaded();
    // A puzzle was put on screen for solving: its history and its timer begin.
    void solvingStarted();
    // Letters of the solver (or the constructor's grid) changed.
    void lettersChanged(const LetterChange& change);
    // The answers, the definitions or the active clue may have changed.
    void answersChanged();
    // The puzzle's mode may have changed (solving, constructing, none).
    void modeChanged();
    // The grid cursor moved.
    void cursorMoved();
    // The solved puzzle's letters were emptied (and saved) by the solved dialog's Clear.
    void solutionCleared(const EntriesSnapshot& before);
};

// The cells of the record's grid whose letter is not the one before held.
std::vector<CellPos> changedCells(const EntriesSnapshot& before, const PuzzleRecord& now);
