// The whole five-style print job of the 31-clue puzzle to PDF through the
// program's printer, against a bare QPdfWriter that writes the same pages with
// the same text and rectangle calls. Prints both times and the ratio.
#include "PrintFixture.h"
#include "platform/BackEndModule.h"
#include "platform/Printer.h"
#include "platform/testing/RecordingPrinter.h"
#include "print/PrintJob.h"
#include "print/PrintOptions.h"
#include "puzzle/SharedState.h"

#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>

namespace {

const PrintChoice kAllStyles{true, true, true, true, true};
QTemporaryDir* outDir = nullptr;

// The program's job: two PDF files through QtPrinter and the print layouts.
void BM_PrintJob(benchmark::State& state)
{
    auto pdf = makeSystemPrinter();
    pdf->setPrinterIndex(int(pdf->printers().size()) - 1);
    pdf->setPaperSizeIndex(pdf->paperSizes(pdf->printerIndex()).indexOf(QStringLiteral("A4")));
    for (auto _ : state) {
        pdf->prepareOutput(QStringLiteral("QUOTE31"), outDir->path());
        PrintJob job;
        job.printTitle = QStringLiteral("QUOTE31");
        PrintStyles(*pdf, job, kAllStyles);
    }
}

// What the job draws, recorded once at the PDF printer's page size and
// resolution (A4 at 300 dpi with Qt's default margins).
struct Recorded {
    std::vector<PrintDoc> docs;
    std::vector<PrintCall> calls;
};

const Recorded& recorded()
{
    static const Recorded r = [] {
        auto pdf = makeSystemPrinter();
        pdf->setPrinterIndex(int(pdf->printers().size()) - 1);
        pdf->setPaperSizeIndex(pdf->paperSizes(pdf->printerIndex()).indexOf(QStringLiteral("A4")));
        pdf->setOrientation(Printer::Orientation::Portrait);
        RecordingPrinter rec(pdf->pageWidth(), pdf->pageHeight(), pdf->resolution());
        PrintJob job;
        job.printTitle = QStringLiteral("QUOTE31");
        PrintStyles(rec, job, kAllStyles);
        return Recorded{rec.docs, rec.calls};
    }();
    return r;
}

// The same pages with a bare QPdfWriter and QPainter: a font set when it
// changes, one drawText per text and one drawRect per rectangle.
void BM_BareQPdfWriter(benchmark::State& state)
{
    const Recorded& r = recorded();
    for (auto _ : state) {
        for (std::size_t d = 0; d < r.docs.size(); ++d) {
            QPdfWriter writer(outDir->filePath(QStringLiteral("bare%1.pdf").arg(d)));
            writer.setResolution(300);
            writer.setPageSize(QPageSize(QPageSize::A4));
            writer.setPageOrientation(r.docs[d].orientation == Printer::Orientation::Landscape ? QPageLayout::Landscape
                                                                                               : QPageLayout::Portrait);
            QPainter p(&writer);
            int page = 1;
            QString face;
            int size = 0;
            bool bold = false, underline = false;
            int ascent = 0;
            for (const PrintCall& c : r.calls) {
                if (c.doc != int(d) + 1)
                    continue;
                while (page < c.page) {
                    writer.newPage();
                    ++page;
                }
                if (c.kind == PrintCall::Text) {
                    if (c.font.name != face || c.font.size != size || c.font.bold != bold
                        || c.font.underline != underline) {
                        face = c.font.name;
                        size = c.font.size;
                        bold = c.font.bold;
                        underline = c.font.underline;
                        QFont f(face);
                        f.setPixelSize((size * 300 + 36) / 72);
                        f.setBold(bold);
                        f.setUnderline(underline);
                        p.setFont(f);
                        ascent = p.fontMetrics().ascent();
                    }
                    p.drawText(c.x, c.y + ascent, c.text);
                } else {
                    p.setBrush(c.brush);
                    p.drawRect(c.x, c.y, c.x2 - c.x - 1, c.y2 - c.y - 1);
                }
            }
            p.end();
        }
    }
}

BENCHMARK(BM_PrintJob)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_BareQPdfWriter)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Keeps each benchmark's time per iteration for the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> perIteration;
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            perIteration[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    setBackEndFolders({QStringLiteral(PLX_PROGRAM_DIR)});
    QTemporaryDir dir;
    outDir = &dir;
    puzzle = quotationPuzzle();
    PuzzleMode = EditingAcrostic;

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const Recorded& r = recorded();
    int pages = 0, texts = 0, rects = 0;
    for (const PrintDoc& d : r.docs)
        pages += d.pages;
    for (const PrintCall& c : r.calls)
        (c.kind == PrintCall::Text ? texts : rects)++;
    const double ours = reporter.perIteration["BM_PrintJob/min_time:2.000"];
    const double bare = reporter.perIteration["BM_BareQPdfWriter/min_time:2.000"];
    std::printf("job: %zu documents, %d pages, %d texts, %d rectangles\n", r.docs.size(), pages, texts, rects);
    if (bare > 0)
        std::printf("ratio print job / bare QPdfWriter: %.2f (goal: 1.50 or less)\n", ours / bare);
    return 0;
}
