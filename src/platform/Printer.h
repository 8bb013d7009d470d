#pragma once
#include "Canvas.h"

#include <QString>
#include <QStringList>
#include <memory>


// The program's one printer object: a list of printers with a current one,
// the page set-up and a document being printed. Failures of begin, new page
// and end raise AppError with a text for the standard error box.
class Printer {
public:
    enum class Orientation { Portrait, Landscape };

    virtual ~Printer() = default;

    // Entries "device on port"; the current one is printerIndex().
    virtual QStringList printers() const = 0;
    virtual int printerIndex() const = 0;
    virtual void setPrinterIndex(int index) = 0;
    virtual Orientation orientation() const = 0;
    // Only while no document is open.
    virtual void setOrientation(Orientation o) = 0;

    // The paper sizes of a printer of the list, its default first.
    virtual QStringList paperSizes(int printerIndex) const = 0;
    virtual int paperSizeIndex() const = 0;
    virtual void setPaperSizeIndex(int index) = 0;

    // The PDF printer's folder as chosen in Printer Setup ("" = none chosen).
    virtual QString pdfFolder() const = 0;
    virtual void setPdfFolder(const QString& folder) = 0;
    // Names the PDF files of the next documents after the title and says where
    // they go when no folder was chosen; forgets the files written before.
    virtual void prepareOutput(const QString& title, const QString& fallbackFolder) = 0;
    // The files the PDF printer wrote since prepareOutput.
    virtual QStringList writtenFiles() const = 0;
    // The file the next document of that orientation goes to; "" for a
    // printer that prints on paper.
    virtual QString outputFile(Orientation o) const = 0;

    virtual bool printing() const = 0;
    virtual void beginDoc(const QString& title) = 0;
    virtual void newPage() = 0;
    virtual void endDoc() = 0;
    // Drops an open document without printing it (nothing half-printed stays).
    virtual void abortDoc() = 0;
    virtual int pageNumber() const = 0;
    virtual int pageWidth() const = 0;
    virtual int pageHeight() const = 0;
    virtual int resolution() const = 0;
    virtual Canvas& canvas() = 0;
};

// The printer list always ends with this one, which writes PDF files.
inline const QString kPdfPrinterName = QStringLiteral("PDF file");

// A file name made from a print title: characters a file name cannot hold
// become "_", and an empty title reads "untitled".
QString pdfFileStem(const QString& title);

// A new printer over the system's printers, from the printing module beside
// the program; AppError saying why when the module cannot be loaded.
std::unique_ptr<Printer> makeSystemPrinter();

// The program's printer, made on first use.
Printer& printer();
std::unique_ptr<Printer> installPrinter(std::unique_ptr<Printer> p);
