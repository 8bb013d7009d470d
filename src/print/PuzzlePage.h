#pragma once
#include "PrintJob.h"

class Printer;

// Layout of the puzzle page in printer pixels.
struct PuzzlePageLayout {
    int pageUnit = 0;   // grid cell side, margin and unit of horizontal placement
    int rowHeight = 0;  // one clue row: two text lines
    int maxRows = 0;
    int answerStep = 0;
};

// The puzzle as a solver gets it on paper: heading, small numbered grid and the
// clue list with a blank and a cell number per answer letter. Landscape; follows
// grid pages in their open document, and ends the document.
void PrintPuzzlePage(Printer& printer, PrintJob& job);

// The heading line at the top of the current page.
void PrintPuzzlePageHeading(Printer& printer, const PrintJob& job, const PuzzlePageLayout& layout, int pageNo);

// The grid below the heading; fills numbers and returns the y just below it.
int PrintPuzzlePageGrid(Printer& printer, const PuzzlePageLayout& layout, CellNumbers& numbers);
