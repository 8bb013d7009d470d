#pragma once
#include "puzzle/PuzzleRecord.h"

#include <string_view>
#include <vector>

// Which free cells take the letters added to an answer. The letters are spread
// over the quotation: a cell in a word of the quotation that holds fewer of
// the answer's letters comes first, then one farther from them, and two
// neighbouring cells of one word never go to the same answer while any other
// cell holding the letter is free. Gives an empty list when some letter has
// no free cell at all.
std::vector<CellPos> chooseCells(const PuzzleRecord& record, int clue, std::string_view letters);
