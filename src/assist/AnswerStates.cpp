/*
 * Sorts each started answer of the record into a state by testing its text against the word list,
 * the tests running from the most special case to the general one.
 */
#include "AnswerStates.h"
#include "puzzle/Answers.h"

std::vector<AnswerLine> answerLines(const PuzzleRecord& rec, const WordList& words)
{
    std::vector<AnswerLine> lines;
    for (int clue : cluesWithFirstLetter(rec)) {
        AnswerLine line{clue, answerText(rec, clue), AnswerState::InProgress};
        // A gap is a '?' in the text or a count of assigned letters that differs from the text's
        // length.
        const bool gap = line.text.find('?') != std::string::npos || assignedLetters(rec, clue) != int(line.text.size());
        if (line.text.size() == 1 && !gap)
            line.state = AnswerState::FirstLetterOnly;
        else if (words.empty())
            line.state = AnswerState::InProgress;
        else if (!gap && line.text.size() >= 3 && words.levelOf(line.text))
            line.state = AnswerState::Word;
        else if (gap) {
            // A cell blanked in the grid or a letter taken out of the middle: the constructor is at work on it.
            line.state = AnswerState::InProgress;
        } else {
            const auto [first, last] = words.prefixRange(line.text);
            bool longer = false;
            // An entry equal to the text is no continuation, so only a longer one counts, and the
            // first found ends the search.
            for (std::size_t i = first; i < last && !longer; ++i)
                longer = words.words()[i].text.size() > line.text.size();
            line.state = longer ? AnswerState::InProgress : AnswerState::NotInList;
        }
        lines.push_back(std::move(line));
    }
    return lines;
}
