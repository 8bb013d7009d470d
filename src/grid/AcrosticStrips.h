#pragma once
#include "InputViews.h"

#include <QColor>

class Canvas;

// The acrostic strip (one cell per clue, its first letter) and the answer
// strip (the 31 slots of the active clue's answer), drawn from the shared state.

void AcrosticInputBoxPaint(Canvas& strip, int width, int height);
void AcrosticInputBox2Paint(Canvas& answers, int width, int height);

// Clue i's cell in the acrostic strip, in fill, with its first letter.
void paintStripCell(Canvas& strip, int clue, const QColor& fill);

// Left edge of the 31 answer slots in a box of the given width.
int answerStripLeft(int width);

// The clue (1..clueCount) a click at x on the acrostic strip names; 0 for none.
int stripClueAt(int x, int panelWidth);

// The acrostic-strip click in EditingAcrostic, for clue j + 1.
void SelectActiveClue(InputViews& views, int j);
void selectClueForAnswer(InputViews& views, int j);

// A click on non-black grid cell (c, r) in EditingAcrostic.
void AssignCellToClue(InputViews& views, int c, int r);

// A click at x on the answer strip; only EditingAcrostic takes letters back.
void AcrosticInputBox2MouseDown(InputViews& views, int x);
// Gives letter k (2..31) of the active clue's answer back to the grid, as a
// click on its slot does; nothing for an empty slot or slot 1.
void takeBackSlot(InputViews& views, int k);
