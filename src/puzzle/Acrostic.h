#pragma once
#include "puzzle/PuzzleRecord.h"

#include <array>

// The clue answers of a record: which grid cell each answer letter is. These
// functions keep the two directions (answerMap and cellUse) in step and never
// touch anything outside the grid or an answer's 31 positions.

// The highest clue (1..31) whose first letter is placed; 0 when none is.
int clueCount(const PuzzleRecord& record);

// Every position 1..31 of a clue's answer; a hole or an unused position is (0, 0).
std::array<CellPos, kMaxClues> answerPositions(const PuzzleRecord& record, int clue);

// Letters of the answer as every reader takes them: from position 1 up to the first hole.
int answerLength(const PuzzleRecord& record, int clue);

// The smallest empty position 1..31 of the answer; 0 when all 31 are filled.
int firstFreePosition(const PuzzleRecord& record, int clue);

// True when (c, r) is a letter cell of the grid not yet taken by an answer.
bool cellIsFree(const PuzzleRecord& record, int c, int r);

// Hands a free letter cell to the clue's answer, in its first empty position.
// Returns that position, or 0 when nothing changed (no such clue, the cell is
// outside the grid, black or taken, or the answer has all 31 positions).
int assignCellToClue(PuzzleRecord& record, int clue, int c, int r);

// Gives letter k (2..31) of the clue's answer back to the grid. Position 1,
// the acrostic's own letter, stays. Returns the cell freed, (0, 0) for none.
CellPos takeBackLetter(PuzzleRecord& record, int clue, int k);

// Gives every letter 2..31 of the clue's answer back, holes or not; returns how many.
int spillAnswer(PuzzleRecord& record, int clue);
