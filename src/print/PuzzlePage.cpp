/*
 * Prints the puzzle page: a heading, a small numbered grid, and the clues with a blank for each
 * answer letter. PrintPuzzlePage measures the font once into a PuzzlePageLayout that the heading
 * and grid code also use. The grid must be drawn before the clues, because drawing it fills the
 * cell numbers printed under the blanks. All three functions change the font of one shared canvas,
 * so the size is set again after each helper returns.
 */
#include "PuzzlePage.h"
#include "platform/Printer.h"
#include "puzzle/SettingsKeys.h"

namespace {

// Without a name the page is simply "an Palimphrase puzzle".
QString byline()
{
    const QString name = printSetting(SettingsKeys::Name, QString());
    return name.isEmpty() ? QStringLiteral("/ an Palimphrase puzzle") : QStringLiteral("/ by ") + name;
}

} // namespace

void PrintPuzzlePage(Printer& printer, PrintJob& job)
{
    // 1.
    openLandscapeDocument(printer);
    Canvas& cv = printer.canvas();
    // 2.
    PuzzlePageLayout m;
    // All horizontal placement is in these units. A page 3300 pixels wide gives 91, rounded down.
    m.pageUnit = printer.pageWidth() / 36;
    cv.font = Font();
    cv.font.name = QStringLiteral("Arial");
    cv.font.size = 9;
    m.rowHeight = 2 * cv.textHeight(QStringLiteral("I"));
    // One row is taken off for the heading and more for the page length setting: 2400 pixels with
    // rows of 80 and a setting of 2 give 30 - 1 - 2 = 27.
    m.maxRows = printer.pageHeight() / m.rowHeight - 1 - printPageLength();
    // Four digits wide, so a three-character blank or number keeps a gap before the next.
    m.answerStep = cv.textWidth(QStringLiteral("0000"));
    // 3.
    PrintPuzzlePageHeading(printer, job, m, 1);
    // 4.
    CellNumbers numbers;
    const int belowGrid = PrintPuzzlePageGrid(printer, m, numbers);
    // 5.
    cv.font.size = 9;
    int y = belowGrid;
    int pageNo = 1;
    // 6.
    for (int i = 1; i <= kMaxClues && !clueDefinition(i).isEmpty(); ++i) {
        // 6.1
        cv.textOut(m.pageUnit, y, ClueLabel(i) + QStringLiteral(".  ") + clueDefinition(i));
        // 6.2
        // An answer longer than the half page goes on in another row below.
        const int answerLeft = 18 * m.pageUnit;
        const int perRow = answerPositionsPerRow(printer.pageWidth(), answerLeft, m.answerStep);
        int x = answerLeft, inRow = 0;
        forEachAnswerCell(i, [&](CellPos cell) {
            // Testing before drawing means an answer that just fills a row adds no empty one. With
            // five to a row, 12 letters take rows of 5, 5 and 2.
            if (inRow == perRow) {
                y += m.rowHeight;
                x = answerLeft;
                inRow = 0;
            }
            cv.textOut(x, y - 1, QStringLiteral("___"));
            cv.textOut(x, y + cv.textHeight(QStringLiteral("I")), threeWide(numbers.at(cell.col, cell.row)));
            x += m.answerStep;
            ++inRow;
        });
        // 6.3
        y += m.rowHeight;
        // 6.4
        if (y > m.maxRows * m.rowHeight && !clueDefinition(i + 1).isEmpty()) {
            // A new page starts only if another clue follows, so no page holds a heading alone. It
            // has no grid, and its clues begin right under the heading.
            printer.newPage();
            PrintPuzzlePageHeading(printer, job, m, ++pageNo);
            cv.font.size = 9;
            y = m.rowHeight;
        }
    }
    // 7.
    printer.endDoc();
}

void PrintPuzzlePageHeading(Printer& printer, const PrintJob& job, const PuzzlePageLayout& m, int pageNo)
{
    Canvas& cv = printer.canvas();
    // Title and byline stop short of the page label.
    const int pageLabelX = 18 * m.pageUnit;
    // 1.
    cv.font.size = 10;
    cv.font.bold = true;
    // The title starts at 1 unit and may be 16 wide, so it ends by unit 17, one short of the page
    // label.
    const QString title = elidedText(cv, job.printTitle, pageLabelX - 2 * m.pageUnit);
    cv.textOut(m.pageUnit, 0, title);
    // 2.
    cv.font.bold = false;
    // A title 6 units wide puts the byline at unit 8 and leaves it 9 units. A title that had to be
    // cut gets no byline.
    const int bylineX = 2 * m.pageUnit + cv.textWidth(title);
    if (title == job.printTitle)
        cv.textOut(bylineX, 0, elidedText(cv, byline(), pageLabelX - m.pageUnit - bylineX));
    // 3.
    cv.textOut(pageLabelX, 0, QStringLiteral("Page ") + QString::number(pageNo));
}

int PrintPuzzlePageGrid(Printer& printer, const PuzzlePageLayout& m, CellNumbers& numbers)
{
    Canvas& cv = printer.canvas();
    const int columns = printColumns(), rows = printRows();
    const int u = m.pageUnit;
    // 1.
    cv.font.size = 6;
    cv.font.bold = false;
    cv.brushColor = Qt::white;
    cv.pen.width = 4;
    cv.rectangle(u - 3, m.rowHeight - 3, u + columns * u + 4, m.rowHeight + rows * u + 4);
    cv.pen.width = 1;
    // 2.
    numbers = CellNumbers();
    int n = 0;
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= columns; ++c) {
            const int x = u + (c - 1) * u;
            const int y = m.rowHeight + (r - 1) * u;
            const bool black = isBlackCell(c, r);
            cv.brushColor = black ? Qt::black : Qt::white;
            // The extra pixel makes neighbouring cells overlap, so their borders fall together.
            cv.rectangle(x, y, x + u + 1, y + u + 1);
            if (black)
                continue;
            // Black cells keep 0 and use up no number: letter, black, letter gives 1, 0, 2.
            numbers.number[c][r] = ++n;
            cv.textOut(x + 4, y + 2, cellLabel(n, c, r));
        }
    // 3.
    cv.brushColor = Qt::white;
    // Leaves about one cell of space under the grid. With rows of 80, units of 91 and 10 grid
    // rows, the grid ends near 990 and the clues start at 1082.
    return m.rowHeight + (rows + 1) * u + 1;
}
