#pragma once
#include "platform/Printer.h"

#include <QImage>
#include <QPainter>
#include <QStringList>
#include <memory>
#include <vector>

// One drawing call on a recorded page, with the canvas state it was made in.
struct PrintCall {
    enum Kind { Text, Rectangle, FillRect, Polygon, Polyline, Line };
    Kind kind;
    int x = 0, y = 0, x2 = 0, y2 = 0;  // text: x, y; shapes: left, top, right, bottom
    QString text;
    Font font;
    Pen pen;
    QColor brush;
    int doc = 0;   // from 1
    int page = 0;  // page number within its document
};

struct PrintDoc {
    Printer::Orientation orientation;
    QString title;
    int pages = 0;
    bool ended = false;
    bool aborted = false;
};

// A printer for tests: pages of the size and resolution the test chooses
// (given for portrait; landscape swaps them), every call kept. It can be told
// to fail the n-th begin, new page or end.
class RecordingPrinter : public Printer {
public:
    RecordingPrinter(int portraitWidth, int portraitHeight, int dpi);

    std::vector<PrintDoc> docs;
    std::vector<PrintCall> calls;
    // "orientation portrait|landscape", "begin", "newPage", "end", "abort".
    QStringList events;

    enum class Fail { None, Begin, NewPage, End };
    Fail failOn = Fail::None;
    int failAt = 1;  // which call of that kind fails, from 1

    QStringList printerList{QStringLiteral("Recorder on LPT1:"), kPdfPrinterName + QStringLiteral(" on FILE:")};
    QStringList paperList{QStringLiteral("Letter"), QStringLiteral("A4")};
    int printerIdx = 0, paperIdx = 0;
    QString folder, preparedTitle, preparedFallback;
    QStringList written;  // what writtenFiles() answers
    QString portraitFile, landscapeFile;  // what outputFile() answers

    // The calls of one page, in order; texts only when textsOnly.
    std::vector<PrintCall> page(int doc, int page) const;
    std::vector<PrintCall> texts(int doc, int page) const;
    // The first text call on that page whose text is exactly t; null when none.
    const PrintCall* findText(int doc, int page, const QString& t) const;

    QStringList printers() const override { return printerList; }
    int printerIndex() const override { return printerIdx; }
    void setPrinterIndex(int index) override { printerIdx = index; }
    Orientation orientation() const override { return orientation_; }
    void setOrientation(Orientation o) override;
    QStringList paperSizes(int) const override { return paperList; }
    int paperSizeIndex() const override { return paperIdx; }
    void setPaperSizeIndex(int index) override { paperIdx = index; }
    QString pdfFolder() const override { return folder; }
    void setPdfFolder(const QString& f) override { folder = f; }
    void prepareOutput(const QString& title, const QString& fallbackFolder) override;
    QStringList writtenFiles() const override { return written; }
    QString outputFile(Orientation o) const override
    {
        return o == Orientation::Portrait ? portraitFile : landscapeFile;
    }

    bool printing() const override { return open_; }
    void beginDoc(const QString& title) override;
    void newPage() override;
    void endDoc() override;
    void abortDoc() override;
    int pageNumber() const override { return page_; }
    int pageWidth() const override;
    int pageHeight() const override;
    int resolution() const override { return dpi_; }
    Canvas& canvas() override { return canvas_; }

private:
    class RecordingCanvas : public Canvas {
    public:
        explicit RecordingCanvas(RecordingPrinter& owner) : owner_(owner) {}
        int resolution() const override { return owner_.dpi_; }
        void rectangle(int x1, int y1, int x2, int y2) override { keep(PrintCall::Rectangle, x1, y1, x2, y2); }
        void fillRect(int x1, int y1, int x2, int y2) override { keep(PrintCall::FillRect, x1, y1, x2, y2); }
        void polygon(const QVector<QPoint>&) override { keep(PrintCall::Polygon, 0, 0, 0, 0); }
        void polyline(const QVector<QPoint>&) override { keep(PrintCall::Polyline, 0, 0, 0, 0); }
        void line(int x1, int y1, int x2, int y2) override { keep(PrintCall::Line, x1, y1, x2, y2); }
        void textOut(int x, int y, const QString& text) override;

    protected:
        QPainter& painter() override;
        QColor readPixel(int, int) override { return {}; }

    private:
        void keep(PrintCall::Kind kind, int x1, int y1, int x2, int y2, const QString& text = {});
        RecordingPrinter& owner_;
        QImage scratch_{1, 1, QImage::Format_RGB32};
        QPainter painter_;
    };

    bool failsNow(Fail kind);

    int portraitWidth_, portraitHeight_, dpi_;
    Orientation orientation_ = Orientation::Portrait;
    bool open_ = false;
    int page_ = 0;
    int begins_ = 0, newPages_ = 0, ends_ = 0;
    RecordingCanvas canvas_{*this};
};
