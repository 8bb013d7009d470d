/*
 * Turns a clue and the solver's entries into one line of text.
 */
#include "ClueList.h"
#include "platform/AnsiText.h"

QString clueListLine(const PuzzleRecord& record, int clue)
{
    QString line = record.clueDefinition(clue) + QStringLiteral("     ");
    for (int k = 1; k <= kMaxClues; ++k) {
        // Clue 3 reads elements 103, 203 and so on; column 0 ends the answer.
        const CellPos p = AnswerCell(record, clue + 100 * k);
        if (p.col == 0)
            break;
        const std::uint8_t e = record.entry(p.col, p.row);
        line += e ? QString(ansiChar(e)) + QLatin1Char(' ') : QStringLiteral("__ ");
    }
    return line;
}
