/*
 * Keeps the solver's letter changes as a list of steps with done_ as the dividing line: steps
 * before it can be undone, those from it on redone. commit() finds a step by comparing a snapshot
 * with the record, and undo() and redo() write the letters back and move done_ by one.
 */
#include "UndoHistory.h"

void UndoHistory::reset()
{
    steps_.clear();
    done_ = 0;
}

void UndoHistory::commit(const EntriesSnapshot& before, const PuzzleRecord& now, std::optional<Cleared> cleared)
{
    std::vector<CellChange> step;
    for (int c = 1; c <= kMaxColumns; ++c)
        for (int r = 1; r <= kMaxRows; ++r) {
            // The snapshot runs column by column, so column 2, row 1 is at index kMaxRows.
            const std::uint8_t was = before[std::size_t((c - 1) * kMaxRows + (r - 1))];
            if (was != now.entry(c, r))
                step.push_back({{c, r}, was, now.entry(c, r)});
        }
    if (step.empty())
        return;
    // Cuts off the undone steps, whose letters no longer follow from the record.
    steps_.resize(done_);
    steps_.push_back({std::move(step), std::move(cleared)});
    done_ = steps_.size();
}

const UndoHistory::Cleared* UndoHistory::clearedByUndo() const
{
    return canUndo() && steps_[done_ - 1].cleared ? &*steps_[done_ - 1].cleared : nullptr;
}

const UndoHistory::Cleared* UndoHistory::clearedByRedo() const
{
    return canRedo() && steps_[done_].cleared ? &*steps_[done_].cleared : nullptr;
}

std::vector<CellPos> UndoHistory::undo(PuzzleRecord& record)
{
    std::vector<CellPos> cells;
    if (!canUndo())
        return cells;
    for (const CellChange& ch : steps_[--done_].cells) {
        record.setEntry(ch.cell.col, ch.cell.row, ch.before);
        cells.push_back(ch.cell);
    }
    return cells;
}

std::vector<CellPos> UndoHistory::redo(PuzzleRecord& record)
{
    std::vector<CellPos> cells;
    if (!canRedo())
        return cells;
    for (const CellChange& ch : steps_[done_++].cells) {
        record.setEntry(ch.cell.col, ch.cell.row, ch.after);
        cells.push_back(ch.cell);
    }
    return cells;
}
