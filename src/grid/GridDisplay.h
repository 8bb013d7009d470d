#pragma once
#include <QColor>
#include <QRect>
#include <QRegion>
#include <QString>
#include <cstdint>

class Canvas;

// Drawing the quotation grid into the grid's paint box. All of it reads the
// shared puzzle state; the canvas carries the grid font.

// The letter a non-black cell shows in the current mode ("" for none).
QString cellLetter(int col, int row);

// The whole grid picture for a box of width w and height h; in PendingOpen it
// first reads the puzzle file again and moves to EditingAcrostic.
void paintGridImage(Canvas& canvas, int w, int h);

// Repaints the cell and the following cells of its run in fillColour.
void HighlightRun(Canvas& canvas, int col, int row, const QColor& fillColour);

// Takes the grid cursor away, repainting its run white.
void ClearCursor(Canvas& canvas);

// A square from (left, top) cellSize + 1 wide and (bottom - top) high, in the
// brush colour with a black outline, and the letter centred on it at glyphTop.
void drawLetterBox(Canvas& canvas, int left, int top, int bottom, const QString& letter);

// The pixels of grid cell (c, r), outline included, as of the last grid paint.
QRect gridCellRect(int col, int row);

// Grid cell (c, r) filled with fill and showing letter ("" for none).
void paintGridCell(Canvas& canvas, int col, int row, const QColor& fill, const QString& letter);

// Whether cell (c, r) lies in the cursor's run, which the grid shows yellow.
bool inCursorRun(int col, int row);

// The pixels of the cells of the cursor's run (none without a cursor).
QRegion cursorRunRegion();

// Letter cell (c, r) drawn again as a full paint would show it now.
void paintCellAsShown(Canvas& canvas, int col, int row);
