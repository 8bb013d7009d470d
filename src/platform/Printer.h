#pragma once
#include "Canvas.h"

#include <QString>
#include <QStringList>
#include <memory>

class QPrinter;

// The program's one printer object: a list of printers with a current one,
// the page set-up and a document being printed.
class Printer {
public:
    enum class Orientation { Portrait, Landscape };

    virtual ~Printer() = default;

    virtual QStringList printers() const = 0;
    virtual int printerIndex() const = 0;
    virtual void setPrinterIndex(int index) = 0;
    virtual Orientation orientation() const = 0;
    virtual void setOrientation(Orientation o) = 0;

    virtual void beginDoc(const QString& title) = 0;
    virtual void newPage() = 0;
    virtual void endDoc() = 0;
    virtual int pageNumber() const = 0;
    virtual int pageWidth() const = 0;
    virtual int pageHeight() const = 0;
    virtual int resolution() const = 0;
    virtual Canvas& canvas() = 0;

    // The Qt printer behind it, for the set-up dialog; null where there is none.
    virtual QPrinter* qprinter() = 0;
};

// The printer list always ends with this one, which writes PDF files.
inline const QString kPdfPrinterName = QStringLiteral("PDF file");

std::unique_ptr<Printer> makeQtPrinter();

Printer& printer();
std::unique_ptr<Printer> installPrinter(std::unique_ptr<Printer> p);
