/*
 * Prints through Qt, either to an installed printer or to a PDF file, which is offered as one more
 * printer at the end of the list. A job runs from beginDoc() through newPage() to endDoc() or
 * abortDoc(), and a live painter is what marks it as running. Printer, paper and orientation are
 * chosen before that, as their setters do nothing during a job. A PDF also takes its name from
 * prepareOutput(), called earlier. The rest of the program reaches one shared instance through
 * printer(), which installPrinter() can replace.
 */
#include "Printer.h"
#include "FileError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

// Turns a title into a file name without folder or extension: " a/b: c " becomes "a_b_ c", and a
// title of nothing but blanks gives "untitled".
QString pdfFileStem(const QString& title)
{
    QString stem = title.trimmed().left(100);
    for (QChar& ch : stem)
        if (ch.unicode() < 0x20 || ch.unicode() == 0x7f || QStringLiteral("/\\:*?\"<>|").contains(ch))
            ch = u'_';
    // A leading dot would hide the file.
    if (stem.startsWith(u'.'))
        stem[0] = u'_';
    return stem.isEmpty() ? QStringLiteral("untitled") : stem;
}

namespace {

constexpr int kPdfResolution = 300;

// The file of a document: the manuscript text is the portrait document, the
// grid pages and the puzzle page share the landscape one.
QString pdfFileName(const QString& stem, Printer::Orientation o)
{
    return stem + (o == Printer::Orientation::Portrait ? QStringLiteral(" - manuscript.pdf")
                                                       : QStringLiteral(" - puzzle.pdf"));
}

class QtPrinter : public Printer {
public:
    QtPrinter()
    {
        names_ = QPrinterInfo::availablePrinterNames();
        // The PDF entry must stay last: isPdf() and pageSizesOf() recognise it by its position,
        // not by its name.
        names_ << kPdfPrinterName;
        const QString def = QPrinterInfo::defaultPrinterName();
        // Without a default printer the PDF entry is chosen; a default that is not in the list
        // gives entry 0.
        setPrinterIndex(def.isEmpty() ? int(names_.size()) - 1 : qMax(0, int(names_.indexOf(def))));
    }

    QStringList printers() const override
    {
        // Same order as names_, so a position in this list can be passed to setPrinterIndex().
        QStringList entries;
        for (const QString& name : names_) {
            if (name == kPdfPrinterName) {
                entries << name + QStringLiteral(" on FILE:");
                continue;
            }
            const QString where = QPrinterInfo::printerInfo(name).location();
            entries << name + QStringLiteral(" on ") + (where.isEmpty() ? QStringLiteral("CUPS") : where);
        }
        return entries;
    }
    int printerIndex() const override { return index_; }
    void setPrinterIndex(int index) override
    {
        if (index < 0 || index >= names_.size() || printing())
            return;
        index_ = index;
        if (isPdf()) {
            printer_.setOutputFormat(QPrinter::PdfFormat);
            // A laser printer's resolution, so that the layouts' pixel measures
            // (pen widths, offsets, nudges) have the size they were drawn for.
            printer_.setResolution(kPdfResolution);
        } else {
            printer_.setOutputFormat(QPrinter::NativeFormat);
            printer_.setPrinterName(names_[index]);
        }
        // The sizes belong to the printer, so a change of printer drops the paper chosen before
        // and takes the first size of the new list, which is never empty.
        sizes_ = pageSizesOf(index);
        setPaperSizeIndex(0);
    }
    Orientation orientation() const override
    {
        return printer_.pageLayout().orientation() == QPageLayout::Landscape ? Orientation::Landscape
                                                                              : Orientation::Portrait;
    }
    void setOrientation(Orientation o) override
    {
        if (!printing())
            printer_.setPageOrientation(o == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    }

    QStringList paperSizes(int printerIndex) const override
    {
        QStringList out;
        if (printerIndex < 0 || printerIndex >= names_.size())
            return out;
        for (const QPageSize& s : pageSizesOf(printerIndex))
            out << s.name();
        return out;
    }
    int paperSizeIndex() const override { return paperIndex_; }
    void setPaperSizeIndex(int index) override
    {
        if (index < 0 || index >= sizes_.size() || printing())
            return;
        paperIndex_ = index;
        printer_.setPageSize(sizes_[index]);
    }

    QString pdfFolder() const override { return folder_; }
    void setPdfFolder(const QString& folder) override { folder_ = folder; }
    void prepareOutput(const QString& title, const QString& fallbackFolder) override
    {
        // Starts a new set of output files: documents printed from here on share this stem, and
        // writtenFiles() gathers them until the next call.
        stem_ = pdfFileStem(title);
        fallback_ = fallbackFolder;
        written_.clear();
    }
    QStringList writtenFiles() const override { return written_; }

    bool printing() const override { return painter_ != nullptr; }

    void beginDoc(const QString& title) override
    {
        if (printing())
            throw AppError(QStringLiteral("A print job is already in progress."));
        if (isPdf()) {
            const QString folder = !folder_.isEmpty() ? folder_ : !fallback_.isEmpty() ? fallback_ : QDir::currentPath();
            if (!QFileInfo(folder).isDir())
                throw AppError(QStringLiteral("The folder for PDF files does not exist: %1").arg(folder));
            // The orientation is read here, so it has to be set before beginDoc(). Two documents
            // of the same orientation under one stem get the same file name.
            file_ = QDir(folder).filePath(pdfFileName(stem_, orientation()));
            printer_.setOutputFileName(file_);
        } else {
            // Clears the file name a PDF job may have left, which would send the output to a file.
            printer_.setOutputFileName(QString());
        }
        printer_.setDocName(title);
        // Held locally until begin() succeeds, so that after a failure printing() is still false
        // and another job can be started.
        auto painter = std::make_unique<QPainter>();
        if (!painter->begin(&printer_)) {
            if (isPdf())
                throw AppError(QStringLiteral("Unable to write to %1").arg(file_));
            throw AppError(QStringLiteral("The printer %1 cannot print.").arg(names_[index_]));
        }
        painter_ = std::move(painter);
        canvas_ = std::make_unique<PainterCanvas>(*painter_, printer_.resolution());
        page_ = 1;
    }
    void newPage() override
    {
        // beginDoc() has already opened page 1, so this is called between pages, not before the
        // first.
        if (!printing() || !printer_.newPage())
            throw AppError(QStringLiteral("The printer could not start a new page."));
        ++page_;
    }
    void endDoc() override
    {
        if (!printing())
            throw AppError(QStringLiteral("No document is being printed."));
        // The canvas refers to the painter and has to go first.
        canvas_.reset();
        const bool ok = painter_->end();
        // Released before the result is looked at, so the job is over even when this throws, and a
        // later abortDoc() does nothing.
        painter_.reset();
        if (!ok) {
            dropPdfFile();
            throw AppError(QStringLiteral("The printer could not finish the document."));
        }
        if (isPdf())
            written_ << file_;
    }
    void abortDoc() override
    {
        if (!printing())
            return;
        canvas_.reset();
        printer_.abort();
        if (painter_->isActive())
            painter_->end();
        painter_.reset();
        // Comes after the painter has ended, when nothing more is drawn into the file.
        dropPdfFile();
    }
    int pageNumber() const override { return page_; }
    int pageWidth() const override { return printer_.width(); }
    int pageHeight() const override { return printer_.height(); }
    int resolution() const override { return printer_.resolution(); }
    // Valid only during a job; there is no canvas before beginDoc() or after the job ends.
    Canvas& canvas() override { return *canvas_; }

private:
    bool isPdf() const { return index_ == names_.size() - 1; }

    QList<QPageSize> pageSizesOf(int index) const
    {
        QList<QPageSize> sizes;
        if (index == names_.size() - 1) {
            const bool us = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem;
            sizes << QPageSize(us ? QPageSize::Letter : QPageSize::A4) << QPageSize(us ? QPageSize::A4 : QPageSize::Letter)
                  << QPageSize(QPageSize::Legal) << QPageSize(QPageSize::A3) << QPageSize(QPageSize::A5);
            return sizes;
        }
        const QPrinterInfo info = QPrinterInfo::printerInfo(names_[index]);
        const QPageSize def = info.defaultPageSize();
        if (def.isValid())
            sizes << def;
        // The default size leads and is not repeated: with A4 as default, Letter, A4, A5 becomes
        // A4, Letter, A5.
        for (const QPageSize& s : info.supportedPageSizes())
            if (!s.isEquivalentTo(def))
                sizes << s;
        if (sizes.isEmpty())
            sizes << QPageSize(QPageSize::A4);
        return sizes;
    }

    // A PDF that was not finished is no use to anyone.
    void dropPdfFile()
    {
        // The printer cannot change during a job, so isPdf() still speaks of the job being
        // dropped.
        if (isPdf() && !file_.isEmpty())
            QFile::remove(file_);
    }

    QPrinter printer_{QPrinter::HighResolution};
    QStringList names_;
    QList<QPageSize> sizes_;
    int index_ = 0;
    int paperIndex_ = 0;
    QString folder_, fallback_, stem_ = QStringLiteral("untitled"), file_;
    QStringList written_;
    // Declared after printer_ so that they are destroyed before it: the canvas first, then the
    // painter, then the device it paints on.
    std::unique_ptr<QPainter> painter_;
    std::unique_ptr<PainterCanvas> canvas_;
    int page_ = 0;
};

std::unique_ptr<Printer>& current()
{
    static std::unique_ptr<Printer> p;
    return p;
}

} // namespace

std::unique_ptr<Printer> makeQtPrinter()
{
    return std::make_unique<QtPrinter>();
}

Printer& printer()
{
    // Made on first use, so a printer installed earlier keeps the Qt one from being created at
    // all.
    if (!current())
        current() = makeQtPrinter();
    return *current();
}

std::unique_ptr<Printer> installPrinter(std::unique_ptr<Printer> p)
{
    // Hands back the previous printer, null if there was none, so the caller can put it back
    // later. After installing null, the next printer() call makes a new Qt one.
    std::swap(current(), p);
    return p;
}
