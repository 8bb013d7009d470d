#pragma once
#include "WordList.h"
#include "puzzle/PuzzleRecord.h"

#include <QString>
#include <chrono>
#include <string>
#include <vector>

// Autofill: an answer for every clue that holds only its first letter, such
// that every free letter of the quotation is used exactly once, every answer
// is a word of the list of at least 3 letters and no word is used twice.
// Common words are preferred: the wider levels of the list are searched only
// when the common ones cannot finish.

struct FillAnswer {
    int clue = 0;
    std::string word;  // the whole answer, its first letter included
};

struct FillSearch {
    enum class Outcome { Filled, NothingToFill, NoFill, TimedOut };
    Outcome outcome = Outcome::NoFill;
    std::vector<FillAnswer> answers;
    long steps = 0;     // search nodes visited, over all levels tried
    int widestLevel = 0;  // the widest level the fill needed
};

// One answer letter placed by a fill, so that it can be taken back.
struct PlacedLetter {
    int answerIndex = 0;
    CellPos cell;
};

struct AutofillResult {
    FillSearch search;
    std::vector<PlacedLetter> placed;  // empty unless the record was changed
    QString message;                   // what to tell the constructor
};

// Looks for a fill of the record's free letters; the record is not changed.
// The word levels are searched side by side, each in a thread of its own,
// and the fill of the narrowest level that finds one is taken.
FillSearch findFill(const PuzzleRecord& record, const WordList& words,
                    std::chrono::milliseconds budget = std::chrono::seconds(5));

// Finds a fill and writes it into the record; when none is found the record
// is left exactly as it was.
AutofillResult autofill(PuzzleRecord& record, const WordList& words,
                        std::chrono::milliseconds budget = std::chrono::seconds(5));

// Takes back the letters of a fill that are still where the fill put them.
void undoFill(PuzzleRecord& record, const std::vector<PlacedLetter>& placed);
