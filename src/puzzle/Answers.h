#pragma once
#include "puzzle/PuzzleRecord.h"

#include <string>
#include <vector>

// How the assistant reads the clue answers of a record.

// The letters of clue's answer as every reader sees them: positions from 1 up
// to the first empty one; a blanked cell reads as '?'.
std::string answerText(const PuzzleRecord& record, int clue);
// The number of positions 1..31 of clue's answer that name a cell.
int assignedLetters(const PuzzleRecord& record, int clue);
// The clue has a first letter and nothing else.
bool holdsOnlyFirstLetter(const PuzzleRecord& record, int clue);
// Clues 1..clueCount that have a first letter.
std::vector<int> cluesWithFirstLetter(const PuzzleRecord& record);

// A letter cell that no answer has taken and that holds a letter A..Z.
bool isFreeLetterCell(const PuzzleRecord& record, int c, int r);
