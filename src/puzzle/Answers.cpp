/*
 * Reads clue answers from a record without changing it. A hole matters: answerText stops at the
 * first one, while assignedLetters counts past it, so with positions 1, 2 and 4 filled the text
 * has two letters and the count is three.
 */
#include "Answers.h"
#include "puzzle/Acrostic.h"

std::string answerText(const PuzzleRecord& record, int clue)
{
    std::string text;
    for (int k = 1; k <= kMaxClues; ++k) {
        const CellPos p = AnswerCell(record, clue + 100 * k);
        if (p.col == 0)
            break;
        const std::uint8_t ch = record.sol(p.col, p.row);
        text += ch >= 'A' && ch <= 'Z' ? char(ch) : '?';
    }
    return text;
}

int assignedLetters(const PuzzleRecord& record, int clue)
{
    int n = 0;
    for (int k = 1; k <= kMaxClues; ++k)
        n += record.answer(clue + 100 * k) != 0;
    return n;
}

bool holdsOnlyFirstLetter(const PuzzleRecord& record, int clue)
{
    // Both tests are needed, since a lone letter could sit at a later position.
    return record.answer(clue + 100) != 0 && assignedLetters(record, clue) == 1;
}

std::vector<int> cluesWithFirstLetter(const PuzzleRecord& record)
{
    std::vector<int> clues;
    // The count is the highest clue with a first letter, so clues below it may lack one and are
    // tested singly.
    const int count = clueCountOf(record);
    for (int i = 1; i <= count; ++i)
        if (record.answer(100 + i) != 0)
            clues.push_back(i);
    return clues;
}

bool isFreeLetterCell(const PuzzleRecord& record, int c, int r)
{
    const std::uint8_t ch = record.sol(c, r);
    return cellIsFree(record, c, r) && ch >= 'A' && ch <= 'Z';
}
