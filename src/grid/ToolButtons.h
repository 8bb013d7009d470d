#pragma once
#include "InputViews.h"

// What the tool buttons do to the record and the pictures; the main window
// adds the clue list and the messages.

// "acrostic": EditingGrid to EditingAcrostic.
void AcrosticBtnClick(InputViews& views);
// "grid": EditingAcrostic to EditingGrid.
void GridBtnClick(InputViews& views);

enum class SpillOutcome { Spilled, NothingToSpill, DisabledWhileEditingGrid };
// "spill": gives the active clue's letters 2..31 back to the grid.
SpillOutcome SpillBtnClick(InputViews& views);

// "cheat" held down: the solution letters of every empty cell in grey, over
// whatever colour the grid shows there; nothing is stored.
void CheatBtnMouseDown(InputViews& views);
// Released: the grid and the strip drawn again.
void CheatBtnMouseUp(InputViews& views);
