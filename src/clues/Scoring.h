#pragma once
#include "puzzle/PuzzleRecord.h"

class Canvas;

// Scoring the solver's grid against the solution.

enum class Verdict { Solved, Mistakes, Incomplete };

// A letter cell (by the solution) whose entry is not the solution letter.
bool cellIsWrong(const PuzzleRecord& record, int col, int row);

// Row by row: any wrong cell makes mistakes, an empty one (0 or space) makes
// incomplete, and incomplete stays.
Verdict scoreGrid(const PuzzleRecord& record);

// A red cross over every wrong cell, at the geometry of the last grid paint;
// the canvas pen is left as it was.
void drawMistakes(Canvas& canvas, const PuzzleRecord& record);
// The same cross over cell (c, r) alone.
void drawMistakeCross(Canvas& canvas, int col, int row);

// Empties every entry that is not the black-cell code, for another solve.
void clearEntries(PuzzleRecord& record);
