#include "Printer.h"

#include <QDir>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

class QtPrinter : public Printer {
public:
    QtPrinter()
    {
        names_ = QPrinterInfo::availablePrinterNames();
        names_ << kPdfPrinterName;
        const QString def = QPrinterInfo::defaultPrinterName();
        setPrinterIndex(def.isEmpty() ? int(names_.size()) - 1 : qMax(0, int(names_.indexOf(def))));
    }

    QStringList printers() const override { return names_; }
    int printerIndex() const override
    {
        if (printer_.outputFormat() == QPrinter::PdfFormat)
            return int(names_.size()) - 1;
        return qMax(0, int(names_.indexOf(printer_.printerName())));
    }
    void setPrinterIndex(int index) override
    {
        if (index < 0 || index >= names_.size())
            return;
        if (index == names_.size() - 1) {
            printer_.setOutputFormat(QPrinter::PdfFormat);
            if (printer_.outputFileName().isEmpty())
                printer_.setOutputFileName(QDir::current().filePath(QStringLiteral("palimphrase.pdf")));
        } else {
            printer_.setOutputFormat(QPrinter::NativeFormat);
            printer_.setPrinterName(names_[index]);
        }
    }
    Orientation orientation() const override
    {
        return printer_.pageLayout().orientation() == QPageLayout::Landscape ? Orientation::Landscape
                                                                              : Orientation::Portrait;
    }
    void setOrientation(Orientation o) override
    {
        printer_.setPageOrientation(o == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    }

    void beginDoc(const QString& title) override
    {
        printer_.setDocName(title);
        painter_ = std::make_unique<QPainter>();
        painter_->begin(&printer_);
        canvas_ = std::make_unique<PainterCanvas>(*painter_, printer_.resolution());
        page_ = 1;
    }
    void newPage() override
    {
        printer_.newPage();
        ++page_;
    }
    void endDoc() override
    {
        canvas_.reset();
        if (painter_)
            painter_->end();
        painter_.reset();
    }
    int pageNumber() const override { return page_; }
    int pageWidth() const override { return printer_.width(); }
    int pageHeight() const override { return printer_.height(); }
    int resolution() const override { return printer_.resolution(); }
    Canvas& canvas() override { return *canvas_; }
    QPrinter* qprinter() override { return &printer_; }

private:
    QPrinter printer_{QPrinter::HighResolution};
    QStringList names_;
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
    if (!current())
        current() = makeQtPrinter();
    return *current();
}

std::unique_ptr<Printer> installPrinter(std::unique_ptr<Printer> p)
{
    std::swap(current(), p);
    return p;
}
