#include "GridPage.h"
#include "platform/Printer.h"
#include "puzzle/SettingsKeys.h"

#include <QStringList>
#include <algorithm>

namespace {

// The letter that stands lower right in a manuscript grid cell is moved so
// that wide and narrow letters look alike in their corner.
int letterNudge(const QString& letter)
{
    if (letter == u"W")
        return -3;
    if (letter == u"I")
        return 4;
    if (letter == u"M")
        return -2;
    return 0;
}

// The labels start 5 pixels into the cell and must end inside it, before the
// outline the next cell draws, with a little room to spare.
bool labelFits(Canvas& cv, const QString& label, int pageCell)
{
    return 5 + cv.textWidth(label) + 2 <= pageCell && 4 + cv.textHeight(label) <= pageCell;
}

// The largest size up to `largest` points at which every label of the grid
// fits its cell: a grid of many clues at a printer's resolution has labels
// like "247 d" that a 12-point font makes wider than the cell.
int fittedLabelSize(Canvas& cv, int pageCell, int largest)
{
    QStringList labels;
    int number = 0;
    for (int r = 1; r <= printRows(); ++r)
        for (int c = 1; c <= printColumns(); ++c)
            if (!isBlackCell(c, r))
                labels << cellLabel(++number, c, r);
    const int saved = cv.font.size;
    int size = largest;
    for (; size > 1; --size) {
        cv.font.size = size;
        if (std::all_of(labels.begin(), labels.end(), [&](const QString& l) { return labelFits(cv, l, pageCell); }))
            break;
    }
    cv.font.size = saved;
    return size;
}

} // namespace

void PrintGridPage(Printer& printer, PrintJob& job, GridStyle style)
{
    // Grid pages share one landscape document, a page each.
    openLandscapeDocument(printer);
    Canvas& cv = printer.canvas();
    const int width = printer.pageWidth();
    const int height = printer.pageHeight();
    const int columns = printColumns(), rows = printRows();
    // Cells sized for 34 across the page; the margin centres 31 of them.
    const int pageCell = width / 34 + 3;
    const int pageMargin = (width - 31 * pageCell) / 2;
    // The heading in bold Arial.
    cv.font = Font();
    cv.font.name = QStringLiteral("Arial");
    cv.font.size = 12;
    cv.font.bold = true;
    // The title; a long one stops short of the page label.
    const int pageLabelX = width - pageMargin - cv.textWidth(QStringLiteral("Page 9"));
    cv.textOut(pageMargin, pageMargin,
               elidedText(cv, job.printTitle, pageLabelX - cv.textWidth(QStringLiteral("M")) - pageMargin));
    // Grid pages number on from the manuscript's pages.
    cv.textOut(pageLabelX, pageMargin,
               QStringLiteral("Page ") + QString::number(job.manuscriptPageCount + printer.pageNumber()));
    // The address lines in regular type, a text line apart.
    cv.font.bold = false;
    const int h = cv.textHeight(QStringLiteral("I"));
    // The constructor's name and address under the title.
    cv.textOut(pageMargin, pageMargin + 2 * h, printSetting(SettingsKeys::Name, QString()));
    cv.textOut(pageMargin, pageMargin + 3 * h, printSetting(SettingsKeys::Add1, QString()));
    cv.textOut(pageMargin, pageMargin + 4 * h, printSetting(SettingsKeys::Add2, QString()));
    // The grid centred across the page, two cells below the middle to clear the heading.
    const int pageGridLeft = (width - pageCell * columns) / 2;
    const int pageGridTop = (height - pageCell * rows) / 2 + 2 * pageCell;
    // A heavy frame around the grid.
    cv.brushColor = Qt::white;
    cv.pen.width = 4;
    cv.rectangle(pageGridLeft - 3, pageGridTop - 3, pageGridLeft + columns * pageCell + 4,
                 pageGridTop + rows * pageCell + 4);
    cv.pen.width = 1;
    // The cells in reading order, each style filling them its own way.
    const bool constructing = PuzzleMode > Solving;
    const bool smallLabels = style == GridStyle::ManuscriptGrid && constructing;
    const int labelSize = style == GridStyle::SolutionGrid ? 12 : fittedLabelSize(cv, pageCell, smallLabels ? 7 : 12);
    int number = 0;
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= columns; ++c) {
            const int x = pageGridLeft + (c - 1) * pageCell;
            const int y = pageGridTop + (r - 1) * pageCell;
            const bool black = isBlackCell(c, r);
            cv.brushColor = black ? Qt::black : Qt::white;
            cv.rectangle(x, y, x + pageCell + 1, y + pageCell + 1);
            if (black)
                continue;
            ++number;
            if (style == GridStyle::NumberedGrid || (style == GridStyle::ManuscriptGrid && !constructing)) {
                cv.font.size = labelSize;
                cv.textOut(x + 5, y + 4, cellLabel(number, c, r));
                cv.font.size = 12;
            } else if (style == GridStyle::SolutionGrid) {
                const QString letter = letterText(constructing ? puzzle.sol(c, r) : puzzle.entry(c, r));
                if (!letter.isEmpty())
                    cv.textOut(x + (pageCell - cv.textWidth(letter)) / 2,
                               y + (pageCell - cv.textHeight(QStringLiteral("I"))) / 2, letter);
            } else {
                cv.font.size = labelSize;
                cv.textOut(x + 5, y + 4, cellLabel(number, c, r));
                cv.font.size = 12;
                const QString letter = letterText(puzzle.sol(c, r));
                if (!letter.isEmpty())
                    cv.textOut(x + pageCell - cv.textWidth(QStringLiteral("M")) - 12 + letterNudge(letter),
                               y + pageCell - cv.textHeight(QStringLiteral("I")) - 2, letter);
            }
        }
    // Another grid page starts a new page; the last one ends the document.
    cv.brushColor = Qt::white;
    if (job.moreToPrint)
        printer.newPage();
    else
        printer.endDoc();
}
