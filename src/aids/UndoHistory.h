#pragma once
#include "puzzle/EntriesSnapshot.h"

#include <QtGlobal>
#include <cstdint>
#include <optional>
#include <vector>

// Undo and redo of the solver's letters, one step per action (a key, a
// revealed word, a cleared grid), back to the puzzle's loading.
class UndoHistory {
public:
    struct CellChange {
        CellPos cell;
        std::uint8_t before = 0, after = 0;
    };
    // What clearing the grid took besides the letters, which undoing it puts back.
    struct Cleared {
        std::optional<qint64> solvingMs;   // the timer's time, when it was timing this puzzle
        std::vector<CellPos> revealed;     // the letters that had been given
    };

    // Forgets every step: a puzzle was loaded.
    void reset();
    // One step from the letters as they were to what the record holds now; an
    // action that changed no letter makes none. A new step drops what was undone.
    void commit(const EntriesSnapshot& before, const PuzzleRecord& now, std::optional<Cleared> cleared = {});
    // The clear that the next undo (or redo) takes back (or does again); nullptr
    // when that step is not a clear.
    const Cleared* clearedByUndo() const;
    const Cleared* clearedByRedo() const;

    bool canUndo() const { return done_ > 0; }
    bool canRedo() const { return done_ < steps_.size(); }
    // Puts the letters of the last step back (or forward); the cells it touched.
    std::vector<CellPos> undo(PuzzleRecord& record);
    std::vector<CellPos> redo(PuzzleRecord& record);

private:
    struct Step {
        std::vector<CellChange> cells;
        std::optional<Cleared> cleared;
    };
    std::vector<Step> steps_;
    std::size_t done_ = 0;
};
