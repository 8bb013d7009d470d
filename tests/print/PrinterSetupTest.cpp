/*
 * Works the printer setup dialog by script against a recording printer and checks what reaches the
 * printer. Each test sets the printer's fields, shows the dialog through show(), and compares the
 * fields once it has closed. Only an accepted OK changes them.
 */
#include "TestEnv.h"
#include "platform/PrinterSetup.h"
#include "platform/testing/RecordingPrinter.h"

#include <QDir>

namespace {

class PrinterSetupTest : public ProgramTest {
protected:
    // Shows the dialog; `act` works its controls and closes it.
    ModalResult show(const std::function<void(TPrinterSetup&)>& act)
    {
        // Capturing `act` by reference is enough, because the script runs inside ShowModal(),
        // before show() returns.
        seam->forms.push_back([&](Form&) { act(dlg); });
        return dlg.ShowModal();
    }
    RecordingPrinter prn{2400, 3150, 300};
    // Declared after `prn`, which it is constructed with.
    TPrinterSetup dlg{prn};
};

TEST_F(PrinterSetupTest, ShowsThePrintersThePaperAndTheFolder)
{
    // The dialog was constructed before these values are set, so it has to read them when it is
    // shown.
    prn.printerIdx = 1;
    prn.paperIdx = 1;
    prn.folder = dir.path();
    show([](TPrinterSetup& d) { d.CancelBtn->click(); });
    EXPECT_EQ(dlg.PrinterList->count(), 2);
    EXPECT_EQ(dlg.PrinterList->itemText(1), "PDF file on FILE:");
    EXPECT_EQ(dlg.PrinterList->currentIndex(), 1);
    EXPECT_EQ(dlg.PaperList->currentText(), "A4");
    EXPECT_EQ(dlg.FolderEdit->text(), dir.path());
    EXPECT_TRUE(dlg.FolderEdit->isEnabled());
}

TEST_F(PrinterSetupTest, OkAppliesTheChoiceAndCancelKeepsEverything)
{
    QDir(dir.path()).mkdir("pdf");
    EXPECT_EQ(show([&](TPrinterSetup& d) {
                  d.PrinterList->setCurrentIndex(1);
                  d.PaperList->setCurrentIndex(1);
                  d.FolderEdit->setText(dir.filePath("pdf"));
                  d.CancelBtn->click();
              }),
              ModalResult::Cancel);
    EXPECT_EQ(prn.printerIdx, 0);
    EXPECT_EQ(prn.paperIdx, 0);
    EXPECT_EQ(prn.folder, QString());

    EXPECT_EQ(show([&](TPrinterSetup& d) {
                  EXPECT_FALSE(d.FolderEdit->isEnabled()) << "only the PDF printer has a folder";
                  // The printer is chosen before the folder is typed, as a person must do it: the
                  // folder box is disabled for printer 0.
                  d.PrinterList->setCurrentIndex(1);
                  d.PaperList->setCurrentIndex(1);
                  d.FolderEdit->setText(dir.filePath("pdf"));
                  d.OkBtn->click();
              }),
              ModalResult::Ok);
    EXPECT_EQ(prn.printerIdx, 1);
    EXPECT_EQ(prn.paperIdx, 1);
    EXPECT_EQ(prn.folder, dir.filePath("pdf"));
}

TEST_F(PrinterSetupTest, AFolderThatDoesNotExistIsRefusedWithAMessage)
{
    // One answer for the one message box expected, raised by the first OK.
    seam->answers.push_back(ModalResult::Ok);
    show([&](TPrinterSetup& d) {
        d.PrinterList->setCurrentIndex(1);
        d.FolderEdit->setText(dir.filePath("missing"));
        d.OkBtn->click();
        EXPECT_EQ(d.modalResult(), ModalResult::None) << "the dialog stays open";
        // An empty folder means the puzzle's folder.
        d.FolderEdit->clear();
        d.OkBtn->click();
    });
    ASSERT_EQ(seam->messages.size(), 1u);
    EXPECT_EQ(seam->messages[0].text,
              "The folder " + dir.filePath("missing") + " does not exist. Please choose a folder for the PDF files.");
    EXPECT_EQ(prn.printerIdx, 1);
    // The empty folder is stored as it is, not replaced by a path.
    EXPECT_EQ(prn.folder, QString());
}

} // namespace
