#pragma once
#include "grid/InputViews.h"

// Typing a clue's answer while constructing: in EditingAcrostic with a clue
// active, a letter hands the active clue a free cell holding it, the one the
// assistant's cell choice picks, exactly as a click on that cell would;
// Backspace gives the answer's last letter back. Returns true when the key
// was taken (also when there was nothing to do for it).
bool typeAnswerKey(InputViews& views, int key);
