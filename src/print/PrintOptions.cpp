/*
 * Packs the ticked print styles into one decimal number, unpacks them again, and carries them out
 * on a printer. The dialog fills its boxes from the decoded number. PrintStyles then runs the page
 * printers one after another on the same Printer, and they share one PrintJob. Its moreToPrint
 * flag is cleared just before the last grid page, provided no puzzle page follows.
 */
#include "PrintOptions.h"
#include "GridPage.h"
#include "Manuscript.h"
#include "PrintJob.h"
#include "PuzzlePage.h"
#include "platform/Printer.h"

#include <QFile>
#include <sys/stat.h>

PrintChoice decodePrintOptions(std::int16_t v)
{
    PrintChoice c;
    // Each remainder strips the higher digits first. For 10110 the remainders are 110, 110, 10 and
    // 0, so the manuscript, the numbered grid and the solution grid are on.
    c.manuscript = v / 10000 == 1;
    c.manuGrid = v % 10000 >= 1000;
    c.numGrid = v % 1000 >= 100;
    c.soluGrid = v % 100 >= 10;
    c.puzzPage = v % 10 == 1;
    return c;
}

std::int16_t encodePrintOptions(const PrintChoice& c)
{
    // Each bool counts as 0 or 1, so the largest sum is 11111, which fits in 16 bits.
    const int v = 10000 * c.manuscript + 1000 * c.manuGrid + 100 * c.numGrid + 10 * c.soluGrid + c.puzzPage;
    return v == 0 ? kDefaultPrintOptions : std::int16_t(v);
}

QString defaultPrintTitle(const QString& stored)
{
    return stored.contains(QLatin1String(".PLX")) ? stored.left(stored.size() - 4) : stored;
}

QStringList existingPdfFiles(const Printer& printer, const PrintChoice& c)
{
    QStringList files;
    if (c.manuscript)
        files << printer.outputFile(Printer::Orientation::Portrait);
    // The manuscript is always followed by its grid page.
    if (c.manuscript || c.manuGrid || c.numGrid || c.soluGrid || c.puzzPage)
        files << printer.outputFile(Printer::Orientation::Landscape);
    QStringList there;
    for (const QString& f : files) {
        // A link or a FIFO at the name counts: the PDF would replace it.
        struct stat st;
        if (!f.isEmpty() && ::lstat(QFile::encodeName(f).constData(), &st) == 0)
            there << f;
    }
    return there;
}

void PrintStyles(Printer& printer, PrintJob& job, const PrintChoice& c)
{
    try {
        if (c.manuscript) {
            PrintManuscript(printer, job);
            // The flag must drop before the call, since the grid page receives it through job.
            if (!c.manuGrid && !c.numGrid && !c.soluGrid && !c.puzzPage)
                job.moreToPrint = false;
            PrintGridPage(printer, job, GridStyle::ManuscriptGrid);
        }
        if (c.manuGrid) {
            if (!c.numGrid && !c.soluGrid && !c.puzzPage)
                job.moreToPrint = false;
            PrintGridPage(printer, job, GridStyle::ManuscriptGrid);
        }
        if (c.numGrid) {
            if (!c.soluGrid && !c.puzzPage)
                job.moreToPrint = false;
            PrintGridPage(printer, job, GridStyle::NumberedGrid);
        }
        if (c.soluGrid) {
            if (!c.puzzPage)
                job.moreToPrint = false;
            PrintGridPage(printer, job, GridStyle::SolutionGrid);
        }
        // PrintPuzzlePage ends the document itself, so moreToPrint is left as it is.
        if (c.puzzPage)
            PrintPuzzlePage(printer, job);
    } catch (...) {
        // Nothing half-printed stays open, so the next Print starts cleanly.
        printer.abortDoc();
        throw;
    }
}
