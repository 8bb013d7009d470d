// The printer over QtPrintSupport: CUPS printers and the PDF printer.
#include "PdfFile.h"
#include "platform/FileError.h"
#include "platform/Printer.h"

#include <QDir>
#include <cerrno>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

constexpr int kPdfResolution = 300;

// The file of a document: the manuscript text is the portrait document, the
// grid pages and the puzzle page share the landscape one.
QString pdfFileName(const QString& stem, Printer::Orientation o)
{
    return stem + (o == Printer::Orientation::Portrait ? QStringLiteral(" - manuscript.pdf")
                                                       : QStringLiteral(" - puzzle.pdf"));
}

// The choices live in setup_, and a document gets its own device between beginDoc and endDoc or
// abortDoc. A non-null painter_ is what marks a document as running; while it is set, changes of
// printer, paper and orientation are silently ignored.
class QtPrinter : public Printer {
public:
    QtPrinter()
    {
        names_ = QPrinterInfo::availablePrinterNames();
        // The PDF printer must stay last, because isPdf() and pageSizesOf() recognise it by its
        // position.
        names_ << kPdfPrinterName;
        const QString def = QPrinterInfo::defaultPrinterName();
        // With no system default the PDF entry is chosen: three installed printers make index 3. A
        // default that is missing from the list gives -1, which qMax turns into the first entry.
        setPrinterIndex(def.isEmpty() ? int(names_.size()) - 1 : qMax(0, int(names_.indexOf(def))));
    }

    // Entries keep the order of names_, so a row in this list can be passed to setPrinterIndex as
    // it is.
    QStringList printers() const override
    {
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
        // Set before isPdf() is asked, since that looks at index_.
        index_ = index;
        if (isPdf()) {
            setup_.setOutputFormat(QPrinter::PdfFormat);
            // A laser printer's resolution, so that the layouts' pixel measures
            // (pen widths, offsets, nudges) have the size they were drawn for.
            setup_.setResolution(kPdfResolution);
        } else {
            setup_.setOutputFormat(QPrinter::NativeFormat);
            setup_.setPrinterName(names_[index]);
        }
        // The old paper index belonged to the previous printer's list, so the new list starts
        // again at its first entry, which is also applied to setup_.
        sizes_ = pageSizesOf(index);
        setPaperSizeIndex(0);
    }
    Orientation orientation() const override
    {
        return setup_.pageLayout().orientation() == QPageLayout::Landscape ? Orientation::Landscape
                                                                              : Orientation::Portrait;
    }
    void setOrientation(Orientation o) override
    {
        if (!printing())
            setup_.setPageOrientation(o == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    }

    // Works for a printer that is not selected, without touching the current choice; a bad index
    // gives an empty list.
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
        setup_.setPageSize(sizes_[index]);
    }

    QString pdfFolder() const override { return folder_; }
    void setPdfFolder(const QString& folder) override { folder_ = folder; }
    // Call this before beginDoc, which builds the PDF name from stem_. The list of written files
    // restarts here and not in beginDoc, so it can collect several documents of one run.
    void prepareOutput(const QString& title, const QString& fallbackFolder) override
    {
        stem_ = pdfFileStem(title);
        fallback_ = fallbackFolder;
        written_.clear();
    }
    QStringList writtenFiles() const override { return written_; }
    QString outputFile(Orientation o) const override
    {
        return isPdf() ? QDir(outputFolder()).filePath(pdfFileName(stem_, o)) : QString();
    }

    bool printing() const override { return painter_ != nullptr; }

    void beginDoc(const QString& title) override
    {
        if (printing())
            throw AppError(QStringLiteral("A print job is already in progress."));
        // Every document gets a paint device of its own: one that failed keeps
        // its broken state to itself.
        if (isPdf()) {
            const QString folder = outputFolder();
            if (!QFileInfo(folder).isDir())
                throw AppError(QStringLiteral("The folder for PDF files does not exist: %1").arg(folder));
            // File and writer stay local until both are set up. If something throws before that,
            // the members are untouched and the file's destructor removes the hidden file.
            auto file = std::make_unique<PdfFile>(QDir(folder).filePath(pdfFileName(stem_, orientation())));
            if (const int err = file->create())
                throw AppError(pdfWriteErrorText(err, file->target()));
            auto writer = std::make_unique<QPdfWriter>(file.get());
            // Copied from setup_, so the document follows the resolution and layout chosen
            // beforehand.
            writer->setResolution(setup_.resolution());
            writer->setPageLayout(setup_.pageLayout());
            writer->setTitle(title);
            pdf_ = std::move(file);
            writer_ = std::move(writer);
            device_ = writer_.get();
        } else {
            auto job = std::make_unique<QPrinter>(QPrinter::HighResolution);
            job->setPrinterName(names_[index_]);
            job->setPageLayout(setup_.pageLayout());
            job->setDocName(title);
            job_ = std::move(job);
            device_ = job_.get();
        }
        auto painter = std::make_unique<QPainter>();
        if (!painter->begin(device_)) {
            // The text is built first because dropDevice destroys pdf_.
            const QString message = isPdf() ? pdfWriteErrorText(pdf_->writeError(), pdf_->target())
                                            : QStringLiteral("The printer %1 cannot print.").arg(names_[index_]);
            dropDevice();
            throw AppError(message);
        }
        // Stored only after begin() succeeded, so a failed start does not leave printing() true.
        painter_ = std::move(painter);
        canvas_ = std::make_unique<PainterCanvas>(*painter_, device_->logicalDpiX());
        page_ = 1;
    }
    void newPage() override
    {
        if (!printing())
            throw AppError(QStringLiteral("The printer could not start a new page."));
        // A disk that filled up shows on the pages written so far.
        if (pdf_ && pdf_->writeError())
            throw AppError(pdfWriteErrorText(pdf_->writeError(), pdf_->target()));
        const bool ok = writer_ ? writer_->newPage() : job_->newPage();
        if (!ok)
            throw AppError(QStringLiteral("The printer could not start a new page."));
        // Counted only after the device accepted the page, so a failure leaves the number at the
        // last good page.
        ++page_;
    }
    void endDoc() override
    {
        if (!printing())
            throw AppError(QStringLiteral("No document is being printed."));
        // The canvas draws through the painter, so it goes first.
        canvas_.reset();
        // Ending the painter makes the PDF writer output the rest of the document, which has to
        // reach the file before commit().
        const bool ok = painter_->end();
        painter_.reset();
        if (pdf_) {
            // Copied because dropDevice destroys pdf_ before the name is needed again.
            const QString target = pdf_->target();
            // If the painter failed, nothing is committed and dropDevice removes the hidden file;
            // EIO stands in when no write error was recorded.
            const int err = ok ? pdf_->commit() : (pdf_->writeError() ? pdf_->writeError() : EIO);
            dropDevice();
            if (err != 0)
                throw AppError(pdfWriteErrorText(err, target));
            // Only a file that has been renamed into place is listed.
            written_ << target;
            return;
        }
        dropDevice();
        if (!ok)
            throw AppError(QStringLiteral("The printer could not finish the document."));
    }
    void abortDoc() override
    {
        // Does nothing without a running document, so it may also be called after beginDoc has
        // thrown.
        if (!printing())
            return;
        canvas_.reset();
        if (job_)
            job_->abort();
        if (painter_->isActive())
            painter_->end();
        painter_.reset();
        dropDevice();
    }
    // Keeps the last page number after the document ends; beginDoc sets it back to 1.
    int pageNumber() const override { return page_; }
    // The running document's device answers if there is one, otherwise setup_, so layouts can be
    // measured before printing starts.
    int pageWidth() const override { return device_ ? device_->width() : setup_.width(); }
    int pageHeight() const override { return device_ ? device_->height() : setup_.height(); }
    int resolution() const override { return device_ ? device_->logicalDpiX() : setup_.resolution(); }
    // Valid only while printing, as canvas_ is null at other times; the reference ends with the
    // document.
    Canvas& canvas() override { return *canvas_; }

private:
    bool isPdf() const { return index_ == names_.size() - 1; }
    QString outputFolder() const
    {
        // The chosen folder wins, then the fallback from prepareOutput, then the current
        // directory.
        return !folder_.isEmpty() ? folder_ : !fallback_.isEmpty() ? fallback_ : QDir::currentPath();
    }

    QList<QPageSize> pageSizesOf(int index) const
    {
        QList<QPageSize> sizes;
        if (index == names_.size() - 1) {
            // The local size comes first because selecting a printer takes entry 0: Letter on a US
            // system, A4 elsewhere.
            const bool us = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem;
            sizes << QPageSize(us ? QPageSize::Letter : QPageSize::A4) << QPageSize(us ? QPageSize::A4 : QPageSize::Letter)
                  << QPageSize(QPageSize::Legal) << QPageSize(QPageSize::A3) << QPageSize(QPageSize::A5);
            return sizes;
        }
        const QPrinterInfo info = QPrinterInfo::printerInfo(names_[index]);
        const QPageSize def = info.defaultPageSize();
        if (def.isValid())
            sizes << def;
        // The default is already in front and is skipped here: default A4 with A5, A4 and Letter
        // supported gives A4, A5, Letter.
        for (const QPageSize& s : info.supportedPageSizes())
            if (!s.isEquivalentTo(def))
                sizes << s;
        // Keeps the list from being empty, so index 0 is valid for every printer.
        if (sizes.isEmpty())
            sizes << QPageSize(QPageSize::A4);
        return sizes;
    }

    // Writer before file: the writer may still write on its way out. A PDF
    // that was not committed is taken away with its file.
    void dropDevice()
    {
        device_ = nullptr;
        writer_.reset();
        job_.reset();
        pdf_.reset();
    }

    // The chosen printer and paper; documents are printed on devices made from it.
    QPrinter setup_{QPrinter::HighResolution};
    QStringList names_;
    QList<QPageSize> sizes_;
    int index_ = 0;
    int paperIndex_ = 0;
    QString folder_, fallback_, stem_ = QStringLiteral("untitled");
    QStringList written_;
    // Members are destroyed in reverse order, so canvas, painter, job, writer and file go in that
    // order, as in endDoc.
    std::unique_ptr<PdfFile> pdf_;
    std::unique_ptr<QPdfWriter> writer_;
    std::unique_ptr<QPrinter> job_;
    // Not owned: points at writer_ or job_, whichever the document uses, and is null between
    // documents.
    QPaintDevice* device_ = nullptr;
    std::unique_ptr<QPainter> painter_;
    std::unique_ptr<PainterCanvas> canvas_;
    int page_ = 0;
};

} // namespace

std::unique_ptr<Printer> makeQtPrinter()
{
    return std::make_unique<QtPrinter>();
}
