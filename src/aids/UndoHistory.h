#pragma once
#include "puzzle/EntriesSnapshot.h"

#include <cstdint>
#include <vector>

// Undo and redo of the solver's letters, one step per action (a key, a
// revealed word, a cleared grid), back to the puzzle's loading.
class UndoHistory {
public:
    struct CellChange {
        CellPos cell;
        std::uint8_t before = 0, after = 0;
    };

    // Forgets every step: a puzzle was loaded.
    void reset();
    // One step from the letters as they were to what the record holds now; an
    // action that changed no letter makes none. A new step drops what was undone.
    void commit(const EntriesSnapshot& before, const PuzzleRecord& now);

    bool canUndo() const { return done_ > 0; }
    bool canRedo() const { return done_ < steps_.size(); }
    // Puts the letters of the last step back (or forward); the cells it touched.
    std::vector<CellPos> undo(PuzzleRecord& record);
    std::vector<CellPos> redo(PuzzleRecord& record);

private:
    std::vector<std::vector<CellChange>> steps_;
    std::size_t done_ = 0;
};
