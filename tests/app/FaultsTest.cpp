// The main window under faults: a command-line puzzle gone by the first
// paint, two copies of the program sharing one settings file, file names with
// control characters, a settings file that cannot be written.
#include "AppFixture.h"
#include "platform/IniFile.h"
#include "platform/Panel.h"
#include "platform/Program.h"
#include "puzzle/SharedState.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {

class FaultsTest : public AppTest {
protected:
    // start() alone leaves a command-line puzzle in PendingOpen; showing the window brings the
    // paint that loads it. A test that has to act between the two calls start() and show() itself.
    void startShown()
    {
        start();
        win().show();
    }
};

TEST_F(FaultsTest, ACommandLinePuzzleGoneByTheFirstPaintIsReportedAfterItAndNothingCanBeSaved)
{
    // Both files were good when the program started. Afterwards one is gone, and the other is 100
    // bytes long, too short for a record, so the load fails in two different ways.
    struct Case {
        const char* how;
        std::function<void(const QString&)> change;
        const char* error;
    } cases[] = {
        {"deleted", [](const QString& p) { QFile::remove(p); }, "File not found"},
        {"cut short", [](const QString& p) { writeBytes(p, QByteArray(100, 'x')); }, "Read beyond end of file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // Makes a fresh start of the program within one test: no windows, shared state back to its
        // defaults and no recorded messages.
        windows.reset();
        resetSharedState();
        seam->clear();
        const QString path = writePuzzle("ARG.PLX", samplePuzzle());
        program().arguments = {path};
        start();
        ASSERT_EQ(PuzzleMode, PendingOpen);
        // The change falls between accepting the argument and loading it, the only moment at which
        // this fault can occur.
        c.change(path);
        const QByteArray onDisk = readBytes(path);
        win().show();
        EXPECT_TRUE(seam->messages.empty()) << "no modal box inside the show event";
        EXPECT_EQ(PuzzleMode, NoPuzzle);
        for (QAction* a : {win().Save1, win().Print1, win().ReverttoSaved1})
            EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
        // The report is held back until the event loop runs, so the box appears only after this
        // call.
        QCoreApplication::processEvents();
        EXPECT_EQ(seam->messageTexts(), QStringList{c.error});
        EXPECT_EQ(seam->messages[0].caption, "Plxwdemo");
        EXPECT_TRUE(win().LaunchLogo->isVisible());
        EXPECT_FALSE(win().AcrosticPanel->isVisible());
        EXPECT_FALSE(win().ToolPanel->isVisible());
        EXPECT_EQ(win().windowTitle(), "Palimphrase Demo");
        win().Save1->trigger();
        EXPECT_EQ(readBytes(path), onDisk);
        // A deleted file reads as no bytes and must still be absent, so Save did not create it;
        // the shortened one must still be there.
        EXPECT_EQ(QFile::exists(path), !onDisk.isEmpty());
    }
}

TEST_F(FaultsTest, AFailedLoadReReadsThisCopysPuzzleNotTheOneAnotherCopyNamed)
{
    startShown();
    const QString mine = writePuzzle("MINE.PLX", samplePuzzle());
    PuzzleRecord theirs = samplePuzzle();
    theirs.setClueDefinition(1, "Another copy's puzzle");
    const QString other = writePuzzle("THEIRS.PLX", theirs);
    writeBytes(tempPath("bad.plx"), QByteArray(100, 'x'));

    solve(mine);
    // The second copy of the program, sharing the settings file, opens its puzzle.
    IniFile(settingsPath()).writeString("DeskTop", "ActivePlx", other);
    // This change is saved into MINE.PLX before bad.plx is tried, so the re-read brings the T back
    // instead of the puzzle as first written.
    puzzle.setEntry(1, 1, 'T');
    puzzleModified = true;
    solve(tempPath("bad.plx"));
    EXPECT_EQ(seam->messageTexts(), QStringList{"Puzzle invalid or corrupt!"});
    // The settings file now names THEIRS.PLX. The re-read has to follow the file name held by this
    // running copy, or the next Save would overwrite the other puzzle.
    EXPECT_EQ(puzzleFile, mine);
    EXPECT_EQ(recordBytes(puzzle), readBytes(mine));
    EXPECT_EQ(puzzle.entry(1, 1), 'T');
    EXPECT_EQ(win().OpenPuzzleDlg.fileName(), mine);
    EXPECT_EQ(win().windowTitle(), "Palimphrase - MINE.PLX");
    puzzle.setEntry(2, 1, 'H');
    win().Save1->trigger();
    EXPECT_EQ(readBytes(mine), recordBytes(puzzle));
    EXPECT_EQ(readBytes(other), recordBytes(theirs));
}

TEST_F(FaultsTest, APreviousPuzzleThatCannotBeReReadLeavesSaveWritingToItsOwnFile)
{
    startShown();
    const QString mine = writePuzzle("MINE.PLX", samplePuzzle());
    PuzzleRecord fits = samplePuzzle();
    fits.setClueDefinition(1, "Cut short");
    const QString bad = tempPath("bad.plx");
    writeBytes(bad, recordBytes(fits).left(9000)); // fits the grid, so its bytes reach the record
    solve(mine);
    // The change is not flagged as modified, so the failing Solve does not save it. MINE.PLX never
    // holds this T, and it can return only from memory.
    puzzle.setEntry(1, 1, 'T');
    const QByteArray work = recordBytes(puzzle);
    // With the file renamed away, falling back to the previous puzzle on disk fails too.
    QFile::rename(mine, mine + ".away");
    solve(bad);
    // Two boxes in order: the first for bad.plx, the second for the previous puzzle that could not
    // be read again.
    EXPECT_EQ(seam->messageTexts(), (QStringList{"Puzzle invalid or corrupt!", "File not found"}));
    EXPECT_EQ(puzzleFile, mine);
    EXPECT_EQ(recordBytes(puzzle), work);
    EXPECT_EQ(win().OpenPuzzleDlg.fileName(), mine);
    // The file has to be back before Save, which reports an error when its file is missing instead
    // of creating it.
    QFile::rename(mine + ".away", mine);
    win().Save1->trigger();
    EXPECT_EQ(readBytes(mine), work);
    EXPECT_EQ(readBytes(bad), recordBytes(fits).left(9000));
}

TEST_F(FaultsTest, AFileNameWithAControlCharacterIsRefusedBeforeAnythingIsReadOrWritten)
{
    const QString refusal = "A file name with a line break or another control character cannot be used.";
    // Written out as a settings value, this name would break into several lines and bring a
    // section and a key of its own. The tabbed name shows that line breaks are not the only
    // characters refused.
    const QString injected = tempPath("X.PLX\r\n[PalimpWin]\r\nSoundCard=0\r\nY.PLX");
    const QString tabbed = tempPath("tab\tname.PLX");
    writeSettings("[DeskTop]\r\nActivePlx=\r\n");
    const QByteArray settingsBefore = readBytes(settingsPath());

    // From the command line: the program starts as if without one.
    program().arguments = {injected};
    startShown();
    EXPECT_EQ(seam->messageTexts(), QStringList{refusal});
    EXPECT_EQ(seam->messages[0].caption, "Palimphrase Warning");
    EXPECT_EQ(PuzzleMode, NoPuzzle);
    EXPECT_TRUE(win().LaunchLogo->isVisible());

    // From the dialog, for each command.
    const QString mine = writePuzzle("MINE.PLX", samplePuzzle());
    // Each lambda has a type of its own, so all three are wrapped in the same function type to fit
    // one list.
    for (const auto& command : {std::function<void(const QString&)>([&](const QString& p) { solve(p); }),
                                std::function<void(const QString&)>([&](const QString& p) { open(p); }),
                                std::function<void(const QString&)>([&](const QString& p) { newPuzzle(p); })}) {
        for (const QString& name : {injected, tabbed}) {
            seam->clear();
            // A refused New never opens its quotation dialog, so a handler queued for it would
            // otherwise be left over for the next command.
            seam->forms.clear();
            command(name);
            EXPECT_EQ(seam->messageTexts(), QStringList{refusal}) << name.toStdString();
            EXPECT_TRUE(seam->formsShown.empty());
            EXPECT_EQ(PuzzleMode, NoPuzzle);
        }
    }
    EXPECT_EQ(readBytes(settingsPath()), settingsBefore);
    // The folder holds just the puzzle written above and the settings file, so no command created
    // anything under a refused name.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"MINE.PLX", "plxwdemo.INI"}));
}

TEST_F(FaultsTest, ASettingsFileThatCannotBeWrittenLeavesAWholeLayoutAndOneBox)
{
    // A folder where the settings file should be: it cannot be written, even by root.
    ASSERT_TRUE(QDir().mkdir(settingsPath()));
    const QString unable = "Unable to write to " + settingsPath();
    const QString mine = writePuzzle("MINE.PLX", samplePuzzle());
    // Each way in has to reach its mode with every control in place although the settings could
    // not be stored.
    struct Case {
        const char* how;
        std::function<void()> enter;
        std::int16_t mode;
    } cases[] = {
        {"Solve", [&] { solve(mine); }, Solving},
        {"Open", [&] { open(mine); }, EditingAcrostic},
        {"New", [&] { newPuzzle(tempPath("NEW.PLX")); }, EditingGrid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        windows.reset();
        resetSharedState();
        startShown();
        // Cleared after the start, so that only boxes raised by the command itself are counted.
        seam->clear();
        c.enter();
        // Entering a puzzle stores more than one setting, among them ActivePlx and PrintTitle, yet
        // the user sees a single box.
        EXPECT_EQ(seam->messageTexts(), QStringList{unable});
        EXPECT_EQ(PuzzleMode, c.mode);
        EXPECT_EQ(win().windowTitle(), c.mode == EditingGrid ? "Palimphrase - NEW.PLX" : "Palimphrase - MINE.PLX");
        EXPECT_TRUE(win().ToolPanel->isVisible());
        EXPECT_TRUE(win().Save1->isEnabled());
        if (c.mode == Solving) {
            EXPECT_EQ(win().ClueList->count(), 3);
            EXPECT_TRUE(win().CheatBtn->isVisible());
            EXPECT_TRUE(win().BylinePanel->isVisible());
        } else {
            EXPECT_TRUE(win().AcrosticPanel2->isVisible());
            EXPECT_TRUE(win().GridBtn->isVisible());
        }
    }

    // The command-line start: the layout is whole and the box comes once.
    windows.reset();
    resetSharedState();
    // Cleared before the start this time, because here the load during startShown() is what raises
    // the box.
    seam->clear();
    program().arguments = {mine};
    startShown();
    EXPECT_EQ(seam->messageTexts(), QStringList{unable});
    EXPECT_EQ(PuzzleMode, EditingAcrostic);
    EXPECT_TRUE(win().AcrosticPanel2->isVisible());
    EXPECT_FALSE(win().LaunchLogo->isVisible());
}

} // namespace
