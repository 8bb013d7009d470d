/*
 * Drives the Print menu command through the real main window: a test opens a puzzle with the Open
 * or Solve command, queues a script for the coming dialog, triggers Print, then checks the
 * recorded documents, the settings and the message boxes. Files, answers and dialog scripts go
 * into `seam` before the action that uses them, because the dialog runs inside that action. What
 * the dialog showed is copied to `shown` so that it can be checked after it closes. Two further
 * tests build the dialog by itself, without a window or a printer.
 */
#include "AppFixture.h"
#include "FullDisk.h"
#include "PrintFixture.h"
#include "platform/IniFile.h"
#include "platform/Panel.h"
#include "platform/testing/RecordingPrinter.h"
#include "print/PrintPuzzle.h"
#include "puzzle/SharedState.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// The Print command of the real main window, with a recording printer and the
// print options dialog answered by script.
class PrintCommandTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        auto p = std::make_unique<RecordingPrinter>(2400, 3150, 300);
        // The plain pointer is taken before ownership moves to installPrinter(), since `p` is
        // empty afterwards. It is valid only as long as the recorder lives.
        prn = p.get();
        previous = installPrinter(std::move(p));
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp: the earlier printer is back before the base
        // fixture is torn down.
        installPrinter(std::move(previous));
        AppTest::TearDown();
    }

    void openPuzzle(const QString& name)
    {
        // The file is queued before Open is triggered, as there is nobody to pick one. The ASSERT
        // at the end leaves only this helper when it fails; the calling test still goes on.
        start();
        win().show();
        seam->files.push_back(writePuzzle(name, quotationPuzzle()));
        win().Open1->trigger();
        ASSERT_EQ(PuzzleMode, EditingAcrostic);
    }
    // Print with the dialog acted on by `act`, then closed by its Print button
    // (or by Cancel when `cancel`).
    void print(const std::function<void(TPrintPuzzle&)>& act = {}, bool cancel = false)
    {
        // `act` and `cancel` are captured by value, so the queued script does not depend on this
        // call's arguments. It runs during trigger() below.
        seam->forms.push_back([=, this](Form& f) {
            auto& d = static_cast<TPrintPuzzle&>(f);
            // Taken before `act` runs, so it holds what the dialog offered and not what the script
            // made of it. Each print() overwrites the previous record.
            shown = {d.ticked(), d.DefCheck->isChecked(), d.PuzzTitle->text(), d.PrintSel->text()};
            if (act)
                act(d);
            (cancel ? d.NoPrint : d.YesPrint)->click();
        });
        win().Print1->trigger();
    }
    // Types into the title box as a person does.
    static void typeTitle(TPrintPuzzle& d, const QString& text)
    {
        // With everything selected the first key replaces the old title. Real key events also mark
        // the line edit as modified, which setText() would not do.
        d.PuzzTitle->selectAll();
        QTest::keyClicks(d.PuzzTitle, text);
    }
    QString setting(const QString& key) const
    {
        // The fallback tells a key that was never written from one stored as an empty string.
        return settings->readString("PalimpxWin", key, "<missing>");
    }

    struct Shown {
        PrintChoice choice;
        bool def;
        QString title, printer;
    } shown;
    RecordingPrinter* prn = nullptr;
    std::unique_ptr<Printer> previous;
};

// With no PrintOptions key the choice falls back to Manuscript alone, and the offered title loses
// its last four characters, ".PLX".
TEST_F(PrintCommandTest, WithNoKeysOnlyManuscriptIsTickedAndTheTitleIsTheFileName)
{
    openPuzzle("QUOTE1.PLX");
    print();
    EXPECT_EQ(shown.choice, PrintChoice({true, false, false, false, false}));
    EXPECT_FALSE(shown.def);
    EXPECT_EQ(shown.title, "QUOTE1");
    EXPECT_EQ(shown.printer, "To:  Recorder on LPT1:");
    // The manuscript text, then its grid page in a landscape document.
    ASSERT_EQ(prn->docs.size(), 2u);
    EXPECT_TRUE(prn->findText(1, 1, "QUOTE1"));
    // The manuscript text fills three portrait pages, so the numbering runs on to 4 although this
    // is the first page of the second document.
    EXPECT_TRUE(prn->findText(2, 1, "Page 4"));
    EXPECT_EQ(prn->preparedTitle, "QUOTE1");
    EXPECT_EQ(prn->preparedFallback, dir.path());
    // Nothing was edited, so the stored title stays the file name.
    EXPECT_EQ(setting("PrintTitle"), "QUOTE1.PLX");
    EXPECT_EQ(setting("PrintOptions"), "<missing>");
}

TEST_F(PrintCommandTest, StoredOptionsAndTitleAreShown)
{
    openPuzzle("untitled.plx");
    // The first and last digits tick their boxes only when they are 1, the three middle ones when
    // they are not 0. So 22222 ticks the middle three boxes and leaves Manuscript and Puzzle Page
    // clear.
    settings->writeString("PalimpxWin", "PrintOptions", "22222");
    print({}, true);
    EXPECT_EQ(shown.choice, PrintChoice({false, true, true, true, false}));
    // The lower-case ".plx" does not match, so nothing is cut off.
    EXPECT_EQ(shown.title, "untitled.plx");

    settings->writeString("PalimpxWin", "PrintTitle", "MY.PLX PUZZLE");
    print({}, true);
    // ".PLX" is found in the middle, yet it is the last four characters that go: 13 characters
    // become 9, losing "ZZLE".
    EXPECT_EQ(shown.title, "MY.PLX PU");
    EXPECT_TRUE(prn->docs.empty());
}

// Changes the title, the Default box and a style at once, so that any of them leaking past Cancel
// shows up in the checks.
TEST_F(PrintCommandTest, CancelStoresNothing)
{
    openPuzzle("QUOTE1.PLX");
    print([](TPrintPuzzle& d) {
        typeTitle(d, "Edited");
        d.DefCheck->setChecked(true);
        d.PuzzPage->setChecked(true);
    }, true);
    EXPECT_TRUE(prn->docs.empty());
    EXPECT_EQ(setting("PrintTitle"), "QUOTE1.PLX");
    EXPECT_EQ(setting("PrintOptions"), "<missing>");
}

// The first print leaves Default unticked, so its title outlives it but its choice of styles does
// not.
TEST_F(PrintCommandTest, AnEditedTitleIsPrintedAndKeptForLaterPrints)
{
    openPuzzle("QUOTE1.PLX");
    print([](TPrintPuzzle& d) {
        typeTitle(d, "Hamlet's question");
        d.Manuscript->setChecked(false);
        d.NumGrid->setChecked(true);
    });
    EXPECT_EQ(setting("PrintTitle"), "Hamlet's question");
    // Without the manuscript there is no portrait document; the numbered grid needs only the
    // landscape one.
    ASSERT_EQ(prn->docs.size(), 1u);
    EXPECT_TRUE(prn->findText(1, 1, "Hamlet's question"));
    print();
    EXPECT_EQ(shown.title, "Hamlet's question");
    EXPECT_EQ(shown.choice, PrintChoice({true, false, false, false, false})) << "the boxes come from the settings";
}

TEST_F(PrintCommandTest, TypingStopsAtFortyCharacters)
{
    openPuzzle("QUOTE1.PLX");
    print([](TPrintPuzzle& d) { typeTitle(d, QString(50, 'x')); }, true);
    // The dialog object outlives its closing, so its title box can still be read after Cancel.
    EXPECT_EQ(PrintPuzzle->PuzzTitle->text(), QString(40, 'x'));
    // A longer stored title is offered whole.
    const QString longTitle = QString(55, 'y');
    // Written straight to the settings, which are read again for every Print. The limit of 40
    // holds for typing, so all 55 characters come back.
    settings->writeString("PalimpxWin", "PrintTitle", longTitle);
    print({}, true);
    EXPECT_EQ(shown.title, longTitle);
}

TEST_F(PrintCommandTest, DefaultWithNoStyleTickedStoresManuscriptAndPrintsNothing)
{
    openPuzzle("QUOTE1.PLX");
    print([](TPrintPuzzle& d) {
        d.Manuscript->setChecked(false);
        d.DefCheck->setChecked(true);
        typeTitle(d, "Kept anyway");
    });
    EXPECT_TRUE(prn->docs.empty());
    // An empty choice is encoded as 10000, so the stored default always names at least one style
    // even though this print had none.
    EXPECT_EQ(setting("PrintOptions"), "10000");
    EXPECT_EQ(setting("PrintTitle"), "Kept anyway");

    // The dialog now opens with Manuscript ticked from the stored 10000. Adding Solution Grid (10)
    // and Puzzle Page (1) gives 10011. Default has to be ticked again because showing the dialog
    // clears it.
    print([](TPrintPuzzle& d) {
        d.SoluGrid->setChecked(true);
        d.PuzzPage->setChecked(true);
        d.DefCheck->setChecked(true);
    });
    EXPECT_EQ(setting("PrintOptions"), "10011");
    EXPECT_EQ(prn->docs.size(), 2u);
}

// Shows the order of storing: the options are kept even though printing fails, while the title is
// written only after the print has succeeded.
TEST_F(PrintCommandTest, APrinterErrorIsShownAndTheTitleIsNotStored)
{
    openPuzzle("QUOTE1.PLX");
    prn->failOn = RecordingPrinter::Fail::NewPage;
    print([](TPrintPuzzle& d) {
        typeTitle(d, "Never stored");
        d.DefCheck->setChecked(true);
    });
    ASSERT_EQ(seam->messages.size(), 1u);
    EXPECT_EQ(seam->messages[0].text, "The recorder cannot start a new page.");
    EXPECT_EQ(seam->messages[0].caption, "Plxwdemo");
    EXPECT_FALSE(prn->printing());
    EXPECT_TRUE(prn->docs[0].aborted);
    EXPECT_EQ(setting("PrintTitle"), "QUOTE1.PLX");
    EXPECT_EQ(setting("PrintOptions"), "10000");

    prn->failOn = RecordingPrinter::Fail::None;
    print();
    // The count is still the one from the failed print, so the second print raised no message.
    EXPECT_EQ(seam->messages.size(), 1u);
    // The aborted document stays in the list, hence back() for the new one.
    EXPECT_TRUE(prn->docs.back().ended);
}

TEST_F(PrintCommandTest, TheHintPanelSaysWhereThePdfFilesWent)
{
    openPuzzle("QUOTE1.PLX");
    // The recorder only reports these paths; no such files are needed. Both lie in one folder,
    // which the panel names once, without the file names.
    prn->written = {"/srv/pdf/QUOTE1 - manuscript.pdf", "/srv/pdf/QUOTE1 - puzzle.pdf"};
    print();
    EXPECT_EQ(win().ExtraPanel->caption(), "PDF files written to\n/srv/pdf");
}

TEST_F(PrintCommandTest, ExistingPdfFilesAreReplacedOnlyWhenTheUserSaysYes)
{
    openPuzzle("QUOTE1.PLX");
    // These are the names the two documents would be written to. The recorder creates neither, so
    // the test decides which exist by writing and removing them itself. The document counts below
    // add up over all the prints: 2, 3, 3, 4.
    prn->portraitFile = dir.filePath("QUOTE1 - manuscript.pdf");
    prn->landscapeFile = dir.filePath("QUOTE1 - puzzle.pdf");
    auto numberedOnly = [](TPrintPuzzle& d) {
        d.Manuscript->setChecked(false);
        d.NumGrid->setChecked(true);
    };
    // Neither file there: no question.
    print();
    EXPECT_TRUE(seam->messages.empty());
    EXPECT_EQ(prn->docs.size(), 2u);

    // Only the manuscript's file is there, and no manuscript is printed.
    writeBytes(prn->portraitFile, "older");
    print(numberedOnly);
    EXPECT_TRUE(seam->messages.empty());
    EXPECT_EQ(prn->docs.size(), 3u);

    // The manuscript's file is there: No prints nothing.
    seam->answers.push_back(ModalResult::No);
    // This prints both documents, and one existing file is enough to raise the question. No holds
    // back the landscape document too.
    print();
    ASSERT_EQ(seam->messages.size(), 1u);
    EXPECT_EQ(seam->messages[0].text, "Replace the existing PDF files?");
    EXPECT_EQ(seam->messages[0].icon, MsgIcon::Question);
    EXPECT_EQ(seam->messages[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(prn->docs.size(), 3u);

    // The puzzle document's file is there: Yes prints.
    QFile::remove(prn->portraitFile);
    writeBytes(prn->landscapeFile, "older");
    seam->answers.push_back(ModalResult::Yes);
    print(numberedOnly);
    EXPECT_EQ(seam->messages.size(), 2u);
    EXPECT_EQ(prn->docs.size(), 4u);
    EXPECT_EQ(seam->unexpectedMessages, 0);
}

// The real PDF printer with its folder on a full disk: the error box says so,
// nothing claims the files were written, and the next print to a healthy
// folder is whole.
TEST_F(PrintCommandTest, AFullDiskIsReportedAndTheNextPrintWorks)
{
    FullDisk disk(256);
    if (!disk.mounted())
        GTEST_SKIP() << disk.reason();
    openPuzzle("QUOTE1.PLX");
    // installPrinter() hands back the recorder, which is held here so that `prn` stays valid and
    // it can be installed again at the end.
    std::unique_ptr<Printer> recorder = installPrinter(makeSystemPrinter());
    // The PDF printer is the last in the list, after whatever printers the system has.
    printer().setPrinterIndex(int(printer().printers().size()) - 1);
    printer().setPdfFolder(disk.path());
    disk.fill();
    // Emptied so that the check below sees only what this print puts there.
    win().ExtraPanel->setCaption(QString());
    print();
    ASSERT_EQ(seam->messages.size(), 1u);
    EXPECT_EQ(seam->messages[0].text, "Disk full");
    EXPECT_EQ(seam->messages[0].caption, "Plxwdemo");
    EXPECT_FALSE(win().ExtraPanel->caption().startsWith("PDF files written")) << win().ExtraPanel->caption().toStdString();
    // Hidden files are listed too, so a partly written file left under a dotted name would also be
    // found.
    EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden), QStringList({".filler"}));

    printer().setPdfFolder(dir.path());
    print();
    EXPECT_EQ(seam->messages.size(), 1u);
    EXPECT_EQ(win().ExtraPanel->caption(), "PDF files written to\n" + dir.path());
    // A PDF file ends with the %%EOF marker, so finding it last shows that the file was not cut
    // short. Trimming allows for a line break after it.
    for (const QString name : {"QUOTE1 - manuscript.pdf", "QUOTE1 - puzzle.pdf"})
        EXPECT_TRUE(readBytes(dir.filePath(name)).trimmed().endsWith("%%EOF")) << name.toStdString();
    installPrinter(std::move(recorder));
}

TEST_F(PrintCommandTest, SolvingPrintsTheSolversLetters)
{
    start();
    PuzzleRecord rec = quotationPuzzle();
    // The solution has T in this cell. A different letter proves that the solver's entries are
    // printed and not the solution.
    rec.setEntry(1, 1, 'Q');
    seam->files.push_back(writePuzzle("S.PLX", rec));
    win().Solve1->trigger();
    ASSERT_EQ(PuzzleMode, Solving);
    print([](TPrintPuzzle& d) {
        d.Manuscript->setChecked(false);
        d.SoluGrid->setChecked(true);
    });
    ASSERT_EQ(prn->docs.size(), 1u);
    // The heading's five lines and the one letter the solver typed.
    EXPECT_EQ(prn->texts(1, 1).size(), 6u);
    EXPECT_TRUE(prn->findText(1, 1, "Q"));
}

} // namespace

namespace {

TEST(PrintPuzzleDialogTest, ControlsStandWhereTheDialogWasDrawn)
{
    TPrintPuzzle d;
    d.createControls();
    EXPECT_EQ(d.windowTitle(), "Print Puzzle");
    EXPECT_EQ(d.size(), QSize(335, 293));
    EXPECT_TRUE(d.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(d.windowFlags() & Qt::WindowCloseButtonHint);
    struct Row { QWidget* w; QString text; QRect place; };
    const Row rows[] = {
        {d.Manuscript, "Manuscript", {24, 68, 161, 17}},
        {d.ManuGrid, "Manuscript Grid Only", {24, 96, 161, 17}},
        {d.NumGrid, "Numbered Grid", {24, 124, 161, 17}},
        {d.SoluGrid, "Solution Grid", {24, 152, 161, 17}},
        {d.PuzzPage, "Puzzle Page", {24, 180, 161, 17}},
        {d.YesPrint, "&Print", {248, 48, 77, 29}},
        {d.NoPrint, "&Cancel", {248, 92, 77, 29}},
        {d.DefCheck, "Default", {252, 156, 65, 17}},
        {d.Label1, " Print Style ", {24, 40, 75, 16}},
        {d.Label2, "Puzzle Title", {8, 240, 77, 16}},
    };
    for (const Row& r : rows) {
        // Check boxes, buttons and labels share no base class with a text() method, so the text is
        // read as a Qt property.
        const QString text = r.w->property("text").toString();
        EXPECT_EQ(text, r.text);
        EXPECT_EQ(r.w->geometry(), r.place) << r.text.toStdString();
    }
    EXPECT_EQ(d.PuzzTitle->geometry(), QRect(8, 260, 317, 25));
    EXPECT_EQ(d.PuzzTitle->maxLength(), 40);
    EXPECT_EQ(d.DefCheck->focusPolicy() & Qt::TabFocus, 0) << "Tab skips Default";
    EXPECT_TRUE(d.YesPrint->isDefault());
    // The Print button's picture has its own look when disabled.
    const QIcon icon = d.YesPrint->icon();
    EXPECT_NE(icon.pixmap(QSize(22, 20), QIcon::Normal).toImage(), icon.pixmap(QSize(22, 20), QIcon::Disabled).toImage());
}

TEST(PrintPuzzleDialogTest, FormShowTicksTheStoredStylesAndClearsDefault)
{
    TPrintPuzzle d;
    d.createControls();
    d.DefCheck->setChecked(true);
    d.Manuscript->setChecked(true);
    // Read as five digits this is 01011: Manuscript and Numbered Grid off, the other three on.
    // Manuscript was ticked above, so showing the dialog must also clear boxes. A leading zero in
    // the literal would make it octal.
    d.printOptions = 1011;
    ScopedScriptedSeam seam;
    seam->forms.push_back([](Form& f) { f.setModalResult(ModalResult::Cancel); });
    d.ShowModal();
    EXPECT_EQ(d.ticked(), PrintChoice({false, true, false, true, true}));
    EXPECT_FALSE(d.DefCheck->isChecked());
}

} // namespace
