#include "AppFixture.h"
#include "platform/BackEndModule.h"
#include "platform/Printer.h"
#include "platform/PrinterBackEnd.h"
#include "puzzle/SharedState.h"
#include "PrintFixture.h"

#include <QFile>

namespace {

// Whether a shared object whose file name contains `name` is mapped into
// this process.
bool mapped(const QByteArray& name)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(name);
}

// The program's printer comes from the printing module beside it, made on the
// first print or Printer Setup. Each test runs in its own process under CTest;
// run together, a module loaded by an earlier test stays loaded.
class PrinterModuleTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        if (mapped(kPrinterModule.toUtf8() + ".so"))
            GTEST_SKIP() << "the printing module was loaded by an earlier test of this process";
        previous = installPrinter(nullptr);
    }
    void TearDown() override
    {
        installPrinter(std::move(previous));
        setBackEndFolders({QStringLiteral(PLX_PROGRAM_DIR)});
        AppTest::TearDown();
    }
    void openPuzzle()
    {
        start();
        win().show();
        seam->files.push_back(writePuzzle("QUOTE1.PLX", quotationPuzzle()));
        win().Open1->trigger();
        ASSERT_EQ(PuzzleMode, EditingAcrostic);
    }
    std::unique_ptr<Printer> previous;
};

TEST_F(PrinterModuleTest, TheFirstPrintLoadsTheModule)
{
    openPuzzle();
    EXPECT_FALSE(mapped("libQt6PrintSupport")) << "the program itself does not link QtPrintSupport";
    seam->forms.push_back([](Form& f) { f.setModalResult(ModalResult::Cancel); });
    win().Print1->trigger();
    EXPECT_EQ(seam->formsShown.size(), 1u);
    EXPECT_TRUE(mapped("plxprint.so"));
    EXPECT_TRUE(mapped("libQt6PrintSupport"));
    EXPECT_EQ(printer().printers().last(), "PDF file on FILE:");
    EXPECT_TRUE(seam->messages.empty());
}

TEST_F(PrinterModuleTest, TheFirstPrinterSetupLoadsTheModule)
{
    openPuzzle();
    EXPECT_FALSE(mapped("libQt6PrintSupport"));
    win().PrinterSetup1->trigger();
    EXPECT_EQ(seam->printerSetups, 1);
    EXPECT_TRUE(mapped("plxprint.so"));
    EXPECT_TRUE(seam->messages.empty());
}

TEST_F(PrinterModuleTest, AMissingModuleIsReportedAsThePrintersError)
{
    openPuzzle();
    setBackEndFolders({dir.path()});
    win().Print1->trigger();
    ASSERT_EQ(seam->messages.size(), 1u);
    EXPECT_EQ(seam->messages[0].text, "Printing is not available: plxprint was not found");
    EXPECT_EQ(seam->messages[0].caption, "Plxwdemo");
    EXPECT_TRUE(seam->formsShown.empty()) << "no print dialog without a printer";
    // A module that is not one also fails cleanly, and Printer Setup says so too.
    writeBytes(dir.filePath("plxprint.so"), "not a shared object");
    win().PrinterSetup1->trigger();
    ASSERT_EQ(seam->messages.size(), 2u);
    EXPECT_TRUE(seam->messages[1].text.startsWith("Printing is not available: ")) << seam->messages[1].text.toStdString();
    EXPECT_EQ(seam->printerSetups, 0);
    EXPECT_FALSE(mapped("libQt6PrintSupport"));
    // Once the module is there, printing works.
    setBackEndFolders({QStringLiteral(PLX_PROGRAM_DIR)});
    win().PrinterSetup1->trigger();
    EXPECT_EQ(seam->printerSetups, 1);
}

} // namespace
