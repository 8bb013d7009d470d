/*
 * Runs the main window's file commands against real files in a temporary folder and checks that
 * the record in memory, the bytes on disk, the shared mode and file name, and the visible controls
 * agree afterwards. SetUp() starts and shows the program with two puzzles on disk. File choices,
 * answers to questions and form scripts come from separate queues on the seam, which have to be
 * filled before the command is triggered. Tests that need another start of the program reset the
 * windows and the shared state first.
 */
#include "AppFixture.h"
#include "platform/PaintBox.h"
#include "platform/Panel.h"
#include "platform/Program.h"
#include "platform/Timer.h"
#include "puzzle/PuzzleFile.h"
#include "puzzle/SharedState.h"

#include <QDir>
#include <QTimer>

namespace {

class FileCommandsTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        start();
        win().show();
        a = samplePuzzle();
        b = samplePuzzle();
        // The two puzzles differ only in this definition, which is enough for a byte comparison to
        // tell which one was loaded or written.
        b.setClueDefinition(1, "Puzzle B");
        pathA = writePuzzle("A.PLX", a);
        pathB = writePuzzle("B.PLX", b);
    }

    // An empty choice stands for Cancel in the file dialog. It has to be queued before the menu
    // action is triggered.
    void cancelNextDialog() { seam->files.push_back(std::nullopt); }

    PuzzleRecord a, b;
    QString pathA, pathB;
};

TEST_F(FileCommandsTest, EveryWayIntoAModeShowsAndEnablesWhatTheModeCalls)
{
    // One row for each route into a mode. The expected state depends on the mode and not on what
    // came before: Open after Solve has the same flags as Open, and Solve after New the same as
    // Solve. The saving flag covers Save, Print and Revert together.
    struct State {
        const char* how;
        QStringList args;
        std::function<void()> enter;
        std::int16_t mode;
        bool saving, score, logo, strip, strip2, tools, clues, byline, buttons;
        const char* caption;
    } states[] = {
        {"start-up", {}, [] {}, NoPuzzle, false, false, true, false, false, false, false, false, false, "Palimphrase Demo"},
        {"Solve", {}, [&] { solve(pathA); }, Solving, true, true, false, true, false, true, true, true, false,
         "Palimphrase - A.PLX"},
        {"Open", {}, [&] { open(pathA); }, EditingAcrostic, true, false, false, true, true, true, false, false, true,
         "Palimphrase - A.PLX"},
        {"New", {}, [&] { newPuzzle(tempPath("N.PLX")); }, EditingGrid, true, false, false, true, true, true, false, false,
         true, "Palimphrase - N.PLX"},
        {"Open after Solve", {}, [&] { solve(pathA); open(pathB); }, EditingAcrostic, true, false, false, true, true, true,
         false, false, true, "Palimphrase - B.PLX"},
        {"Solve after New", {}, [&] { newPuzzle(tempPath("N.PLX")); solve(pathB); }, Solving, true, true, false, true,
         false, true, true, true, false, "Palimphrase - B.PLX"},
        {"command line", {pathA}, [] {}, PendingOpen, true, false, false, true, true, true, false, false, true,
         "Palimphrase - A.PLX"},
    };
    for (const State& s : states) {
        windows.reset();
        resetSharedState();
        // Two rows create N.PLX. Left in place, it would make the later one ask about overwriting.
        QFile::remove(tempPath("N.PLX"));
        program().arguments = s.args;
        start();
        // The command-line start waits for the first paint, which showing brings.
        EXPECT_EQ(PuzzleMode == PendingOpen, s.mode == PendingOpen) << s.how;
        win().show();
        s.enter();
        SCOPED_TRACE(s.how);
        // By now the window has been shown, so a puzzle from the command line has moved on from
        // PendingOpen to EditingAcrostic.
        const std::int16_t mode = s.mode == PendingOpen ? std::int16_t(EditingAcrostic) : s.mode;
        EXPECT_EQ(PuzzleMode, mode);
        for (QAction* act : {win().Save1, win().Print1, win().ReverttoSaved1})
            EXPECT_EQ(act->isEnabled(), s.saving) << act->objectName().toStdString();
        EXPECT_EQ(win().ScorePuzzle1->isEnabled(), s.score);
        EXPECT_EQ(win().LaunchLogo->isVisible(), s.logo);
        EXPECT_EQ(win().AcrosticPanel->isVisible(), s.strip);
        EXPECT_EQ(win().AcrosticPanel2->isVisible(), s.strip2);
        EXPECT_EQ(win().ToolPanel->isVisible(), s.tools);
        // The element type is spelled out because the controls are of different classes, and a
        // plain braced list could not settle on one pointer type.
        for (QWidget* w : std::initializer_list<QWidget*>{win().ClueList, win().CheatBtn, win().UpdateBtn})
            EXPECT_EQ(w->isVisible(), s.clues) << w->objectName().toStdString();
        EXPECT_EQ(win().BylinePanel->isVisible(), s.byline);
        if (s.byline) {
            EXPECT_EQ(win().BylinePanel->fontColor(), QColor(0, 0, 128));
        }
        for (QWidget* w : std::initializer_list<QWidget*>{win().AcrosticBtn, win().GridBtn, win().SpillBtn,
                                                          win().AutoclueBtn})
            EXPECT_EQ(w->isVisible(), s.buttons) << w->objectName().toStdString();
        if (s.buttons) {
            EXPECT_EQ(win().GridBtn->isChecked(), mode == EditingGrid);
            EXPECT_EQ(win().AcrosticBtn->isChecked(), mode == EditingAcrostic);
        }
        EXPECT_EQ(win().windowTitle(), s.caption);
        for (QAction* act : {win().Solve1, win().Open1, win().New1})
            EXPECT_TRUE(act->isEnabled());
        // Catches a box that no row asked for and that the checks on the controls would not
        // reveal.
        EXPECT_EQ(seam->unexpectedMessages, 0) << seam->messageTexts().join("|").toStdString();
    }
}

TEST_F(FileCommandsTest, TheSolvingLayoutIsMeasuredFromTheScreen)
{
    solve(pathA);
    // The height works out at 174, the figure from which the list below is measured.
    EXPECT_EQ(win().ToolPanel->geometry(), QRect(3, 262, 794, 460 - 20 - 234 - 25 - 7));
    // Whole 19-pixel lines within (174 - 43) div h lines of the font's height, above ExtraPanel.
    const int h = QFontMetrics(win().ClueList->font()).height();
    const int frame = win().ClueList->frameWidth();
    // With a font height of 15 the first limit is 131 / 15 * 15 = 120, which is below 125. A frame
    // of 1 then leaves 118 pixels, or six whole lines, and the list becomes 6 * 19 + 2 = 116 high.
    const int bound = std::min((174 - 43) / h * h, 133 - 8);
    EXPECT_EQ(win().ClueList->geometry(), QRect(8, 8, 794 - 16, (bound - 2 * frame) / 19 * 19 + 2 * frame));
    EXPECT_EQ(win().ExtraPanel->geometry(), QRect(8, 133, 190, 32));
    EXPECT_EQ(win().BylinePanel->geometry(), QRect(195, 133, 190, 32));
    // The right edge is 686 + 100 = 786, 8 pixels short of the panel's width; the Update button
    // ends 5 pixels to the left of this one.
    EXPECT_EQ(win().CheatBtn->geometry(), QRect(686, 133, 100, 32));
    EXPECT_EQ(win().UpdateBtn->geometry(), QRect(581, 133, 100, 32));
    // Three cells centred in the panel: (794 - 57) / 2 = 368, with the half pixel dropped.
    EXPECT_EQ(stripLeft, (794 - 3 * 19) / 2);
    EXPECT_EQ(win().focusWidget(), win().AcrosticPanel);
    EXPECT_TRUE(settingsText().contains("ActivePlx=" + pathA));
    EXPECT_TRUE(settingsText().contains("PrintTitle=A.PLX"));
}

TEST_F(FileCommandsTest, TheConstructingLayoutIsMeasuredBelowTheSecondStrip)
{
    open(pathA);
    // The panel starts 28 pixels lower than in the solving layout and is 28 less high, 146 instead
    // of 174, so both end at y = 436.
    EXPECT_EQ(win().ToolPanel->geometry(), QRect(3, 290, 794, 460 - 20 - 262 - 25 - 7));
    EXPECT_EQ(win().GridBtn->geometry(), QRect(685, 19, 100, 32));
    EXPECT_EQ(win().AcrosticBtn->geometry(), QRect(580, 19, 100, 32));
    EXPECT_EQ(win().AutoclueBtn->geometry(), QRect(685, 56, 100, 32));
    EXPECT_EQ(win().SpillBtn->geometry(), QRect(580, 56, 100, 32));
    // The same distance of 41 from the panel's bottom as when solving, where 174 - 41 gives 133.
    // The width of 205 spans both button columns, from 580 to 785.
    EXPECT_EQ(win().ExtraPanel->geometry(), QRect(580, 146 - 41, 205, 32));
}

TEST_F(FileCommandsTest, TheDialogIsPreparedForEachCommand)
{
    solve(pathA);
    open(pathB);
    // The seam records how the dialog was set up even when it is cancelled, so the third command
    // needs no file.
    cancelNextDialog();
    win().New1->trigger();
    ASSERT_EQ(seam->fileChoices.size(), 3u);
    const auto& s = seam->fileChoices[0];
    EXPECT_EQ(s.title, "Solve puzzle");
    // The dialog shows the pattern and not a puzzle's name, which is why a cancelled or failed
    // command has to put the loaded file's name back.
    EXPECT_EQ(s.fileNameShown, "*.plx");
    EXPECT_EQ(s.filter, "Palimphrase(*.PLX)|*.PLX");
    EXPECT_EQ(s.defaultExt, "PLX");
    EXPECT_TRUE(s.hideReadOnly);
    EXPECT_TRUE(s.fileMustExist);
    EXPECT_EQ(seam->fileChoices[1].title, "Construct open puzzle");
    EXPECT_TRUE(seam->fileChoices[1].fileMustExist);
    EXPECT_EQ(seam->fileChoices[2].title, "Construct new puzzle");
    EXPECT_EQ(seam->fileChoices[2].fileNameShown, "untitled.plx");
    // New names a file that may not exist yet, unlike the other two commands.
    EXPECT_FALSE(seam->fileChoices[2].fileMustExist);
}

TEST_F(FileCommandsTest, CancellingSolveChangesNothing)
{
    solve(pathA);
    // Changed without setting the modified flag, so the letter is in memory only. Reading A.PLX
    // again after Cancel would lose it and fail the comparison.
    puzzle.setEntry(1, 1, 'Q');
    const QByteArray memory = recordBytes(puzzle);
    cancelNextDialog();
    win().Solve1->trigger();
    EXPECT_EQ(PuzzleMode, Solving);
    EXPECT_EQ(recordBytes(puzzle), memory);
    EXPECT_EQ(win().OpenPuzzleDlg.fileName(), pathA);
    EXPECT_TRUE(win().ClueList->isVisible());
}

TEST_F(FileCommandsTest, AnotherExtensionIsNotAPuzzleWhateverTheCaseOfPlx)
{
    solve(pathA);
    // The contents are a valid puzzle, so the refusal can come only from the extension.
    writeBytes(tempPath("notes.txt"), recordBytes(b));
    open(tempPath("notes.txt"));
    EXPECT_EQ(seam->messageTexts(), QStringList{"Not a valid PLX puzzle!"});
    EXPECT_EQ(PuzzleMode, Solving);
    EXPECT_EQ(puzzleFile, pathA);
    EXPECT_EQ(win().OpenPuzzleDlg.fileName(), pathA);

    // The check ignores the case of the extension, so a name in small letters opens without a
    // message.
    seam->clear();
    const QString lower = writePuzzle("lower.plx", b);
    open(lower);
    EXPECT_TRUE(seam->messages.empty());
    EXPECT_EQ(PuzzleMode, EditingAcrostic);
}

TEST_F(FileCommandsTest, AnUnreadableFileBringsBackThePreviousPuzzle)
{
    PuzzleRecord tooBig = b;
    // This file has its full length, but 40 columns are more than a puzzle may have. With the
    // short and the missing file that makes three different causes, all reported in the same
    // words.
    tooBig.columnCount = 40;
    const QString refused = writePuzzle("refused.plx", tooBig);
    writeBytes(tempPath("short.plx"), QByteArray(100, 'x'));
    for (const QString& bad : {tempPath("short.plx"), refused, tempPath("missing.plx")}) {
        seam->clear();
        solve(pathA);
        // Letters typed while solving are saved by the next Solve, then the load fails.
        puzzle.setEntry(1, 1, 'Z');
        puzzleModified = true;
        solve(bad);
        EXPECT_EQ(seam->messageTexts(), QStringList{"Puzzle invalid or corrupt!"}) << bad.toStdString();
        EXPECT_EQ(PuzzleMode, Solving);
        EXPECT_EQ(puzzleFile, pathA);
        // Memory and disk agree and both hold the Z: the save came before the failed load, and the
        // previous puzzle was then read back from its file.
        EXPECT_EQ(recordBytes(puzzle), readBytes(pathA));
        EXPECT_EQ(puzzle.entry(1, 1), 'Z');
        EXPECT_EQ(win().OpenPuzzleDlg.fileName(), pathA);
        EXPECT_EQ(win().windowTitle(), "Palimphrase - A.PLX");
    }
}

TEST_F(FileCommandsTest, AnUnreadableFileWithNothingLoadedLeavesTheLogo)
{
    writeBytes(tempPath("short.plx"), QByteArray(100, 'x'));
    // There is no previous puzzle to return to, so the failure ends in the state the program
    // starts in, with an empty file name in the dialog.
    solve(tempPath("short.plx"));
    EXPECT_EQ(seam->messageTexts(), QStringList{"Puzzle invalid or corrupt!"});
    EXPECT_EQ(PuzzleMode, NoPuzzle);
    EXPECT_TRUE(win().LaunchLogo->isVisible());
    EXPECT_FALSE(win().Save1->isEnabled());
    EXPECT_EQ(win().OpenPuzzleDlg.fileName(), "");
}

TEST_F(FileCommandsTest, SolvingAnotherPuzzleSavesTheSolversLettersWithoutAsking)
{
    solve(pathA);
    puzzle.setEntry(1, 1, 'T');
    puzzleModified = true;
    solve(pathB);
    EXPECT_TRUE(seam->messages.empty());
    // Reads the byte at the entry's place in the file itself, so the check does not depend on the
    // program loading the puzzle again.
    EXPECT_EQ(readBytes(pathA).at(376), 'T') << "entries of (1,1)";
    EXPECT_FALSE(puzzleModified);
    EXPECT_EQ(puzzleFile, pathB);
}

TEST_F(FileCommandsTest, ExitWhileConstructingAsksAndCancelKeepsTheWindow)
{
    open(pathA);
    puzzle.setSol(2, 1, 'Q');
    puzzleModified = true;
    // Cancel has to stop the exit before it has any effect: the window stays, the flag stays set,
    // the file is untouched and the help has not been told to quit.
    seam->answers.push_back(ModalResult::Cancel);
    win().Exit1->trigger();
    ASSERT_EQ(seam->messages.size(), 1u);
    EXPECT_EQ(seam->messages[0].text, "Save current changes?");
    EXPECT_EQ(seam->messages[0].caption, "Puzzle has changed");
    EXPECT_EQ(seam->messages[0].buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(seam->messages[0].icon, MsgIcon::Question);
    EXPECT_EQ(sounds->calls, QStringList{"async PLXSFX4.WAV"});
    EXPECT_TRUE(win().isVisible());
    EXPECT_TRUE(puzzleModified);
    EXPECT_EQ(readBytes(pathA), recordBytes(a));
    EXPECT_TRUE(help->calls.isEmpty());

    // The change is still pending, so the second Exit asks again. Yes writes the record, and only
    // then does the window close, the help quit and the settings object go.
    seam->answers.push_back(ModalResult::Yes);
    win().Exit1->trigger();
    EXPECT_FALSE(win().isVisible());
    EXPECT_EQ(readBytes(pathA), recordBytes(puzzle));
    EXPECT_EQ(help->calls, QStringList{"quit Plxwdemo.hlp"});
    EXPECT_EQ(settings, nullptr);
}

TEST_F(FileCommandsTest, ClosingWhileSolvingSavesAndNoSavesNothing)
{
    solve(pathA);
    puzzle.setEntry(1, 1, 'T');
    puzzleModified = true;
    // A solver's letters are written without a question; no answer is queued here because none is
    // needed.
    win().close();
    EXPECT_TRUE(seam->messages.empty());
    EXPECT_EQ(readBytes(pathA), recordBytes(puzzle));

    // The first window has closed, so the second half needs a new start with fresh shared state.
    windows.reset();
    resetSharedState();
    start();
    win().show();
    open(pathB);
    puzzle.setSol(1, 1, 'X');
    puzzleModified = true;
    // No closes the window all the same, and B.PLX keeps the bytes it had before the change.
    seam->answers.push_back(ModalResult::No);
    win().close();
    EXPECT_FALSE(win().isVisible());
    EXPECT_EQ(readBytes(pathB), recordBytes(b));
    EXPECT_TRUE(puzzleModified) << "closing does not clear the flag";
}

TEST_F(FileCommandsTest, AChangeDeclinedInOpenStaysOnScreenButNoLongerCounts)
{
    open(pathA);
    puzzle.setSol(2, 1, 'Q');
    puzzleModified = true;
    // The question comes first and the file dialog after it. The dialog is then cancelled, so the
    // puzzle with the declined change is still the one loaded.
    seam->answers.push_back(ModalResult::No);
    cancelNextDialog();
    win().Open1->trigger();
    ASSERT_EQ(seam->messages.size(), 1u);
    EXPECT_EQ(seam->messages[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(puzzle.sol(2, 1), 'Q');
    // Declining clears the flag although the Q is still in memory. That is why the close below
    // raises no second question and needs no queued answer.
    EXPECT_FALSE(puzzleModified);
    EXPECT_EQ(readBytes(pathA), recordBytes(a));
    seam->clear();
    win().close();
    EXPECT_TRUE(seam->messages.empty());
    EXPECT_FALSE(win().isVisible());
}

TEST_F(FileCommandsTest, NewOverAnExistingFileAnsweredNoChangesNothing)
{
    solve(pathA);
    const QByteArray memory = recordBytes(puzzle);
    // The file is chosen first and the question about overwriting follows, each answered from its
    // own queue.
    seam->answers.push_back(ModalResult::No);
    seam->files.push_back(pathB);
    win().New1->trigger();
    ASSERT_EQ(seam->messages.size(), 1u);
    EXPECT_EQ(seam->messages[0].text, "Do you want to overwrite?");
    EXPECT_EQ(seam->messages[0].caption, "Puzzle already exists");
    EXPECT_EQ(seam->messages[0].buttons, MsgButtons::YesNo);
    // No stops the command before the quotation dialog, so nothing has been built or written yet.
    EXPECT_TRUE(seam->formsShown.empty());
    EXPECT_EQ(readBytes(pathB), recordBytes(b));
    EXPECT_EQ(recordBytes(puzzle), memory);
    EXPECT_EQ(PuzzleMode, Solving);
    EXPECT_EQ(win().OpenPuzzleDlg.fileName(), pathA);
}

TEST_F(FileCommandsTest, NewBuildsCreatesAndEditsTheGrid)
{
    // SetUp() has already written B.PLX, so choosing it raises the overwrite question.
    seam->answers.push_back(ModalResult::Yes);
    newPuzzle(pathB, "THE CAT", "TC");
    EXPECT_EQ(seam->messageTexts(), QStringList{"Do you want to overwrite?"});
    EXPECT_EQ(PuzzleMode, EditingGrid);
    EXPECT_EQ(puzzle.columnCount, 14);
    // New writes the file at once; no Save is needed for it to match the record.
    EXPECT_EQ(readBytes(pathB), recordBytes(puzzle));
    EXPECT_EQ(puzzleFile, pathB);
    EXPECT_TRUE(win().GridBtn->isChecked());
}

TEST_F(FileCommandsTest, NewCancelledBeforeAnyPuzzleShowsTheLogo)
{
    // Hidden by hand, so that seeing it again proves that the cancelled command brought it back.
    win().LaunchLogo->hide();
    seam->files.push_back(tempPath("N.PLX"));
    win().New1->trigger();  // no form script: the dialog is cancelled
    EXPECT_EQ(seam->formsShown, std::vector<QString>{"TEnterQuote"});
    EXPECT_TRUE(win().LaunchLogo->isVisible());
    EXPECT_EQ(PuzzleMode, NoPuzzle);
    // The chosen name alone creates nothing; the file appears only once a quotation has been
    // accepted.
    EXPECT_FALSE(QFile::exists(tempPath("N.PLX")));
}

TEST_F(FileCommandsTest, NewThatCannotCreateItsFileKeepsThePreviousPuzzle)
{
    solve(pathA);
    const QByteArray memory = recordBytes(puzzle);
    // The folders do not exist, so the file cannot be created. An accepted quotation is built into
    // the shared record, so the previous puzzle has to be whole there again after the failure,
    // together with its file name and mode.
    newPuzzle(tempPath("no/such/folder/N.PLX"));
    EXPECT_EQ(seam->messageTexts(), QStringList{"Invalid filename"});
    EXPECT_EQ(seam->messages[0].caption, "Plxwdemo");
    EXPECT_EQ(recordBytes(puzzle), memory);
    EXPECT_EQ(puzzleFile, pathA);
    EXPECT_EQ(PuzzleMode, Solving);
    EXPECT_EQ(win().OpenPuzzleDlg.fileName(), pathA);
}

TEST_F(FileCommandsTest, SaveShowsItsNoticeForOneSecond)
{
    open(pathA);
    puzzle.setSol(2, 1, 'Q');
    puzzleModified = true;
    bool noticeShown = false;
    // Set up before Save because trigger() returns only after the notice has gone. Events are
    // handled during the wait, so this check runs at 100 ms, well within the 1000 that the notice
    // stays up.
    QTimer::singleShot(100, [&] {
        noticeShown = win().InfoBox->isVisible() && win().InfoBox->caption() == "Puzzle Saved!";
    });
    win().Save1->trigger();
    EXPECT_TRUE(noticeShown);
    EXPECT_FALSE(win().InfoBox->isVisible());
    EXPECT_EQ(win().Timer1->interval(), 1000);
    EXPECT_FALSE(puzzleModified);
    EXPECT_EQ(readBytes(pathA), recordBytes(puzzle));
}

TEST_F(FileCommandsTest, SaveOfAVanishedFileReportsTheErrorAndKeepsTheChange)
{
    open(pathA);
    puzzleModified = true;
    // Save expects its file to be there and does not create it anew. The flag stays set, so the
    // work still counts as unsaved.
    QFile::remove(pathA);
    win().Save1->trigger();
    EXPECT_EQ(seam->messageTexts(), QStringList{"File not found"});
    EXPECT_TRUE(puzzleModified);
    EXPECT_FALSE(QFile::exists(pathA));
}

TEST_F(FileCommandsTest, RevertKeepsTheClueButDropsTheCursor)
{
    open(pathA);
    puzzle.setSol(2, 1, 'Q');
    puzzleModified = true;
    // All three are set to values other than zero, so that the test can tell what Revert keeps
    // from what it resets.
    activeClue = 2;
    cursorCol = 3;
    cursorRow = 1;
    win().ReverttoSaved1->trigger();
    EXPECT_EQ(recordBytes(puzzle), recordBytes(a));
    EXPECT_EQ(activeClue, 2);
    EXPECT_EQ(cursorCol, 0);
    EXPECT_EQ(cursorRow, 0);
    EXPECT_FALSE(puzzleModified);
}

TEST_F(FileCommandsTest, RevertOfAFileThatCannotBeReadKeepsTheWork)
{
    solve(pathA);
    puzzle.setEntry(1, 1, 'Q');
    puzzleModified = true;
    const QByteArray work = recordBytes(puzzle);
    // The file exists but is far too short for a record. The read fails partway, and none of its
    // bytes may show up in the work on screen.
    writeBytes(pathA, QByteArray(50, '\0'));
    win().ReverttoSaved1->trigger();
    EXPECT_EQ(seam->messageTexts(), QStringList{"Read beyond end of file"});
    EXPECT_EQ(recordBytes(puzzle), work);
    EXPECT_TRUE(puzzleModified);
}

TEST_F(FileCommandsTest, TheClueListHasALinePerClueWithTheSolversLetters)
{
    // Clue 2 "Opera" with three letters of which the middle one is filled in;
    // clue 3 without a definition.
    PuzzleRecord p = a;
    p.setClueDefinition(2, "Opera");
    // Answer 202 is the second letter of clue 2 and 302 the third. Only the answers and one entry
    // are set, and the list line is made from these.
    p.setAnswer(202, makeCellRef(2, 1));
    p.setAnswer(302, makeCellRef(3, 1));
    p.setEntry(2, 1, 'R');
    const QString path = writePuzzle("C.PLX", p);
    solve(path);
    ASSERT_EQ(win().ClueList->count(), 3);
    EXPECT_EQ(win().ClueList->item(0)->text(), "Definite article     __ ");
    // The line is the definition, five spaces, then each letter or a double underscore followed by
    // a space. A clue without a definition starts directly with the five spaces.
    EXPECT_EQ(win().ClueList->item(1)->text(), "Opera     __ R __ ");
    EXPECT_EQ(win().ClueList->item(2)->text(), "     __ ");
}

TEST_F(FileCommandsTest, SolvingShowsTheBylineFromBesideThePuzzle)
{
    // The line starts with the puzzle's name without its extension and goes on with the author.
    // B.PLX has no line, so its panel falls back to the general wording.
    writeBytes(tempPath("PALIMPX.BYS"), "A W. A. Mozart\r\n");
    solve(pathA);
    EXPECT_EQ(win().BylinePanel->caption(), "by W. A. Mozart");
    solve(pathB);
    EXPECT_EQ(win().BylinePanel->caption(), "an Palimphrase puzzle");
}

TEST_F(FileCommandsTest, AfterDeleteTheNextPuzzleEnablesTheSolvingControlsAgain)
{
    solve(pathA);
    // What the solved dialog's Delete leaves behind.
    PuzzleMode = Deleted;
    // Disabled by hand to match the Deleted mode. A following Solve has to enable them again and
    // restore the panel's colour, or the next puzzle could not be used.
    for (QWidget* w : std::initializer_list<QWidget*>{win().CheatBtn, win().UpdateBtn, win().ClueList,
                                                      win().AcrosticPanel})
        w->setEnabled(false);
    win().BylinePanel->setFontColor(Qt::red);
    solve(pathB);
    for (QWidget* w : std::initializer_list<QWidget*>{win().CheatBtn, win().UpdateBtn, win().ClueList,
                                                      win().AcrosticPanel})
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_EQ(win().BylinePanel->fontColor(), QColor(0, 0, 128));

    for (auto enter : {std::function<void()>([&] { open(pathA); }),
                       std::function<void()>([&] { newPuzzle(tempPath("D.PLX")); })}) {
        PuzzleMode = Deleted;
        // Open and New do not show the clue list, but they must still enable it, or it would be
        // dead at the next Solve.
        win().ClueList->setEnabled(false);
        enter();
        EXPECT_TRUE(win().ClueList->isEnabled());
    }
}

TEST_F(FileCommandsTest, TheGridImageShowsThePuzzleOfEachMode)
{
    // THE CAT SAT in 10 x 11: (4,1) is black, (7,1) is clue 1's first letter.
    const auto pixel = [&](int c, int r) {
        // Samples the middle of the cell two pixels below its top line. For (4, 1) that is x = 302
        // + 57 + 9 = 368 and y = 9 + 2 = 11.
        return win().GridImage->image().pixelColor(gridLeft + (c - 1) * cellSize + cellSize / 2,
                                                   gridTop + (r - 1) * cellSize + 2);
    };
    // Letters are drawn in navy, so one navy pixel inside the cell means that a letter shows. The
    // scan starts at 1 to stay off the grid lines.
    const auto hasNavy = [&](int c, int r) {
        const QImage& img = win().GridImage->image();
        for (int y = 1; y < cellSize; ++y)
            for (int x = 1; x < cellSize; ++x)
                if (img.pixelColor(gridLeft + (c - 1) * cellSize + x, gridTop + (r - 1) * cellSize + y)
                    == QColor(0, 0, 128))
                    return true;
        return false;
    };
    open(pathA);
    // The grid is centred in its image: (794 - 190) / 2 = 302 across and (228 - 209) / 2 = 9 down.
    EXPECT_EQ(gridLeft, (794 - 10 * 19) / 2);
    EXPECT_EQ(gridTop, (228 - 11 * 19) / 2);
    EXPECT_EQ(win().GridImage->image().pixelColor(1, 1), QColor(0, 192, 192));
    EXPECT_EQ(pixel(4, 1), QColor(Qt::black));
    EXPECT_FALSE(hasNavy(7, 1)) << "a taken cell is blank while constructing";
    EXPECT_TRUE(hasNavy(2, 1));

    // The file is written again with a solver's letter in (7, 1) only. Solving shows entries and
    // not the solution, so the two cells change places: the blank one now has a letter and (2, 1)
    // is empty.
    a.setEntry(7, 1, 'T');
    writePuzzle("A.PLX", a);
    solve(pathA);
    EXPECT_TRUE(hasNavy(7, 1));
    EXPECT_FALSE(hasNavy(2, 1)) << "no solver's letter yet";
}

TEST_F(FileCommandsTest, PrinterSetupShowsThePrinterDialog)
{
    win().PrinterSetup1->trigger();
    EXPECT_EQ(seam->printerSetups, 1);
}

} // namespace
