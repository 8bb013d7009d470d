/*
 * Drives the clue-writing dialog through the main window: opening it, stepping between clues,
 * typing and pasting definitions, and the notices at either end. A test loads a puzzle, sets
 * activeClue, then queues a script that acts on the dialog while the button's click is still
 * running. Results are read from the shared puzzle and puzzleModified, and from the recorded
 * messages, sounds and pauses. Since that state lives on between dialogs in one test, the later
 * steps often reset it first.
 */
#include "AppFixture.h"
#include "InstantPauses.h"
#include "clues/Autoclue.h"
#include "clues/ClueWriter.h"
#include "platform/PaintBox.h"
#include "platform/Panel.h"
#include "platform/Sound.h"
#include "platform/SoundHold.h"
#include "platform/WavHeader.h"
#include "app/Windows.h"
#include "puzzle/PuzzleFile.h"
#include "puzzle/SharedState.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// 31 columns by 2 rows; clue i starts in column i of row 1. Clue 2 has a gap:
// its second position is empty and its third takes column 2 of row 2.
PuzzleRecord thirtyOneClues()
{
    // An answer slot is numbered 100 times the position plus the clue, so 302 is the third letter
    // of clue 2 and the unset 202 is its gap. setAnswer maps slot to cell and setUse maps cell to
    // slot, and the two must agree. Column 2 holds B in row 1 and Y in row 2, which makes clue 2
    // read "BY".
    PuzzleRecord rec;
    rec.clear();
    rec.columnCount = 31;
    rec.rowCount = 2;
    for (int c = 1; c <= 31; ++c) {
        rec.setSol(c, 1, std::uint8_t('A' + (c - 1) % 26));
        rec.setSol(c, 2, std::uint8_t('Z' - (c - 1) % 26));
        rec.setAnswer(100 + c, makeCellRef(c, 1));
        rec.setUse(c, 1, std::int16_t(100 + c));
    }
    rec.setAnswer(2 + 300, makeCellRef(2, 2));
    rec.setUse(2, 2, 302);
    return rec;
}

class AutoclueTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        start();
        win().show();
    }

    // Opens the puzzle for construction, as Construct > Open does.
    void openPuzzle(const PuzzleRecord& rec)
    {
        // The path must be queued before the trigger, which opens the file within the call.
        seam->files.push_back(writePuzzle("CLUES.PLX", rec));
        win().Open1->trigger();
        ASSERT_EQ(PuzzleMode, EditingAcrostic);
    }

    // Clicks "autoclue"; the script acts in the shown dialog, then Done closes it.
    void writeClues(const std::function<void(TAutoclue&)>& script)
    {
        // The script has to be queued before the click, because the dialog runs inside it. By the
        // time click() returns the dialog is done, so scripts may capture a test's locals by
        // reference and the test can check them straight afterwards.
        seam->forms.push_back([script](Form& f) {
            auto& dlg = static_cast<TAutoclue&>(f);
            dlg.show();
            script(dlg);
            dlg.DoneBtn->click();
        });
        win().AutoclueBtn->click();
    }

    static QString label(TAutoclue& d) { return d.AcrosticPos->text(); }
    // Sends real key events, so a selection is replaced and the edit's length limit applies, which
    // setText would not show in the same way.
    static void type(TAutoclue& d, const QString& text) { QTest::keyClicks(d.EditDef, text); }

    InstantPauses pauses;
};

TEST_F(AutoclueTest, WhileTheGridIsEditedTheWriterDoesNotOpen)
{
    openPuzzle(samplePuzzle());
    // The mode is set directly, after a normal open, so that the mode alone is what stops the
    // dialog.
    PuzzleMode = EditingGrid;
    win().AutoclueBtn->click();
    EXPECT_TRUE(seam->formsShown.empty());
    EXPECT_EQ(seam->messageTexts(), QStringList{"Cannot access clues while editing grid!"});
    EXPECT_EQ(seam->messages.at(0).caption, "Palimphrase Warning");
    EXPECT_EQ(sounds->calls, QStringList{"async PLXSFX2.WAV"});
}

TEST_F(AutoclueTest, ItOpensOverTheGridOnTheActiveClueOrOnClueA)
{
    openPuzzle(samplePuzzle());
    QString shownLabel, shownWord, shownDef;
    const auto look = [&](TAutoclue& d) {
        shownLabel = label(d);
        shownWord = d.AcrosticWord->text();
        shownDef = d.EditDef->text();
        EXPECT_EQ(d.focusWidget(), d.EditDef);
        EXPECT_FALSE(d.InfoBox->isVisible());
        EXPECT_EQ(d.InfoBox->x(), (505 - 125) / 2);
    };
    writeClues(look);
    EXPECT_EQ(seam->formsShown, std::vector<QString>{"TAutoclue"});
    EXPECT_EQ(shownLabel, "Acrostic Clue A");
    EXPECT_EQ(shownWord, "T");
    EXPECT_EQ(shownDef, "Definite article");

    // Once the dialog has been shown its outer frame is known.
    activeClue = 2;
    writeClues(look);
    const QSize frame = Autoclue->frameGeometry().size();
    // The dialog is centred over the grid picture by its outer frame, then moved 3 to the right
    // and 19 down.
    EXPECT_EQ(Autoclue->frameGeometry().topLeft(),
              QPoint((win().GridImage->width() - frame.width()) / 2 + 3,
                     (win().GridImage->height() - frame.height()) / 2 + 19));
    EXPECT_EQ(shownLabel, "Acrostic Clue B");
    EXPECT_EQ(shownWord, "C");
    EXPECT_EQ(shownDef, "Feline");
    // Leaving the writer does not change the main window's clue.
    EXPECT_EQ(activeClue, 2);
    EXPECT_FALSE(puzzleModified);
}

TEST_F(AutoclueTest, LabelsAndAnswersFollowTheClue)
{
    openPuzzle(thirtyOneClues());
    const struct {
        int clue;
        const char* label;
        const char* answer;
    } rows[] = {
        {1, "Acrostic Clue A", "A"},
        {2, "Acrostic Clue B", "BY"},  // the gap closes up
        {26, "Acrostic Clue Z", "Z"},
        {27, "Acrostic Clue aa", "A"},
        {31, "Acrostic Clue ee", "E"},
    };
    for (const auto& row : rows) {
        // The dialog takes its starting clue from activeClue as it opens, so this must come before
        // the click.
        activeClue = std::int16_t(row.clue);
        QString shown, word;
        writeClues([&](TAutoclue& d) {
            shown = label(d);
            word = d.answerLetters;
            EXPECT_EQ(d.AcrosticWord->text(), d.answerLetters);
            // The label keeps its right edge however long it grows.
            EXPECT_EQ(d.AcrosticPos->geometry().right(), 402 + 96 - 1);
        });
        EXPECT_EQ(shown, row.label) << row.clue;
        EXPECT_EQ(word, row.answer) << row.clue;
    }
}

TEST_F(AutoclueTest, StepsForwardAndBackStoreOnlyWhatWasEdited)
{
    openPuzzle(samplePuzzle());
    writeClues([&](TAutoclue& d) {
        // From A two steps reach C and one goes back to B. Nothing was typed, so passing over the
        // clues must not mark the puzzle as modified.
        d.NextDef->click();
        d.NextDef->click();
        EXPECT_EQ(label(d), "Acrostic Clue C");
        d.BackDef->click();
        EXPECT_EQ(label(d), "Acrostic Clue B");
    });
    EXPECT_FALSE(puzzleModified);
    EXPECT_EQ(puzzle.clueDefinition(2), "Feline");

    writeClues([&](TAutoclue& d) {
        d.NextBlank->click();  // clue A is filled, B too: C is the first blank
        EXPECT_EQ(label(d), "Acrostic Clue C");
        type(d, "x");
        // Leaving C by the back button stores "x" under C, not under B, where the dialog arrives.
        d.BackDef->click();
    });
    EXPECT_TRUE(puzzleModified);
    EXPECT_EQ(puzzle.clueDefinition(3), "x");
    EXPECT_EQ(puzzle.clueDefinition(2), "Feline");
}

TEST_F(AutoclueTest, EnterStoresAndMovesOnAndOnTheLastClueGivesTheNotice)
{
    openPuzzle(samplePuzzle());
    activeClue = 3;
    bool noticeShown = false;
    writeClues([&](TAutoclue& d) {
        d.EditDef->selectAll();
        type(d, "Sat down");
        // The notice is hidden again before the key press returns, so it can be observed only from
        // inside the pause.
        pauses.during = [&] { noticeShown = d.InfoBox->isVisible() && d.InfoBox->caption() == "No More Clues!"; };
        QTest::keyClick(d.EditDef, Qt::Key_Return);
        EXPECT_EQ(label(d), "Acrostic Clue C");
        EXPECT_FALSE(d.InfoBox->isVisible());
        // Enter went no further than the writer: the dialog is still open.
        EXPECT_TRUE(d.isVisible());
    });
    EXPECT_EQ(puzzle.clueDefinition(3), "Sat down");
    EXPECT_TRUE(noticeShown);
    // Sounds on: a 10 ms pause, then the notice's sound to its end.
    EXPECT_EQ(pauses.intervals, QList<int>{10});
    EXPECT_EQ(sounds->calls, QStringList{"sync PLXSFX5.WAV"});

    activeClue = 1;
    writeClues([&](TAutoclue& d) {
        // The edit comes up with its text selected, as an edit taking the focus does.
        EXPECT_EQ(d.EditDef->selectedText(), "Definite article");
        // End drops the selection. Without it the "!" would replace "Definite article" instead of
        // following it.
        QTest::keyClick(d.EditDef, Qt::Key_End);
        type(d, "!");
        QTest::keyClick(d.EditDef, Qt::Key_Enter);
        EXPECT_EQ(label(d), "Acrostic Clue B");
    });
    EXPECT_EQ(puzzle.clueDefinition(1), "Definite article!");
}

TEST_F(AutoclueTest, TheEndNoticeAndTheBeepAtTheStart)
{
    // At the last clue the sound setting decides between a short pause with a sound and a 1500 ms
    // pause with a beep. Before clue A the beep and the long pause come either way, and no notice
    // shows.
    const struct {
        const char* what;
        int clue;
        bool sounds;
        bool back;
        QList<int> pauses;
        QStringList calls;
        bool notice;
    } rows[] = {
        {"past the last clue, sounds on", 3, true, false, {10}, {"sync PLXSFX5.WAV"}, true},
        {"past the last clue, sounds off", 3, false, false, {1500}, {"beep"}, true},
        {"before clue A, sounds on", 1, true, true, {1500}, {"beep"}, false},
        {"before clue A, sounds off", 1, false, true, {1500}, {"beep"}, false},
    };
    openPuzzle(samplePuzzle());
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        soundsOn = row.sounds;
        activeClue = std::int16_t(row.clue);
        // The records add up over the rows, so they are emptied before every run.
        pauses.intervals.clear();
        sounds->calls.clear();
        bool notice = false;
        writeClues([&](TAutoclue& d) {
            pauses.during = [&] { notice = d.InfoBox->isVisible(); };
            (row.back ? d.BackDef : d.NextDef)->click();
            EXPECT_EQ(d.currentClue, row.clue);
            EXPECT_FALSE(d.InfoBox->isVisible());
        });
        // The hook refers to notice, which ends with this pass of the loop.
        pauses.during = nullptr;
        EXPECT_EQ(pauses.intervals, row.pauses);
        EXPECT_EQ(sounds->calls, row.calls);
        EXPECT_EQ(notice, row.notice);
    }
}

TEST_F(AutoclueTest, ClueThirtyOneIsTheLastWhateverTheMapHolds)
{
    PuzzleRecord rec = thirtyOneClues();
    // Slot 132 is where the first letter of a clue 32 would stand, so a search going by the map
    // alone would step past 31.
    rec.setAnswer(132, makeCellRef(1, 2));  // not a clue: nothing reads it as clue 32
    for (int i = 1; i <= 31; ++i)
        rec.setClueDefinition(i, "d");
    openPuzzle(rec);
    activeClue = 31;
    writeClues([&](TAutoclue& d) {
        d.NextDef->click();
        EXPECT_EQ(d.currentClue, 31);
        d.NextBlank->click();
        EXPECT_EQ(d.currentClue, 31);
    });
    // One pause for two clicks: NextDef gives the end notice, while NextBlank stays on the last
    // clue silently.
    EXPECT_EQ(pauses.intervals, QList<int>{10});
}

TEST_F(AutoclueTest, NextBlankStaysOnABlankAndEndsOnTheLastClue)
{
    PuzzleRecord rec = thirtyOneClues();
    for (int i = 1; i <= 31; ++i)
        rec.setClueDefinition(i, i == 5 ? "" : "filled");
    // The search includes the clue it starts from: from 1 or 5 it gives 5. From 6 it finds no
    // blank and settles on the last clue, 31.
    EXPECT_EQ(nextBlankClue(rec, 1), 5);
    EXPECT_EQ(nextBlankClue(rec, 5), 5);
    EXPECT_EQ(nextBlankClue(rec, 6), 31);
    openPuzzle(rec);
    activeClue = 5;
    writeClues([&](TAutoclue& d) {
        d.NextBlank->click();
        EXPECT_EQ(d.currentClue, 5);
        type(d, "now filled");
        // The typed text must be stored before the search begins. Otherwise clue 5 would still
        // count as blank and the dialog would stay there.
        d.NextBlank->click();
        EXPECT_EQ(d.currentClue, 31);
    });
    EXPECT_EQ(puzzle.clueDefinition(5), "now filled");
    // In a puzzle of three clues the search stops on the third.
    PuzzleRecord three = samplePuzzle();
    three.setClueDefinition(3, "Rested");
    EXPECT_EQ(nextBlankClue(three, 1), 3);
    EXPECT_TRUE(pauses.intervals.isEmpty());
}

TEST_F(AutoclueTest, PastingGoesInAtTheCaretAndStopsAtSixtyCharacters)
{
    openPuzzle(samplePuzzle());
    activeClue = 2;
    QGuiApplication::clipboard()->setText("Cat");
    writeClues([&](TAutoclue& d) {
        d.EditDef->setSelection(0, 1);  // "F" of "Feline"
        // CopyDef pastes from the clipboard: "Cat" takes the place of the selected "F", leaving
        // "Cat" + "eline".
        d.CopyDef->click();
        EXPECT_EQ(d.EditDef->text(), "Cateline");
        d.NextDef->click();
    });
    EXPECT_TRUE(puzzleModified);
    EXPECT_EQ(puzzle.clueDefinition(2), "Cateline");

    // Cleared so that the check after the second dialog cannot pass on the first one's edit.
    puzzleModified = false;
    QGuiApplication::clipboard()->setText(QString(70, 'w'));
    activeClue = 3;
    writeClues([&](TAutoclue& d) {
        d.CopyDef->click();
        EXPECT_EQ(d.EditDef->text().size(), 60);
        type(d, "more");
        EXPECT_EQ(d.EditDef->text().size(), 60);
    });
    // Done stores what the edit holds.
    EXPECT_TRUE(puzzleModified);
    EXPECT_EQ(puzzle.clueDefinition(3), QString(60, 'w'));
}

TEST_F(AutoclueTest, EscapeAndTheCloseBoxStoreTheDefinitionToo)
{
    openPuzzle(samplePuzzle());
    for (const bool escape : {true, false}) {
        activeClue = 3;
        // Blanked on both passes, so the close box cannot pass on what Escape stored.
        puzzle.setClueDefinition(3, "");
        // writeClues is not used here, since it ends by clicking Done, and these two ways of
        // closing must store the text by themselves.
        seam->forms.push_back([escape](Form& f) {
            auto& d = static_cast<TAutoclue&>(f);
            d.show();
            QTest::keyClicks(d.EditDef, escape ? "esc" : "box");
            if (escape)
                QTest::keyClick(d.EditDef, Qt::Key_Escape);
            else
                d.close();
            EXPECT_FALSE(d.isVisible());
        });
        win().AutoclueBtn->click();
        EXPECT_EQ(puzzle.clueDefinition(3), escape ? "esc" : "box");
    }
}

} // namespace

// With no audio device the notice still lasts as long as the chime would:
// 10 ms, then the length the sound file's header and size give.
TEST_F(AutoclueTest, WithNoAudioDeviceTheNoticeLastsTheChimesLength)
{
    ASSERT_TRUE(QFile::copy(PLX_RESOURCES_DIR "/sounds/plxsfx5.wav", tempPath("PLXSFX5.WAV")));
    const WavSound chime = readWav(tempPath("PLXSFX5.WAV"));
    ASSERT_TRUE(chime.playable);
    // The real sound output replaces the recording one, so the wait is reported through the hold
    // hook and not in sounds->calls.
    installSound(makeQtSound());
    QList<int> holds;
    bool noticeWhileHeld = false;
    // The hook receives the length of the wait in milliseconds and returns at once, so the test
    // need not sit through the chime. It looks at the notice through the global Autoclue because
    // it has no dialog argument.
    const SoundHoldHook previous = installSoundHoldHook([&](int ms) {
        holds << ms;
        noticeWhileHeld = Autoclue->InfoBox->isVisible();
    });
    soundsOn = true;
    openPuzzle(samplePuzzle());
    activeClue = 3;
    writeClues([&](TAutoclue& d) { d.NextDef->click(); });
    // Put back before the checks, as the hook refers to locals of this test.
    installSoundHoldHook(previous);
    EXPECT_EQ(pauses.intervals, QList<int>{10});
    EXPECT_EQ(holds, QList<int>{chime.lengthMs});
    EXPECT_TRUE(noticeWhileHeld);
}
