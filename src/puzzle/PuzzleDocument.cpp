/*
 * Finds the letters that differ from a snapshot and signals them to followers, so the snapshot
 * must be taken before the change.
 */
#include "PuzzleDocument.h"
#include "SharedState.h"

#include <algorithm>

std::vector<CellPos> changedCells(const EntriesSnapshot& before, const PuzzleRecord& now)
{
    std::vector<CellPos> changed;
    const int columns = std::clamp<int>(now.columnCount, 0, kMaxColumns);
    const int rows = std::clamp<int>(now.rowCount, 0, kMaxRows);
    // Columns are 12 bytes apart whatever the row count: cell (2, 3) is byte 14.
    for (int c = 1; c <= columns; ++c)
        for (int r = 1; r <= rows; ++r)
            if (before[std::size_t((c - 1) * kMaxRows + (r - 1))] != now.entry(c, r))
                changed.push_back({c, r});
    return changed;
}

void PuzzleDocument::announceLetters(const EntriesSnapshot& before, int key, bool fromClueWindow)
{
    LetterChange change{before, changedCells(before, puzzle), key, fromClueWindow};
    if (!change.cells.empty())
        emit lettersChanged(change);
}
