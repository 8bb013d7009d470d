#include "Manuscript.h"
#include "platform/Printer.h"
#include "puzzle/SettingsKeys.h"

namespace {

// The room left of the page label, one character short of it.
int titleRoom(Canvas& cv, const ManuscriptLayout& m)
{
    return m.pageLabelX - cv.textWidth(QStringLiteral("M")) - m.leftMargin;
}

// Returns the title as printed: cut with an ellipsis where it would reach
// the page label.
QString printPageTitle(Canvas& cv, int pageNumber, const PrintJob& job, const ManuscriptLayout& m, int y)
{
    // Bold goes on before the title is measured, so the cut is made for the width actually drawn.
    cv.font.bold = true;
    const QString title = elidedText(cv, job.printTitle, titleRoom(cv, m));
    cv.textOut(m.leftMargin, y, title);
    cv.textOut(m.pageLabelX, y, QStringLiteral("Page ") + QString::number(pageNumber));
    cv.font.bold = false;
    return title;
}

} // namespace

void PrintManuscript(Printer& printer, PrintJob& job)
{
    // The manuscript is a portrait document of its own; grid pages number on from it.
    printer.setOrientation(Printer::Orientation::Portrait);
    printer.beginDoc(QString());
    // PrintGridPage adds this count to its own page number: after three manuscript pages its first
    // page is labelled Page 4.
    job.manuscriptPageCount = 1;
    // Courier New, and a layout measured from its letters.
    Canvas& cv = printer.canvas();
    cv.brushColor = Qt::white;
    cv.font = Font();
    cv.font.name = QStringLiteral("Courier New");
    cv.font.size = 12;
    ManuscriptLayout m;
    m.lineHeight = cv.textHeight(QStringLiteral("I")) + 5;
    m.leftMargin = printer.resolution() - cv.textWidth(QStringLiteral("MMM"));
    m.pageLabelX = 63 * cv.textWidth(QStringLiteral("M"));
    // With a page 3300 high and lines of 50 this is 66 - 4 = 62 lines; a page length setting of 9
    // leaves 53.
    m.maxLines = printer.pageHeight() / m.lineHeight - 4 - printPageLength();
    // Answers are drawn at 10 points, so their indent and step are measured at that size. Four
    // digits make a step: a three-wide number and a gap.
    cv.font.size = 10;
    m.answerIndent = m.leftMargin + cv.textWidth(QStringLiteral("MMMMM"));
    m.answerStep = cv.textWidth(QStringLiteral("0000"));
    cv.font.size = 12;
    int y = 2 * m.lineHeight;
    // The first page's title and number.
    printPageTitle(cv, printer.pageNumber(), job, m, y);
    // The numbers under the answer letters are the grid's cell numbers.
    CellNumbers numbers;
    NumberCells(numbers);
    // The constructor's name and address.
    PrintManuscriptHeading(printer, job, m, y);
    // Four lines per clue: definition, answer letters, cell numbers, a blank line.
    for (int i = 1; i <= kMaxClues && !clueDefinition(i).isEmpty(); ++i) {
        // The clue's letter and definition.
        cv.textOut(m.leftMargin, y, ClueLabel(i) + QStringLiteral(". ") + clueDefinition(i));
        // The answer goes on the next line.
        y += m.lineHeight;
        // The answer's letters in smaller type, indented.
        cv.font.size = 10;
        int x = m.answerIndent;
        // Each letter underlined over its cell's number. An answer longer than the page is
        // wide goes on in a second row of letters and numbers below the first.
        const int perRow = answerPositionsPerRow(printer.pageWidth(), m.answerIndent, m.answerStep);
        int inRow = 0;
        // Wrapping is checked before a letter is drawn, so with 18 to a row an answer of 18 leaves
        // no empty second row.
        forEachAnswerCell(i, [&](CellPos cell) {
            if (inRow == perRow) {
                y += 2 * m.lineHeight;
                x = m.answerIndent;
                inRow = 0;
            }
            cv.font.underline = true;
            cv.textOut(x, y + 1, u' ' + letterText(solutionAt(cell)) + u' ');
            cv.font.underline = false;
            cv.textOut(x, y + m.lineHeight, threeWide(numbers.at(cell.col, cell.row)));
            x += m.answerStep;
            ++inRow;
        });
        // Back to 12 points, past the numbers and a blank line.
        cv.font.size = 12;
        y += 3 * m.lineHeight;
        // A new page, with its heading, only while clues remain.
        if (y > m.maxLines * m.lineHeight && !clueDefinition(i + 1).isEmpty()) {
            // Reached only when another clue follows, so no page is left with just a heading. The
            // clue before it was finished whole, past maxLines if need be.
            printer.newPage();
            ++job.manuscriptPageCount;
            PrintManuscriptHeading(printer, job, m, y);
        }
    }
    // End the document.
    printer.endDoc();
}

void PrintManuscriptHeading(Printer& printer, const PrintJob& job, const ManuscriptLayout& m, int& y)
{
    Canvas& cv = printer.canvas();
    cv.font.size = 12;
    if (printer.pageNumber() == 1) {
        y += 2 * m.lineHeight;
        cv.textOut(m.leftMargin, y, printSetting(SettingsKeys::Name, QStringLiteral("Your Name")));
        y += m.lineHeight;
        cv.textOut(m.leftMargin, y, printSetting(SettingsKeys::Add1, QStringLiteral("Address 1")));
        y += m.lineHeight;
        cv.textOut(m.leftMargin, y, printSetting(SettingsKeys::Add2, QStringLiteral("Address 2")));
        y += 4 * m.lineHeight;
        return;
    }
    y = 2 * m.lineHeight;
    const QString title = printPageTitle(cv, printer.pageNumber(), job, m, y);
    // The name continues the title on the same line, and stops short of the
    // page label as the title does.
    const int titleWidth = cv.textWidth(title);
    if (title == job.printTitle)
        cv.textOut(m.leftMargin + titleWidth, y,
                   elidedText(cv, QStringLiteral("  /") + printSetting(SettingsKeys::Name, QStringLiteral("Your Name")),
                              titleRoom(cv, m) - titleWidth));
    y += 3 * m.lineHeight;
}
