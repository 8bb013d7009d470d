#pragma once
#include "puzzle/PuzzleRecord.h"

// A puzzle as large as a puzzle gets where it counts: 31 clues whose answers
// take every letter of a 31 by 11 grid, 60-character definitions, and the
// solver's letters in every third cell.
PuzzleRecord fullPuzzle();
