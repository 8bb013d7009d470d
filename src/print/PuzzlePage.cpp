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
    // The puzzle page joins the landscape document of any grid pages.
    openLandscapeDocument(printer);
    Canvas& cv = printer.canvas();
    // The page is measured in a 36th of its width and in rows two text lines high.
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
    // Title, byline and page number.
    PrintPuzzlePageHeading(printer, job, m, 1);
    // The numbered grid; the clues start below it.
    CellNumbers numbers;
    const int belowGrid = PrintPuzzlePageGrid(printer, m, numbers);
    // The clue list in 9-point type.
    cv.font.size = 9;
    int y = belowGrid;
    int pageNo = 1;
    // A row per clue: its definition, then a blank over each answer cell's number.
    for (int i = 1; i <= kMaxClues && !clueDefinition(i).isEmpty(); ++i) {
        // The clue's letter and definition.
        cv.textOut(m.pageUnit, y, ClueLabel(i) + QStringLiteral(".  ") + clueDefinition(i));
        // The blanks fill the right half of the page.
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
        // The next clue's row.
        y += m.rowHeight;
        // A new page, with its heading, only while clues remain.
        if (y > m.maxRows * m.rowHeight && !clueDefinition(i + 1).isEmpty()) {
            // A new page starts only if another clue follows, so no page holds a heading alone. It
            // has no grid, and its clues begin right under the heading.
            printer.newPage();
            PrintPuzzlePageHeading(printer, job, m, ++pageNo);
            cv.font.size = 9;
            y = m.rowHeight;
        }
    }
    // The puzzle page ends the document.
    printer.endDoc();
}

void PrintPuzzlePageHeading(Printer& printer, const PrintJob& job, const PuzzlePageLayout& m, int pageNo)
{
    Canvas& cv = printer.canvas();
    // Title and byline stop short of the page label.
    const int pageLabelX = 18 * m.pageUnit;
    // The title in bold.
    cv.font.size = 10;
    cv.font.bold = true;
    // The title starts at 1 unit and may be 16 wide, so it ends by unit 17, one short of the page
    // label.
    const QString title = elidedText(cv, job.printTitle, pageLabelX - 2 * m.pageUnit);
    cv.textOut(m.pageUnit, 0, title);
    // The byline follows the title, unless the title had to be cut.
    cv.font.bold = false;
    // A title 6 units wide puts the byline at unit 8 and leaves it 9 units. A title that had to be
    // cut gets no byline.
    const int bylineX = 2 * m.pageUnit + cv.textWidth(title);
    if (title == job.printTitle)
        cv.textOut(bylineX, 0, elidedText(cv, byline(), pageLabelX - m.pageUnit - bylineX));
    // The page number.
    cv.textOut(pageLabelX, 0, QStringLiteral("Page ") + QString::number(pageNo));
}

int PrintPuzzlePageGrid(Printer& printer, const PuzzlePageLayout& m, CellNumbers& numbers)
{
    Canvas& cv = printer.canvas();
    const int columns = printColumns(), rows = printRows();
    const int u = m.pageUnit;
    // A heavy frame, then small regular type for the labels.
    cv.font.size = 6;
    cv.font.bold = false;
    cv.brushColor = Qt::white;
    cv.pen.width = 4;
    cv.rectangle(u - 3, m.rowHeight - 3, u + columns * u + 4, m.rowHeight + rows * u + 4);
    cv.pen.width = 1;
    // Number the letter cells in reading order: the clues' blanks carry these numbers.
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
    // The clues start a cell's height below the grid.
    cv.brushColor = Qt::white;
    // Leaves about one cell of space under the grid. With rows of 80, units of 91 and 10 grid
    // rows, the grid ends near 990 and the clues start at 1082.
    return m.rowHeight + (rows + 1) * u + 1;
}
