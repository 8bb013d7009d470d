#pragma once
#include "puzzle/PuzzleRecord.h"

// Record-level answer edits, by the rule of the answer strip: a letter goes
// into the smallest empty position of the answer.

// Gives the free letter cell (c, r) to clue's answer; returns the position it
// took, or 0 when the cell is not free or the answer has no empty position.
int giveCellToClue(PuzzleRecord& record, int clue, int c, int r);
// Takes position k of clue's answer back; false when it was empty.
bool takeLetterFromClue(PuzzleRecord& record, int clue, int k);
