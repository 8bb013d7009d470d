#pragma once
#include "IpuzSource.h"
#include "puzzle/PuzzleRecord.h"

#include <vector>

// Where each letter cell of the source goes in the record (where[i] for
// source cell i); the record gets the grid, its letters and its blocks.

// A grid that fits the record goes in cell for cell.
void placeAsItStands(const Source& src, PuzzleRecord& rec, std::vector<CellPos>& where);
// A grid that does not, or one with a letter written as two here (Æ as AE),
// is laid out again by the builder, the quotation's letters in reading order
// with one black cell between words; whereSecond[i] is where the second of
// two letters goes. Refused when a letter is missing or the quotation is too
// long for any grid.
void placeAgain(const Source& src, PuzzleRecord& rec, std::vector<CellPos>& where, std::vector<CellPos>& whereSecond);
