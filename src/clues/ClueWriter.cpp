/*
 * Reads what the clue writer needs from a PuzzleRecord, where letter k of clue n has its cell
 * reference at answer index n + 100 * k and a reference of 0 means none.
 */
#include "ClueWriter.h"
#include "platform/AnsiText.h"

bool clueExists(const PuzzleRecord& record, int clue)
{
    return clue >= 1 && clue <= kMaxClues && record.answer(clue + 100) != 0;
}

QString answerLettersOf(const PuzzleRecord& record, int clue)
{
    QString letters;
    if (clue < 1 || clue > kMaxClues)
        return letters;
    // Clue 3 looks at 103, 203, 303 and so on; a reference off the grid or a solution cell of 0
    // adds no letter.
    for (int k = 1; k <= kMaxClues; ++k) {
        const std::int16_t ref = record.answer(clue + 100 * k);
        if (ref == 0)
            continue;
        const CellPos p = decodeCellRef(ref);
        if (p.col < 1 || p.col > kMaxColumns || p.row < 1 || p.row > kMaxRows)
            continue;
        if (const std::uint8_t code = record.sol(p.col, p.row))
            letters += ansiChar(code);
    }
    return letters;
}

QString writerClueLabel(int clue)
{
    if (clue >= 27 && clue <= 31)
        return QString(2, QChar('a' + clue - 27));
    return ClueLabel(clue);
}

int nextBlankClue(const PuzzleRecord& record, int clue)
{
    // The walk ends at kMaxClues at the latest, since clueExists is false for any higher number.
    while (!record.clueDefinition(clue).isEmpty() && clueExists(record, clue + 1))
        ++clue;
    return clue;
}
