#pragma once
#include "WordList.h"
#include "puzzle/PuzzleRecord.h"

#include <string>
#include <vector>

// Where each answer stands, as the assistant lists them all at once.
enum class AnswerState {
    FirstLetterOnly,
    InProgress,  // a word of the list begins with it
    Word,        // a word of the list, 3 letters or more
    NotInList,   // no word of the list is or begins with it
};

struct AnswerLine {
    int clue = 0;
    std::string text;  // as answerText reads it
    AnswerState state = AnswerState::FirstLetterOnly;
};

// Every clue with a first letter, in clue order. Without a word list an
// answer of more than one letter counts as in progress: nothing can judge it.
std::vector<AnswerLine> answerLines(const PuzzleRecord& record, const WordList& words);
