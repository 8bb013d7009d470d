#pragma once
#include "puzzle/PuzzleRecord.h"

// A puzzle of 31 columns and 11 rows laid out from a quotation, its letter
// cells dealt out in reading order to `clues` clue answers of at most nine
// letters each (cells beyond that stay untaken), and every clue defined.
PuzzleRecord quotationPuzzle(int clues = 31);
