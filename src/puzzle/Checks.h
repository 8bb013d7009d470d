#pragma once
#include "puzzle/PuzzleRecord.h"

#include <vector>

// Checking and revealing the solver's letters.

// The word holding cell (c, r): the cells from the black cell (or grid start)
// before it to the black cell (or grid end) after it, in reading order, so a
// word that ends at the right edge goes on in the next row as the cursor does.
// Empty for a black cell or one outside the grid.
std::vector<CellPos> wordCells(const PuzzleRecord& record, int c, int r);

// The cells among these that hold a letter that is not the solution's.
std::vector<CellPos> wrongLetters(const PuzzleRecord& record, const std::vector<CellPos>& cells);

// Puts the solution's letter into each of the cells; those that did not hold
// it already are marked as revealed for the puzzle file: given, not found.
void revealLetters(PuzzleRecord& record, const QString& puzzlePath, const std::vector<CellPos>& cells);

// Cells whose letter was revealed, kept per puzzle file for the program's run.
void markRevealed(const QString& puzzlePath, const CellPos& cell);
bool wasRevealed(const QString& puzzlePath, const CellPos& cell);
void forgetRevealed();
void forgetRevealed(const QString& puzzlePath);

// The clue whose answer holds cell (c, r) while solving; 0 for none.
int clueOfCell(const PuzzleRecord& record, int c, int r);
