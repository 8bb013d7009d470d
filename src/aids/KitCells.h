#pragma once
#include "puzzle/PuzzleRecord.h"
#include "puzzle/SharedState.h"

#include <vector>

// Small rules the parts of the solver's kit share about the grid as it stands.
namespace kit {

inline bool solving()
{
    return PuzzleMode == Solving;
}

inline bool cursorSet()
{
    return cursorCol != 0 || cursorRow != 0;
}

// A solver's entry that holds a letter (a space is none).
inline bool filled(std::uint8_t e)
{
    return e != 0 && e != ' ';
}

// Every letter cell of the grid, in reading order.
inline std::vector<CellPos> allLetterCells()
{
    std::vector<CellPos> cells;
    for (int r = 1; r <= puzzle.rowCount; ++r)
        for (int c = 1; c <= puzzle.columnCount; ++c)
            if (puzzle.sol(c, r) != kBlackCell)
                cells.push_back({c, r});
    return cells;
}

} // namespace kit
