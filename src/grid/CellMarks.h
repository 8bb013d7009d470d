#pragma once
#include <QColor>

class Canvas;
struct Font;

// What the solving aids add to a drawn cell: the active clue's tint, the
// corner labels (the cell's number in the quotation and its clue letter), the
// mark of a revealed letter, and the letter size. Each shows only with its aid on.

// The fill a letter cell gets: the tint instead of white for the active clue's cells.
QColor cellFill(int col, int row, const QColor& fill);

// The colour a cell's letter is drawn in: grey for a pencilled letter.
QColor letterColour(int col, int row, const QColor& colour);

// The fill of clue i's strip cell: grey once its answer is complete, with that aid on.
QColor stripFill(int clue, const QColor& fill);

// The corner labels and the revealed mark of grid cell (c, r), drawn on its
// square; number is its place in the quotation (0: count it now).
void decorateGridCell(Canvas& canvas, int col, int row, int number = 0);

// Clue i's letter in the corner of its acrostic-strip cell at left.
void decorateStripCell(Canvas& canvas, int left, int clue);

// How the type of a cell is sized at the current cell size and aids: the
// corner labels and the letter never touch and none is below 8 pixels; where
// the cell has no room for both, the labels give way.
struct CellType {
    int labelPx = 0;    // the corner labels' pixel size; 0: none drawn
    int labelTop = 0;   // the top of the labels' text box within the cell
    int letterPx = 0;   // the letter's pixel height; 0: the font's own size
    int letterTop = 0;  // the top of the letter's box within the cell
    bool clearOfQTail = true;  // the letter clears the tail of a Q label (else no Q label is drawn)
};
CellType cellType(const Font& letterFont);

// The letter font at the size the aids ask for: about 55% of the cell's
// height with larger letters on (less where the labels need the room), else
// the font's own 10 points.
void applyLetterSize(Font& font);

// Where in a cell the letter's box starts, for the canvas's letter font:
// centred, or lower where the corner labels stand above it.
int letterTop(Canvas& canvas);

// Whether an aid draws over a cell's own look (labels, tint, marks, letter
// size): then letters drawn over a cell leave what is under them.
bool cellMarksShown();

// The place of cell (c, r) among the quotation's letters, from 1; 0 for a black cell.
int quotationNumber(int col, int row);
