#pragma once
#include "Printer.h"

#include <QtPlugin>
#include <memory>

// What the printing module beside the program offers: the printer over
// QtPrintSupport, which the program loads on the first print, Printer Setup
// or PDF, so that start-up pays for none of it.
class PrinterBackEnd {
public:
    virtual ~PrinterBackEnd() = default;
    virtual std::unique_ptr<Printer> makePrinter() = 0;
};

#define PrinterBackEnd_iid "org.palimphrase.PrinterBackEnd/1"
Q_DECLARE_INTERFACE(PrinterBackEnd, PrinterBackEnd_iid)

// The module's file name without ".so".
inline const QString kPrinterModule = QStringLiteral("plxprint");
