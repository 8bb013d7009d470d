#pragma once
#include "puzzle/PuzzleRecord.h"

#include <QString>
#include <QVector>

// The puzzle as every exchange format shows it: the letter cells numbered in
// reading order, and each clue with the cells of its answer in order.
struct ViewCell {
    int col = 0, row = 0;  // from 1
    bool black = false;
    char letter = 0;       // 'A'..'Z', or 0 for a letter blanked while editing
    char entry = 0;        // the solver's letter, or 0
    int number = 0;        // position in the quotation, from 1; 0 for a black cell
    int clue = 0;          // the clue whose answer takes the cell, or 0
};

struct ViewClue {
    int index = 0;         // ClueIndex
    QString label;         // "A".."Z", "a".."e"
    QString definition;
    QVector<int> cells;    // indexes into PuzzleView::cells, in answer order
};

struct PuzzleView {
    int columns = 0, rows = 0;
    QVector<ViewCell> cells;  // reading order: row by row, each row left to right
    QVector<ViewClue> clues;  // in clue order; positions of the acrostic without a clue are left out
    int letterCount = 0;

    const ViewCell& at(int col, int row) const { return cells[(row - 1) * columns + (col - 1)]; }
    int indexOf(int col, int row) const { return (row - 1) * columns + (col - 1); }
};

// The record must fit the grid (recordFitsGrid): every loaded record does.
PuzzleView viewOf(const PuzzleRecord& record);

// The quotation as one line: its letters with one space where black cells
// part the words. Blanked letters show as "?".
QString quotationText(const PuzzleView& view);
// The first letters of the answers in clue order.
QString acrosticText(const PuzzleView& view);
