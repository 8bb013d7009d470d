#include "PrintTestSupport.h"
#include "platform/FileError.h"
#include "print/PrintOptions.h"

#include <QDir>
#include <QFile>

namespace {

// The real printer over QPrinter, writing PDF files into the temporary folder.
class PdfPrinterTest : public PrintTest {
protected:
    void SetUp() override
    {
        PrintTest::SetUp();
        pdf = makeQtPrinter();
        pdf->setPrinterIndex(int(pdf->printers().size()) - 1);
    }
    // Prints every style; returns the error text, empty when it printed.
    QString printAll(const QString& title)
    {
        pdf->prepareOutput(title, dir.path());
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

TEST_F(PdfPrinterTest, AFileThatCannotBeWrittenIsAClearError)
{
    // Root may write anywhere, so the manuscript's file name is taken by a folder.
    QDir(dir.path()).mkdir("T - manuscript.pdf");
    EXPECT_EQ(printAll("T"), "Unable to write to " + dir.filePath("T - manuscript.pdf"));
    EXPECT_FALSE(pdf->printing());
    // The next print into a writable place works.
    EXPECT_EQ(printAll("U"), QString());
    EXPECT_EQ(pdf->writtenFiles().size(), 2);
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
