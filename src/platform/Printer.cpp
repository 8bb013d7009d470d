/*
 * Holds the program's single printer, which comes from the printing module on first use unless one
 * was installed before.
 */
#include "Printer.h"
#include "BackEndModule.h"
#include "FileError.h"
#include "PrinterBackEnd.h"

namespace {

std::unique_ptr<Printer>& current()
{
    static std::unique_ptr<Printer> p;
    return p;
}

} // namespace

std::unique_ptr<Printer> makeSystemPrinter()
{
    QString why;
    PrinterBackEnd* backEnd = loadBackEnd<PrinterBackEnd>(kPrinterModule, &why);
    if (!backEnd)
        throw AppError(QStringLiteral("Printing is not available: %1").arg(why));
    return backEnd->makePrinter();
}

Printer& printer()
{
    // If loading throws, the pointer stays null and the next call tries again.
    if (!current())
        current() = makeSystemPrinter();
    return *current();
}

std::unique_ptr<Printer> installPrinter(std::unique_ptr<Printer> p)
{
    // The caller gets the former printer, or null if there was none.
    std::swap(current(), p);
    return p;
}
