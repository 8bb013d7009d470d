#pragma once
#include "WordList.h"
#include "puzzle/PuzzleRecord.h"

#include <string>
#include <unordered_set>
#include <vector>

struct Suggestion {
    std::string word;  // the whole answer, upper case
    int level = 0;
};

// Words for clue's answer: they begin with the answer's letters so far, their
// other letters are all in the pool, they have at least 3 letters and are no
// other clue's answer nor a refused word (upper case), and they keep the
// answer rules against the other answers that are words and the quotation
// (answerrules::AnswerGuard). Common words come
// first, then those whose length is nearest the average the pool and the open
// clues call for. None for a clue without a first letter or with a gap in its
// answer.
std::vector<Suggestion> suggestWords(const PuzzleRecord& record, const WordList& words, int clue,
                                     std::size_t limit = 60,
                                     const std::unordered_set<std::string>& refused = {});

// The answer length the pool and the open clues call for, for clue.
int targetLength(const PuzzleRecord& record, int clue);

// Hands the letters of word that follow the answer so far to clue, each to a
// free cell chosen by chooseCells. Returns the cells, in order, or nothing
// (and changes nothing) when word does not continue the answer or its letters
// are not all free.
std::vector<CellPos> takeSuggestion(PuzzleRecord& record, int clue, const std::string& word);
