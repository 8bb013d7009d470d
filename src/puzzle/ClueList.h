#pragma once
#include "PuzzleRecord.h"

#include <QString>

// The height of a line of the clue list on screen, whatever its font says.
constexpr int kClueLineHeight = 19;

// One line of the clue list: the definition, five spaces, then each answer
// letter the solver has filled in followed by a space, or "__ " for a blank.
QString clueListLine(const PuzzleRecord& record, int clue);
