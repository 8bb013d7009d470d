#pragma once
#include "WordList.h"
#include "puzzle/PuzzleRecord.h"

// The letters of the quotation that no answer has taken yet.
struct LetterPool {
    LetterCounts counts{};  // per letter A..Z
    int total = 0;
    int cluesWithOnlyFirstLetter = 0;
};

LetterPool letterPoolOf(const PuzzleRecord& record);
