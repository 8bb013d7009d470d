#pragma once
#include "InputViews.h"
#include "puzzle/PuzzleRecord.h"

#include <QColor>
#include <QRegion>
#include <optional>

// Mouse clicks on the grid and typed keys, turned into letters in the record.

// The next and previous cell in reading order; nullopt at the grid's ends.
std::optional<CellPos> nextCell(int c, int r);
std::optional<CellPos> previousCell(int c, int r);

// Not black and, in EditingGrid, not taken by an answer.
bool openToCursor(int c, int r);

// The key in upper case when it is one the grid takes (Backspace, Enter,
// space, "+", A to Z); 0 otherwise.
int acceptedKey(int key);

void GridImageMouseDown(InputViews& views, int x, int y);
// A typed key; the grid pixels it drew besides the cell it landed on and the
// cursor's new cell (the next word, when typing went on past a black cell).
QRegion FormKeyPress(InputViews& views, int key);

// What a key puts into a cell: where, over which fill, which letter.
struct KeyTarget {
    int col = 0, row = 0;
    QColor fill;
    char letter = ' ';
    bool stepped = false;
};

QRegion TypeIntoCell(InputViews& views, int key, int c, int r);

// An arrow key: the cursor moves one letter cell in the direction (dc, dr),
// left and right in reading order, up and down in the column, over black
// cells. With no cursor it starts from the cell it was last on, else at the
// grid's first cell. False when there is nowhere to go.
bool MoveCursor(InputViews& views, int dc, int dr);
void StepBack(KeyTarget& target);
