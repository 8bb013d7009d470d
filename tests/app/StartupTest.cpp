/*
 * Runs the program through start-up and checks what a user would find: window layout, menus,
 * hints, the sound setting, a puzzle named on the command line, warnings and the About box.
 * Settings, files and program().arguments have to be in place before start(), since their effect
 * is read straight after it. Results come from the widgets, from globals such as PuzzleMode,
 * soundsOn and puzzle, and from seam and sounds, which record messages, forms and sound calls.
 */
#include "AppFixture.h"
#include "app/AboutBox.h"
#include "grid/EnterQuote.h"
#include "platform/PaintBox.h"
#include "platform/Panel.h"
#include "platform/Program.h"
#include "platform/Timer.h"
#include "puzzle/SharedState.h"
#include "puzzle/ShowWarning.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMenuBar>

namespace {

class StartupTest : public AppTest {};

TEST_F(StartupTest, FormCreateLaysTheWindowOutFromTheScreen)
{
    start();
    EXPECT_EQ(cellSize, 19);
    // The numbers fit a screen of 800 by 600. A margin of 3 on both sides leaves 794; the grid is
    // 12 cells of 19 high, 228; the first strip starts at 3 + 228 + 3 = 234 and the second at 234
    // + 25 + 3 = 262.
    EXPECT_EQ(win().GridImage->geometry(), QRect(3, 3, 794, 228));
    EXPECT_EQ(win().AcrosticPanel->geometry(), QRect(3, 234, 794, 25));
    EXPECT_EQ(win().AcrosticPanel2->geometry(), QRect(3, 262, 794, 25));
    EXPECT_EQ(win().InfoBox->geometry(), QRect((800 - 169) / 2, 95, 169, 89));
    EXPECT_EQ(win().LaunchLogo->y(), (600 - 305) / 2);
    EXPECT_EQ(win().LaunchLogo->x(), (800 - win().LaunchLogo->width()) / 2);
    EXPECT_FALSE(win().LaunchLogo->isHidden());
    EXPECT_EQ(PuzzleMode, NoPuzzle);
    EXPECT_EQ(win().windowTitle(), "Palimphrase Demo");
    // isHidden() tells whether the widget itself was hidden. isVisible() would be no use here, as
    // it is false for the children of a window not yet shown.
    for (QWidget* w : std::initializer_list<QWidget*>{win().AcrosticPanel, win().AcrosticPanel2, win().ToolPanel,
                                                      win().ClueList, win().InfoBox})
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    EXPECT_EQ(win().Timer1->interval(), 25);
}

TEST_F(StartupTest, TheMenuHasItsCaptionsShortcutsHintsAndStates)
{
    start();
    // An empty shortcut {} equals the one an action without a shortcut returns, so the table also
    // catches a shortcut that should not be there.
    struct Item {
        QAction* action;
        const char* caption;
        const char* hint;
        QKeySequence shortcut;
        bool enabled;
    } items[] = {
        {win().Solve1, "&Solve...", "", {}, true},
        {win().New1, "&New...", "", {}, true},
        {win().NewFromQuotation1,
         "New from a Quo&tation...",
         "Start a puzzle from a quotation of the collection",
         {},
         true},
        {win().Open1, "&Open...", "", {}, true},
        {win().EditQuotation1,
         "Edit &Quotation...",
         "Correct the quotation and the acrostic, keeping the answers",
         {},
         false},
        {win().Import1, "&Import...", "Make a puzzle from an ipuz acrostic", {}, true},
        {win().DraftDefinitions1, "&Draft Definitions", "A definition for every complete answer that has none", {},
         false},
        {win().UndoDefinitions1, "&Undo Definitions", "Take back the definitions drafted last", {}, false},
        {win().MakePuzzle1, "&Make Puzzle", "Autofill, drafted definitions and the health check in one go", {}, false},
        {win().Save1, "Sa&ve", "Save work so far", QKeySequence("Ctrl+S"), false},
        {win().Print1, "&Print...", "Print acrostic puzzle", QKeySequence("Ctrl+P"), false},
        {win().Export1, "&Export...", "Save as ipuz, text or a web page", {}, false},
        {win().PrinterSetup1, "P&rinter Setup...", "Change printer settings", {}, true},
        {win().Exit1, "E&xit", "Quit Palimphrase", QKeySequence("Alt+F4"), true},
        {win().Dictionary1, "&Dictionary", "Launch linked dictionary", QKeySequence("Ctrl+D"), true},
        {win().ScorePuzzle1, "&Score Puzzle...", "Check your solution", {}, false},
        {win().ReverttoSaved1, "&Revert to Saved", "Undo all unsaved work", {}, false},
        {win().ConstructionAssistant1, "Construction &Assistant...", "Letter pool, words and autofill", {}, false},
        {win().Preferences1, "&Preferences...", "Change your settings", {}, true},
        {win().Contents1, "&Contents", "On-line Help", {}, true},
        {win().About1, "&About...", "Version information", {}, true},
    };
    for (const Item& i : items) {
        EXPECT_EQ(i.action->text(), i.caption);
        EXPECT_EQ(i.action->statusTip(), i.hint) << i.caption;
        EXPECT_EQ(i.action->shortcut(), i.shortcut) << i.caption;
        EXPECT_EQ(i.action->isEnabled(), i.enabled) << i.caption;
    }
    // Captions with separators shown as "-".
    const auto layout = [](QMenu* m) {
        // Joining the captions lets one comparison check order, separators and missing or extra
        // items. A submenu appears in its parent as its caption alone, so Construct1 is laid out
        // separately.
        QStringList out;
        for (QAction* a : m->actions())
            out << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return out.join('|');
    };
    QStringList top;
    for (QAction* a : win().menuBar()->actions())
        top << a->text();
    EXPECT_EQ(top.join('|'), "&Puzzle|&Options|&Help");
    EXPECT_EQ(layout(win().Puzzle1), "&Solve...|&Construct|-|Sa&ve|-|&Print...|&Export...|P&rinter Setup...|-|E&xit");
    EXPECT_EQ(layout(win().Construct1),
              "&New...|New from a Quo&tation...|&Open...|Edit &Quotation...|&Import...|-|&Draft Definitions|&Undo Definitions|&Make Puzzle");
    EXPECT_EQ(layout(win().Options1), "&Dictionary|-|&Score Puzzle...|&Revert to Saved|Construction &Assistant...|-|&Preferences...|Solving and &Editing Aids...");
    EXPECT_EQ(layout(win().Help1), "&Contents|-|&About...");
}

TEST_F(StartupTest, HintsOfMenuItemsAndButtonsShowInTheExtraPanel)
{
    start();
    emit win().Puzzle1->hovered(win().Save1);
    EXPECT_EQ(win().ExtraPanel->caption(), "Save work so far");
    emit win().Puzzle1->aboutToHide();
    EXPECT_EQ(win().ExtraPanel->caption(), "");
    QEvent enter(QEvent::Enter);
    // sendEvent() delivers the event before it returns, so the caption can be read on the next
    // line without running the event loop.
    QCoreApplication::sendEvent(win().CheatBtn, &enter);
    EXPECT_EQ(win().ExtraPanel->caption(), "Too tough for you?");
    EXPECT_TRUE(win().CheatBtn->toolTip().isEmpty()) << "hints are not tooltips";
}

TEST_F(StartupTest, TheStartUpSoundSwitchComesFromPalimpWinOnly)
{
    // The rows fix how SoundCard is read: no value means on, 1 is on, 0 and 2 are off, and 0x1
    // counts as hexadecimal 1. Section and key are found in lower case too, but [PalimpxWin] is
    // another section: its 0 leaves sounds on, and its 1 does not outweigh the 0 of [PalimpWin].
    struct Case {
        const char* settings;
        bool soundsOn;
    } cases[] = {
        {"", true},
        {"[PalimpxWin]\nSoundCard=0\n", true},
        {"[PalimpWin]\nSoundCard=0\n[PalimpxWin]\nSoundCard=1\n", false},
        {"[palimpwin]\nsoundcard=1\n", true},
        {"[PalimpWin]\nSoundCard=2\n", false},
        {"[PalimpWin]\nSoundCard=0x1\n", true},
    };
    for (const Case& c : cases) {
        writeSettings(c.settings);
        // The windows of the previous row go first, so that start() makes new ones under the new
        // settings.
        windows.reset();
        start();
        EXPECT_EQ(soundsOn, c.soundsOn) << c.settings;
    }
}

TEST_F(StartupTest, ASettingsFileOfAnotherCaseBesideTheProgramIsFound)
{
    // Sounds are on when no setting is found, so the false below shows that this file was read
    // despite its capitals.
    writeBytes(tempPath("PLXWDEMO.ini"), "[PalimpWin]\nSoundCard=0\n");
    start();
    EXPECT_FALSE(soundsOn);
}

TEST_F(StartupTest, ACommandLinePuzzleOpensForConstructionAndIsReadAgainAtTheFirstPaint)
{
    const PuzzleRecord sample = samplePuzzle();
    const QString path = writePuzzle("amadeus.plx", sample);
    program().arguments = {path, tempPath("ignored.plx")};
    start();
    // Between start() and show() the puzzle is only pending: title, dialog and settings already
    // name it, but the record has been reset.
    EXPECT_EQ(PuzzleMode, PendingOpen);
    EXPECT_TRUE(win().LaunchLogo->isHidden());
    EXPECT_FALSE(win().AcrosticPanel2->isHidden());
    EXPECT_TRUE(win().AcrosticBtn->isChecked());
    EXPECT_EQ(win().windowTitle(), "Palimphrase - amadeus.plx");
    EXPECT_EQ(win().OpenPuzzleDlg.fileName(), path);
    EXPECT_TRUE(settingsText().contains("ActivePlx=" + path));
    EXPECT_TRUE(settingsText().contains("PrintTitle=amadeus.plx"));
    // The new-puzzle dialog, made after the main window, reset the record.
    EXPECT_EQ(puzzle.columnCount, 10);
    EXPECT_EQ(puzzle.answer(101), 0);

    // The first paint reads the file once more and moves PuzzleMode on. Comparing the whole record
    // then shows that nothing of the reset is left.
    win().show();
    EXPECT_EQ(PuzzleMode, EditingAcrostic);
    EXPECT_EQ(recordBytes(puzzle), recordBytes(sample));
    EXPECT_EQ(win().GridImage->image().pixelColor(1, 1), QColor(0, 192, 192));
}

// The clue list is made when first used: constructing never shows it, so a
// start that opens a puzzle to construct does not pay for it. Made for solving,
// it is the list it always was, where it always stood.
TEST_F(StartupTest, TheClueListIsMadeWhenSolvingFirstNeedsIt)
{
    const QString path = writePuzzle("amadeus.plx", samplePuzzle());
    program().arguments = {path};
    start();
    win().show();
    ASSERT_EQ(PuzzleMode, EditingAcrostic);
    EXPECT_FALSE(win().ClueList.made());
    open(path);
    EXPECT_FALSE(win().ClueList.made()) << "construction hid and enabled it without making it";

    solve(path);
    ASSERT_EQ(PuzzleMode, Solving);
    // Checked before the conversion to a pointer below, so that taking the pointer cannot
    // influence the answer.
    ASSERT_TRUE(win().ClueList.made());
    QListWidget* list = win().ClueList;
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(list->parentWidget(), win().ToolPanel);
    EXPECT_EQ(list->count(), 3);
    EXPECT_EQ(list->cursor().shape(), Qt::PointingHandCursor);
    // Qt keeps children in stacking order, later ones on top, so neighbouring indexes mean
    // directly beneath. indexOf() returns -1 for a stranger, which the parent check above has
    // ruled out.
    const QObjectList& stack = win().ToolPanel->children();
    EXPECT_EQ(stack.indexOf(list) + 1, stack.indexOf(win().ExtraPanel)) << "stacked just under ExtraPanel";
    open(path);
    EXPECT_TRUE(list->isHidden());
}

TEST_F(StartupTest, AnUnreadableCommandLinePuzzleIsReportedAndTheLogoShows)
{
    writeBytes(tempPath("short.plx"), QByteArray(100, 'x'));
    program().arguments = {tempPath("short.plx")};
    start();
    // Comparing the whole list also proves that the failure is reported just once.
    EXPECT_EQ(seam->messageTexts(), QStringList{"Read beyond end of file"});
    EXPECT_EQ(seam->messages[0].caption, "Plxwdemo");
    EXPECT_EQ(PuzzleMode, NoPuzzle);
    EXPECT_FALSE(win().LaunchLogo->isHidden());
}

TEST_F(StartupTest, ShowWarningSoundsEvenWithSoundsOff)
{
    soundsOn = false;
    ShowWarning("Careful!");
    EXPECT_EQ(sounds->calls, QStringList{"async PLXSFX2.WAV"});
    // Ends the test if nothing was recorded, as messages[0] below would read past the end.
    ASSERT_EQ(seam->messages.size(), 1u);
    EXPECT_EQ(seam->messages[0].text, "Careful!");
    EXPECT_EQ(seam->messages[0].caption, "Palimphrase Warning");
    EXPECT_EQ(seam->messages[0].icon, MsgIcon::Stop);
    EXPECT_EQ(seam->messages[0].buttons, MsgButtons::Ok);
}

TEST_F(StartupTest, AboutShowsTheAboutBox)
{
    start();
    QStringList labels;
    // The handler has to be queued before the trigger: it runs while the form is shown, and its
    // click on OK gives the modal result checked below.
    seam->forms.push_back([&](Form& f) {
        for (QLabel* l : f.findChildren<QLabel*>())
            if (!l->text().isEmpty())
                labels << l->text();
        static_cast<TAboutBox&>(f).OKButton->click();
    });
    win().About1->trigger();
    EXPECT_EQ(seam->formsShown, std::vector<QString>{"TAboutBox"});
    EXPECT_EQ(AboutBox->windowTitle(), "About Palimphrase Demo");
    EXPECT_EQ(AboutBox->modalResult(), ModalResult::Ok);
    EXPECT_TRUE(labels.contains("Palimphrase for Windows"));
    EXPECT_TRUE(labels.contains("Version 2.0"));
}

} // namespace
