/*
 * Reads the shared puzzle and settings for the print code, holding grid size, clue numbers and
 * page length within limits, and adds the text fitting and document opening that printed pages
 * share.
 */
#include "PrintJob.h"
#include "platform/Canvas.h"
#include "platform/IniFile.h"
#include "platform/Printer.h"
#include "puzzle/SettingsKeys.h"
#include "puzzle/SharedState.h"

#include <QtGlobal>

int printColumns()
{
    return qBound(1, int(puzzle.columnCount), kMaxColumns);
}

int printRows()
{
    return qBound(1, int(puzzle.rowCount), kMaxRows);
}

bool isBlackCell(int col, int row)
{
    return puzzle.sol(col, row) == kBlackCell;
}

void NumberCells(CellNumbers& table)
{
    // Black cells keep the cleared value. Counting runs row by row, as in PrintGridPage, so both
    // give a cell the same number.
    table = CellNumbers();
    int n = 0;
    for (int r = 1; r <= printRows(); ++r)
        for (int c = 1; c <= printColumns(); ++c)
            if (!isBlackCell(c, r))
                table.number[c][r] = ++n;
}

QString cellLabel(int number, int col, int row)
{
    // The remainder drops the hundreds: a stored 207 labels clue 7.
    const QString clue = ClueLabel(puzzle.use(col, row) % 100);
    return clue.isEmpty() ? QString::number(number) : QString::number(number) + u' ' + clue;
}

std::uint8_t solutionAt(CellPos cell)
{
    if (cell.col < 1 || cell.col > kMaxColumns || cell.row < 1 || cell.row > kMaxRows)
        return 0;
    return puzzle.sol(cell.col, cell.row);
}

QString clueDefinition(int clue)
{
    return clue >= 1 && clue <= kMaxClues ? puzzle.clueDefinition(clue) : QString();
}

QString threeWide(int n)
{
    return QString::number(n).rightJustified(3, u' ');
}

QString printSetting(const QString& key, const QString& def)
{
    return settings ? settings->readString(SettingsKeys::PalimpxWin, key, def) : def;
}

int printSettingInt(const QString& key, int def)
{
    return settings ? settings->readInteger(SettingsKeys::PalimpxWin, key, def) : def;
}

int printPageLength()
{
    return qBound(0, printSettingInt(SettingsKeys::PageLength, 0), 9);
}

QString elidedText(Canvas& cv, const QString& text, int maxWidth)
{
    if (cv.textWidth(text) <= maxWidth)
        return text;
    const QString ellipsis = QString(QChar(0x2026));
    // Drops one character at a time, and trailing spaces with it, until text and ellipsis fit.
    // When not even the ellipsis fits, the result is empty.
    for (qsizetype n = text.size() - 1; n >= 0; --n) {
        QString cut = text.left(n);
        while (cut.endsWith(u' '))
            cut.chop(1);
        cut += ellipsis;
        if (cv.textWidth(cut) <= maxWidth)
            return cut;
    }
    return QString();
}

int answerPositionsPerRow(int pageWidth, int left, int step)
{
    // (1700 - 200) / 80 gives 18 positions. The result is at least 1, also for a step of 0, which
    // would otherwise divide by zero.
    return step > 0 ? qMax(1, (pageWidth - left) / step) : 1;
}

void openLandscapeDocument(Printer& printer)
{
    // A grid page that ended with newPage left the document open, and the next one goes on in it.
    if (printer.printing())
        return;
    printer.setOrientation(Printer::Orientation::Landscape);
    printer.beginDoc(QString());
}
