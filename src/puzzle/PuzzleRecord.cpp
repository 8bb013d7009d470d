/*
 * Converts, labels and checks the fields of the fixed-layout puzzle record. Clue text passes
 * between stored bytes and QString, cell references are decoded to positions, and recordFitsGrid
 * tests the sizes before using them to walk the grid.
 */
#include "PuzzleRecord.h"
#include "platform/AnsiText.h"

#include <cstring>

QString PuzzleRecord::clueDefinition(int clue) const
{
    // The length byte can say up to 255, so it is capped at the 60 bytes stored.
    const ClueTextEntry& e = clueText[clue - 1];
    return withoutControls(ansiToText(QByteArrayView(e.text, qMin<int>(e.length, kClueTextCapacity))));
}

void PuzzleRecord::setClueDefinition(int clue, const QString& text)
{
    ClueTextEntry& e = clueText[clue - 1];
    const QByteArray bytes = textToAnsi(text).left(kClueTextCapacity);
    // Zeroed first so that a shorter text leaves no tail of the old one in the record.
    std::memset(e.text, 0, sizeof e.text);
    std::memcpy(e.text, bytes.constData(), std::size_t(bytes.size()));
    e.length = std::uint8_t(bytes.size());
}

void PuzzleRecord::clear()
{
    std::memset(this, 0, sizeof *this);
    columnCount = 10;
    rowCount = 8;
}

CellPos AnswerCell(const PuzzleRecord& record, int n)
{
    return decodeCellRef(record.answer(n));
}

QString ClueLabel(int clue)
{
    if (clue >= 1 && clue <= 26)
        return QString(QChar('A' + clue - 1));
    if (clue >= 27 && clue <= 31)
        return QString(QChar('a' + clue - 27));
    return {};
}

int clueCountOf(const PuzzleRecord& record)
{
    // Searched from the top, so gaps count: with only clues 1 and 3 placed the result is 3.
    for (int i = kMaxClues; i >= 1; --i)
        if (record.answer(100 + i) != 0)
            return i;
    return 0;
}

bool recordFitsGrid(const PuzzleRecord& rec)
{
    if (rec.columnCount < 1 || rec.columnCount > kMaxColumns || rec.rowCount < 1 || rec.rowCount > kMaxRows)
        return false;
    for (int c = 1; c <= rec.columnCount; ++c)
        for (int r = 1; r <= rec.rowCount; ++r) {
            const int u = rec.use(c, r);
            if (u == 0 || u == 1)
                continue;
            // 205 is letter 2 of clue 5.
            const int clue = u % 100, k = u / 100;
            if (u < 0 || clue < 1 || clue > kMaxClues || k < 1 || k > kMaxClues)
                return false;
        }
    for (int n = 1; n <= kAnswerMapSize; ++n) {
        const std::int16_t ref = rec.answer(n);
        if (ref == 0)
            continue;
        // 1207 is column 12, row 7; a negative reference gives a column below 1 and is refused.
        const CellPos p = decodeCellRef(ref);
        if (p.col < 1 || p.col > rec.columnCount || p.row < 1 || p.row > rec.rowCount)
            return false;
    }
    return true;
}

QString letterText(std::uint8_t code)
{
    return code ? QString(ansiChar(code)) : QString();
}
