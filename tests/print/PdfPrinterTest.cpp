#include "FullDisk.h"
#include "Litter.h"
#include "PrintTestSupport.h"
#include "SpecialFiles.h"
#include "platform/FileError.h"
#include "print/PrintOptions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

namespace {

// The real printer over QPrinter, writing PDF files into the temporary folder.
class PdfPrinterTest : public PrintTest {
protected:
    void SetUp() override
    {
        PrintTest::SetUp();
        pdf = makeSystemPrinter();
        pdf->setPrinterIndex(int(pdf->printers().size()) - 1);
    }
    // Prints every style; returns the error text, empty when it printed.
    QString printAll(const QString& title, const QString& folder = {})
    {
        pdf->prepareOutput(title, folder.isEmpty() ? dir.path() : folder);
        PrintJob j;
        j.printTitle = title;
        try {
            PrintStyles(*pdf, j, {true, true, true, true, true});
        } catch (const AppError& e) {
            return e.message();
        }
        return {};
    }
    static bool isPdf(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) && f.read(5) == "%PDF-" && f.size() > 1000;
    }
    // Written to the end: a cut-off PDF lacks its last line.
    static bool isWholePdf(const QString& path)
    {
        const QByteArray bytes = readBytes(path);
        return bytes.startsWith("%PDF-") && bytes.trimmed().endsWith("%%EOF");
    }
    static QStringList filesIn(const QString& folder)
    {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::Dirs | QDir::NoDotAndDotDot,
                                      QDir::Name);
    }
    std::unique_ptr<Printer> pdf;
};

TEST(PdfFileStemTest, CharactersAFileNameCannotHoldAreReplaced)
{
    EXPECT_EQ(pdfFileStem("QUOTE31"), "QUOTE31");
    EXPECT_EQ(pdfFileStem("a/b\\c:d*e?f\"g<h>i|j"), "a_b_c_d_e_f_g_h_i_j");
    EXPECT_EQ(pdfFileStem(QString::fromLatin1("tab\there\x01\x7f")), "tab_here__");
    EXPECT_EQ(pdfFileStem("..hidden"), "_.hidden");
    EXPECT_EQ(pdfFileStem("   "), "untitled");
    EXPECT_EQ(pdfFileStem(QString::fromLatin1("\xe9t\xe9")), QString::fromLatin1("\xe9t\xe9"));
}

TEST_F(PdfPrinterTest, ThePdfPrinterIsLastInTheList)
{
    EXPECT_EQ(pdf->printers().last(), "PDF file on FILE:");
    EXPECT_FALSE(pdf->paperSizes(pdf->printerIndex()).isEmpty());
}

TEST_F(PdfPrinterTest, OneFilePerDocumentNamedFromTheTitle)
{
    EXPECT_EQ(printAll("Act 3: Scene 1?"), QString());
    const QString manuscript = dir.filePath("Act 3_ Scene 1_ - manuscript.pdf");
    const QString landscape = dir.filePath("Act 3_ Scene 1_ - puzzle.pdf");
    EXPECT_EQ(pdf->writtenFiles(), QStringList({manuscript, landscape}));
    EXPECT_TRUE(isPdf(manuscript));
    EXPECT_TRUE(isPdf(landscape));
    EXPECT_FALSE(pdf->printing());
}

TEST_F(PdfPrinterTest, TheFolderChosenInSetupWinsOverThePuzzlesFolder)
{
    QDir(dir.path()).mkdir("out");
    pdf->setPdfFolder(dir.filePath("out"));
    EXPECT_EQ(printAll("T"), QString());
    EXPECT_TRUE(isPdf(dir.filePath("out/T - puzzle.pdf")));
    EXPECT_FALSE(QFile::exists(dir.filePath("T - puzzle.pdf")));
}

TEST_F(PdfPrinterTest, AMissingFolderIsAClearErrorAndLeavesNothingOpen)
{
    pdf->setPdfFolder(dir.filePath("gone"));
    EXPECT_EQ(printAll("T"), "The folder for PDF files does not exist: " + dir.filePath("gone"));
    EXPECT_FALSE(pdf->printing());
    EXPECT_TRUE(pdf->writtenFiles().isEmpty());
}

TEST_F(PdfPrinterTest, AFolderAtEitherNameIsRefusedBeforeAnythingIsWritten)
{
    for (const QString name : {"T - manuscript.pdf", "T - puzzle.pdf"}) {
        SCOPED_TRACE(name.toStdString());
        QTemporaryDir folder;
        QDir(folder.path()).mkdir(name);
        EXPECT_EQ(printAll("T", folder.path()), "Unable to write to " + QDir(folder.path()).filePath(name));
        EXPECT_FALSE(pdf->printing());
        EXPECT_TRUE(QFileInfo(QDir(folder.path()).filePath(name)).isDir());
        // Nothing hidden is left behind; a manuscript before the folder is whole.
        for (const QString& f : filesIn(folder.path()))
            EXPECT_TRUE(f == name || isWholePdf(QDir(folder.path()).filePath(f))) << f.toStdString();
        // The next print into a writable place works.
        EXPECT_EQ(printAll("U", folder.path()), QString());
        EXPECT_EQ(pdf->writtenFiles().size(), 2);
    }
}

// A FIFO or a link at the name is replaced by the PDF, never opened: opening
// a FIFO would hang, writing through a link would change a file elsewhere.
TEST_F(PdfPrinterTest, AFifoOrALinkAtEitherNameIsReplacedNotWrittenThrough)
{
    QTemporaryDir elsewhere;
    const QString outside = QDir(elsewhere.path()).filePath("precious.txt");
    writeBytes(outside, "someone else's file");
    for (const QString name : {"T - manuscript.pdf", "T - puzzle.pdf"})
        for (const bool fifo : {true, false}) {
            SCOPED_TRACE((name + (fifo ? " fifo" : " link")).toStdString());
            QTemporaryDir folder;
            const QString at = QDir(folder.path()).filePath(name);
            ASSERT_TRUE(fifo ? makeFifo(at) : QFile::link(outside, at));
            // A print blocked on the FIFO is set free by opening its other end,
            // so that a hang fails the test instead of stalling it.
            std::atomic<bool> finished = false, hung = false;
            std::thread watchdog([&] {
                for (int i = 0; i < 100 && !finished; ++i)
                    std::this_thread::sleep_for(std::chrono::milliseconds(50));
                if (!finished && fifo) {
                    hung = true;
                    const int fd = ::open(QFile::encodeName(at).constData(), O_RDWR | O_NONBLOCK);
                    std::this_thread::sleep_for(std::chrono::milliseconds(500));
                    ::close(fd);
                }
            });
            const QString error = printAll("T", folder.path());
            finished = true;
            watchdog.join();
            EXPECT_FALSE(hung) << "the print hangs on the FIFO";
            EXPECT_EQ(error, QString());
            EXPECT_FALSE(QFileInfo(at).isSymLink());
            EXPECT_TRUE(isWholePdf(at));
            EXPECT_EQ(readBytes(outside), "someone else's file");
            EXPECT_EQ(filesIn(folder.path()), QStringList({"T - manuscript.pdf", "T - puzzle.pdf"}));
        }
}

// The disk fills up while the manuscript is written, then while the puzzle
// document is: every file is whole or absent, an older file of the name stays
// as it was, and the next print into a healthy folder is whole.
TEST_F(PdfPrinterTest, AFullDiskAbandonsTheJobAndSpoilsNothing)
{
    // How much each document takes.
    ASSERT_EQ(printAll("T"), QString());
    const qint64 manuscriptSize = QFileInfo(dir.filePath("T - manuscript.pdf")).size();
    const qint64 puzzleSize = QFileInfo(dir.filePath("T - puzzle.pdf")).size();
    ASSERT_GT(puzzleSize, 64 * 1024) << "the puzzle document must not fit in the slack left below";

    for (const bool duringManuscript : {true, false}) {
        SCOPED_TRACE(duringManuscript ? "during the manuscript" : "during the puzzle document");
        FullDisk disk(2048);
        if (!disk.mounted())
            GTEST_SKIP() << disk.reason();
        const QString manuscript = disk.path("T - manuscript.pdf"), landscape = disk.path("T - puzzle.pdf");
        writeBytes(manuscript, "older manuscript");
        writeBytes(landscape, "older puzzle");
        disk.fill();
        if (!duringManuscript) {
            // Room for the manuscript and a little more.
            QFile filler(disk.path(".filler"));
            ASSERT_TRUE(filler.resize(filler.size() - manuscriptSize - 32 * 1024));
        }
        EXPECT_EQ(printAll("T", disk.path()), "Disk full");
        EXPECT_FALSE(pdf->printing());
        if (duringManuscript)
            EXPECT_EQ(readBytes(manuscript), "older manuscript");
        else
            EXPECT_TRUE(isWholePdf(manuscript));
        EXPECT_EQ(readBytes(landscape), "older puzzle");
        EXPECT_EQ(filesIn(disk.path()), QStringList({".filler", "T - manuscript.pdf", "T - puzzle.pdf"}))
            << "no hidden file is left";

        QTemporaryDir healthy;
        EXPECT_EQ(printAll("T", healthy.path()), QString());
        EXPECT_TRUE(isWholePdf(QDir(healthy.path()).filePath("T - manuscript.pdf")));
        EXPECT_TRUE(isWholePdf(QDir(healthy.path()).filePath("T - puzzle.pdf")));
    }
}

TEST_F(PdfPrinterTest, APrintRemovesWhatKilledPrintsLeftAndNothingARunningOneWrites)
{
    expectLitterCleared(dir.filePath("T - puzzle.pdf"), [&] { EXPECT_EQ(printAll("T"), QString()); });
    EXPECT_TRUE(isWholePdf(dir.filePath("T - puzzle.pdf")));
}

TEST_F(PdfPrinterTest, AnAbandonedDocumentLeavesNoFile)
{
    pdf->prepareOutput("Dropped", dir.path());
    pdf->setOrientation(Printer::Orientation::Landscape);
    pdf->beginDoc(QString());
    pdf->canvas().textOut(10, 10, "half a page");
    pdf->abortDoc();
    EXPECT_FALSE(pdf->printing());
    EXPECT_FALSE(QFile::exists(dir.filePath("Dropped - puzzle.pdf")));
    EXPECT_TRUE(pdf->writtenFiles().isEmpty());
}

} // namespace
