/*
 * Supplies the input tests with puzzles, simulated input and a way to read painted colours.
 * gridRecord() builds a record from text; solve(), open() and newPuzzle() pass a newly numbered
 * file to AppTest and check the mode reached. The click and colour helpers compute positions from
 * the same layout constants as the tests. SetUp() has to run first, because the helpers act on the
 * started window.
 */
#include "InputFixture.h"
#include "grid/AcrosticStrips.h"
#include "platform/Panel.h"

#include <QApplication>

PuzzleRecord gridRecord(const QStringList& rows, const std::vector<CellPos>& firsts)
{
    PuzzleRecord rec;
    rec.clear();
    rec.rowCount = std::int16_t(rows.size());
    // The first row sets the width, so every other row must be at least as long; an empty list
    // gives no columns.
    rec.columnCount = std::int16_t(rows.value(0).size());
    for (int r = 1; r <= rec.rowCount; ++r)
        for (int c = 1; c <= rec.columnCount; ++c) {
            const char ch = rows[r - 1].at(c - 1).toLatin1();
            // A dot makes a letter cell without a letter, a hash a black cell.
            rec.setSol(c, r, ch == '#' ? kBlackCell : ch == '.' ? 0 : std::uint8_t(ch));
            rec.setUse(c, r, ch == '#' ? 1 : 0);
        }
    for (std::size_t i = 0; i < firsts.size(); ++i) {
        if (firsts[i].col == 0)
            continue;  // a gap in the acrostic
        // A gap still uses up its number: with the second of three left out, the others get 101
        // and 103.
        const int n = 101 + int(i);
        rec.setAnswer(n, makeCellRef(firsts[i].col, firsts[i].row));
        // This replaces the 0 set by the loop above, so it has to come after it.
        rec.setUse(firsts[i].col, firsts[i].row, std::int16_t(n));
    }
    return rec;
}

void InputTest::SetUp()
{
    AppTest::SetUp();
    start();
    win().show();
    win().activateWindow();
    // Without an active window focusWidget() is null, and focus checks would fail.
    QApplication::setActiveWindow(&win());
}

void InputTest::solve(const PuzzleRecord& rec)
{
    path = writePuzzle(QStringLiteral("P%1.PLX").arg(++fileCount), rec);
    AppTest::solve(path);
    ASSERT_EQ(PuzzleMode, Solving);
}

void InputTest::open(const PuzzleRecord& rec)
{
    path = writePuzzle(QStringLiteral("P%1.PLX").arg(++fileCount), rec);
    AppTest::open(path);
    ASSERT_EQ(PuzzleMode, EditingAcrostic);
}

void InputTest::newPuzzle(const QString& quote, const QString& acrostic)
{
    path = tempPath(QStringLiteral("N%1.PLX").arg(++fileCount));
    AppTest::newPuzzle(path, quote, acrostic);
    ASSERT_EQ(PuzzleMode, EditingGrid);
}

QPoint InputTest::cellCentre(int c, int r) const
{
    // Cells count from 1, so column 3 starts two cell sizes right of gridLeft.
    return {gridLeft + (c - 1) * cellSize + cellSize / 2, gridTop + (r - 1) * cellSize + cellSize / 2};
}

void InputTest::clickCell(int c, int r)
{
    QTest::mouseClick(win().GridImage, Qt::LeftButton, {}, cellCentre(c, r));
}

void InputTest::clickGrid(int x, int y)
{
    QTest::mouseClick(win().GridImage, Qt::LeftButton, {}, QPoint(x, y));
}

void InputTest::clickStrip(int x)
{
    QTest::mouseClick(win().AcrosticInputBox, Qt::LeftButton, {}, QPoint(x, cellSize / 2));
}

void InputTest::clickAnswerStrip(int x)
{
    QTest::mouseClick(win().AcrosticInputBox2, Qt::LeftButton, {}, QPoint(x, cellSize / 2));
}

void InputTest::type(const QString& keys)
{
    // The focus is looked up for each character, since a key may move it.
    for (QChar ch : keys)
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &win(), ch.toLatin1());
}

void InputTest::key(Qt::Key k)
{
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &win(), k);
}

QSet<QRgb> InputTest::colours(PaintBox* box, const QRect& rect)
{
    // The rectangle counts image pixels, which match widget pixels only at a scale of 1.
    const QImage& img = box->image();
    QSet<QRgb> out;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            out.insert(img.pixel(x, y));
    return out;
}

QSet<QRgb> InputTest::cell(int c, int r)
{
    // Starts one pixel in and stops before the next cell, leaving the outlines out of the set.
    return colours(win().GridImage, QRect(gridLeft + (c - 1) * cellSize + 1, gridTop + (r - 1) * cellSize + 1,
                                          cellSize - 1, cellSize - 1));
}

QSet<QRgb> InputTest::stripCell(int clue)
{
    return colours(win().AcrosticInputBox, QRect(stripLeft + (clue - 1) * cellSize + 1, 1, cellSize - 1, cellSize - 2));
}

int InputTest::slotLeft(int k)
{
    // The strip's left edge depends on the box's width, so it is worked out on each call.
    return answerStripLeft(win().AcrosticInputBox2->width()) + (k - 1) * cellSize;
}

QSet<QRgb> InputTest::slot(int k)
{
    return colours(win().AcrosticInputBox2, QRect(slotLeft(k) + 1, 1, cellSize - 1, cellSize - 2));
}
