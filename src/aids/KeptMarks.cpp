/*
 * Packs a set of cell references into a short hexadecimal text and back, and keeps that text in a
 * settings file under a key made from the puzzle's path. Storing encodes first, then reads the old
 * value to decide whether an empty text needs writing. Both directions share one numbering of the
 * cells, row by row from 0, so changing it would misplace marks already stored.
 */
#include "KeptMarks.h"
#include "SolvingTimer.h"
#include "platform/IniFile.h"
#include "puzzle/PuzzleRecord.h"

#include <QFileInfo>

namespace {

constexpr int kCells = kMaxColumns * kMaxRows;
constexpr int kDigits = kCells / 4;  // 31 x 12 cells: 93 hexadecimal digits

// A reference outside the largest grid gives -1, which cellsText skips, so it never indexes past
// the nibbles.
int bitOf(int ref)
{
    const CellPos p = decodeCellRef(std::int16_t(ref));
    if (p.col < 1 || p.col > kMaxColumns || p.row < 1 || p.row > kMaxRows)
        return -1;
    return (p.row - 1) * kMaxColumns + (p.col - 1);
}

} // namespace

QString cellsText(const QSet<int>& cells)
{
    if (cells.isEmpty())
        return {};
    QByteArray nibbles(kDigits, 0);
    // Column 6 of row 1 is bit 5: digit 5 / 4 = 1 with value 1 << 1 = 2, so alone it gives "02".
    for (int ref : cells)
        if (const int bit = bitOf(ref); bit >= 0)
            nibbles[bit / 4] = char(nibbles[bit / 4] | (1 << (bit % 4)));
    QString text;
    text.reserve(kDigits);
    for (char n : nibbles)
        text += QChar::fromLatin1("0123456789abcdef"[int(n)]);
    // Trailing zeros say nothing.
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    return text;
}

QSet<int> cellsFromText(const QString& text)
{
    QSet<int> cells;
    // Digits cut from the end count as zero, and those past kDigits are ignored.
    for (int i = 0; i < std::min<int>(int(text.size()), kDigits); ++i) {
        bool ok = false;
        const int n = QString(text.at(i)).toInt(&ok, 16);
        if (!ok)
            return {};  // not one of ours: nothing is marked rather than the wrong cells
        for (int b = 0; b < 4; ++b)
            if (n & (1 << b)) {
                const int bit = i * 4 + b;
                cells.insert(makeCellRef(bit % kMaxColumns + 1, bit / kMaxColumns + 1));
            }
    }
    return cells;
}

QSet<int> storedCells(const QString& timesPath, const QString& section, const QString& puzzlePath)
{
    if (puzzlePath.isEmpty() || !QFileInfo::exists(timesPath))
        return {};
    return cellsFromText(IniFile(timesPath, IniFile::Use::Shared).readString(section, timesKeyFor(puzzlePath), QString()));
}

void storeCells(const QString& timesPath, const QString& section, const QString& puzzlePath, const QSet<int>& cells)
{
    if (puzzlePath.isEmpty())
        return;
    const QString text = cellsText(cells);
    // A puzzle that never had a mark of this kind adds nothing to the file.
    if (text.isEmpty() && storedCells(timesPath, section, puzzlePath).isEmpty())
        return;
    // An empty text gets here only when marks were stored before, and has to replace them.
    IniFile(timesPath, IniFile::Use::Shared).writeString(section, timesKeyFor(puzzlePath), text);
}
