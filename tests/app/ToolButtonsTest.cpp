/*
 * Presses the tool buttons in the modes where they act and where they must not, and checks the
 * record, the drawn cells and the messages. Most tests use one small grid, opened for construction
 * or for solving, in which clue 3 already has the answer CAT. Comparing the record's bytes before
 * and after shows that a refused Spill or a held Cheat stores nothing, and the last test compares
 * the pictures of the buttons themselves.
 */
#include "InputFixture.h"
#include "platform/SpeedButton.h"

#include <QListWidget>

namespace {

// CAT, then a clue C whose answer is C, A, T (cells (1, 1) to (3, 1)).
PuzzleRecord catGrid()
{
    // The acrostic letters are D at (5, 1), R at (2, 3) and C at (1, 1). Each further letter needs
    // both setAnswer and setUse, since the cell and the answer refer to each other: 203 is
    // position 2 of clue 3, the A at (2, 1).
    PuzzleRecord rec = gridRecord({"CAT#DOGSUN", "ES#AB#MNOP", "QRSTUVWXYZ", "ABCDEFGHIJ", "KLMNOPQRST",
                                   "UVWXYZABCD", "EFGHIJKLMN", "OPQRSTUVWX"},
                                  {{5, 1}, {2, 3}, {1, 1}});
    rec.setAnswer(203, makeCellRef(2, 1));
    rec.setUse(2, 1, 203);
    rec.setAnswer(303, makeCellRef(3, 1));
    rec.setUse(3, 1, 303);
    rec.setClueDefinition(3, "Pet");
    return rec;
}

class ToolButtonsTest : public InputTest {
protected:
    int stripX(int clue) const { return stripLeft + (clue - 1) * cellSize + cellSize / 2; }
};

TEST_F(ToolButtonsTest, TheModeButtonsSwitchOnlyFromTheOtherMode)
{
    open(catGrid());
    // An active clue is needed as a witness: if pressing the button of the current mode ran the
    // switch again, the clue would be dropped, as the real switch below does.
    clickStrip(stripX(3));
    win().AcrosticBtn->click();
    EXPECT_EQ(PuzzleMode, EditingAcrostic) << "acrostic in EditingAcrostic does nothing";
    EXPECT_EQ(activeClue, 3);

    win().GridBtn->click();
    EXPECT_EQ(PuzzleMode, EditingGrid);
    EXPECT_EQ(activeClue, 0);
    EXPECT_EQ(cursorCol, 0);
    EXPECT_TRUE(win().GridBtn->isChecked());
    EXPECT_FALSE(win().AcrosticBtn->isChecked());
    for (int k = 1; k <= 31; ++k)
        EXPECT_EQ(slot(k), only(kSlotGrey)) << k;

    // The cursor plays the same part here: it survives a press of the current mode's button and is
    // cleared by the change of mode.
    clickCell(5, 2);
    win().GridBtn->click();
    EXPECT_EQ(PuzzleMode, EditingGrid) << "grid in EditingGrid does nothing";
    EXPECT_EQ(cursorCol, 5) << "and keeps the cursor";
    win().AcrosticBtn->click();
    EXPECT_EQ(PuzzleMode, EditingAcrostic);
    EXPECT_EQ(cursorCol, 0);
    EXPECT_FALSE(puzzleModified);
}

TEST_F(ToolButtonsTest, SpillGivesBackEveryLetterButTheFirst)
{
    PuzzleRecord rec = catGrid();
    // A hole at position 2: T at position 3 must go back too.
    rec.setAnswer(203, 0);
    // The use goes together with the answer, or the A would still count as taken by a position
    // that is empty.
    rec.setUse(2, 1, 0);
    open(rec);
    clickStrip(stripX(3));
    // Spill has to look past the empty position 2 to reach T at position 3, and it has to stop
    // short of position 1, which belongs to the acrostic.
    win().SpillBtn->click();
    EXPECT_EQ(puzzle.answer(303), 0);
    EXPECT_EQ(puzzle.use(3, 1), 0);
    EXPECT_EQ(puzzle.answer(103), makeCellRef(1, 1));
    EXPECT_EQ(cell(3, 1), letterOn(kWhite)) << "T shows in the grid again";
    EXPECT_EQ(slot(1), letterOn(kWhite));
    EXPECT_EQ(slot(3), only(kSlotGrey));
    EXPECT_TRUE(puzzleModified);
    EXPECT_TRUE(seam->messages.empty());
}

TEST_F(ToolButtonsTest, SpillWithNothingToGiveBackSaysSo)
{
    // The set-up is stored as a function because it can only run once the puzzle has been opened
    // anew for its case.
    struct Case {
        const char* name;
        std::function<void()> setUp;
        QString text;
        MsgIcon icon;
        bool warningSound;
    } cases[] = {
        {"first letter only", [&] { clickStrip(stripX(1)); }, "No letters available to Spill!", MsgIcon::None, false},
        {"no clue active", [] {}, "No letters available to Spill!", MsgIcon::None, false},
        {"editing the grid", [&] { win().GridBtn->click(); }, "Spill disabled while editing grid!", MsgIcon::Stop,
         true},
    };
    for (const Case& c : cases) {
        open(catGrid());
        c.setUp();
        // Cleared after the set-up, so that the one message and any sound counted below come from
        // Spill alone.
        seam->messages.clear();
        sounds->calls.clear();
        const QByteArray before = recordBytes(puzzle);
        win().SpillBtn->click();
        ASSERT_EQ(seam->messages.size(), 1u) << c.name;
        EXPECT_EQ(seam->messages[0].text, c.text) << c.name;
        EXPECT_EQ(seam->messages[0].icon, c.icon) << c.name;
        EXPECT_EQ(seam->messages[0].buttons, MsgButtons::Ok) << c.name;
        EXPECT_EQ(!sounds->calls.empty(), c.warningSound) << c.name;
        EXPECT_EQ(recordBytes(puzzle), before) << c.name;
        EXPECT_FALSE(puzzleModified) << c.name;
    }
}

TEST_F(ToolButtonsTest, CheatShowsGreyLettersWhileHeldAndStoresNothing)
{
    PuzzleRecord rec = catGrid();
    rec.setEntry(1, 1, 'X');  // a wrong letter stays as it is
    solve(rec);
    clickCell(2, 1);          // a yellow run behind grey letters
    const QByteArray before = recordBytes(puzzle);
    // Press and release are sent separately, since the grey letters exist only between the two.
    QTest::mousePress(win().CheatBtn, Qt::RightButton);
    EXPECT_EQ(cell(1, 1), letterOn(kWhite));
    // The set must match exactly, so yellow and grey without black shows that the letter is a hint
    // and not an entry.
    EXPECT_EQ(cell(2, 1), (QSet<QRgb>{kYellow.rgb(), kGrey.rgb()}));
    EXPECT_EQ(cell(5, 1), (QSet<QRgb>{kWhite.rgb(), kGrey.rgb()}));
    EXPECT_EQ(stripCell(2), (QSet<QRgb>{kWhite.rgb(), kGrey.rgb()}));
    // Clue 3 starts at (1, 1), where the solver's X stands, so the strip shows that entry in black
    // and not a grey C.
    EXPECT_EQ(stripCell(3), letterOn(kWhite)) << "the first letter is filled in (X)";
    QTest::mouseRelease(win().CheatBtn, Qt::RightButton);
    EXPECT_EQ(cell(5, 1), only(kWhite));
    EXPECT_EQ(stripCell(2), only(kWhite));
    EXPECT_EQ(recordBytes(puzzle), before);
}

TEST_F(ToolButtonsTest, UpdateRebuildsTheClueListFromTheGrid)
{
    solve(catGrid());
    clickCell(1, 1);
    type("ca");
    // Typing C and A changes the grid but not the list, which keeps its blanks until Update is
    // pressed. Item 2 is clue 3, because the list counts from 0.
    EXPECT_EQ(win().ClueList->item(2)->text(), "Pet     __ __ __ ");
    win().UpdateBtn->click();
    EXPECT_EQ(win().ClueList->item(2)->text(), "Pet     C A __ ");
}

TEST_F(ToolButtonsTest, EachButtonHasFourPicturesBesideItsNavyCaption)
{
    open(catGrid());
    for (QToolButton* b : {win().AcrosticBtn, win().GridBtn, win().SpillBtn, win().AutoclueBtn, win().CheatBtn,
                           win().UpdateBtn}) {
        SCOPED_TRACE(b->objectName().toStdString());
        auto* speed = qobject_cast<SpeedButton*>(b);
        ASSERT_NE(speed, nullptr);
        EXPECT_EQ(speed->palette().color(QPalette::ButtonText), kNavy);
        const QImage face = speed->grab().toImage();
        bool navy = false, picture = false;
        for (int y = 0; y < face.height(); ++y)
            for (int x = 0; x < face.width(); ++x) {
                const QColor px = face.pixelColor(x, y);
                navy |= px == kNavy;
                // The caption is navy, so black inside the button is taken as the picture. The
                // outer pixels are left out because a dark frame there would pass for one.
                picture |= px == kBlack && x > 4 && x < face.width() - 4 && y > 4 && y < face.height() - 4;
            }
        EXPECT_TRUE(navy);
        // The Update button is exempt: it needs the navy caption but no black pixel.
        EXPECT_TRUE(picture || b == win().UpdateBtn);
    }
    // The up, disabled, down and stay-down pictures all differ.
    auto* grid = static_cast<SpeedButton*>(win().GridBtn);
    EXPECT_EQ(grid->state(), SpeedButton::State::Up);
    EXPECT_EQ(static_cast<SpeedButton*>(win().AcrosticBtn)->state(), SpeedButton::State::StayDown);
    const QImage upFace = grid->grab().toImage();
    // Each state is undone before the next is set, so that a grab shows one state and not a
    // mixture, for instance a button both held down and checked.
    grid->setEnabled(false);
    const QImage disabledFace = grid->grab().toImage();
    grid->setEnabled(true);
    grid->setDown(true);
    const QImage downFace = grid->grab().toImage();
    grid->setDown(false);
    grid->setChecked(true);
    const QImage stayFace = grid->grab().toImage();
    const QImage faces[] = {upFace, disabledFace, downFace, stayFace};
    // Starting j at i + 1 compares the four pictures in six pairs, without repeats and without
    // comparing one with itself.
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j)
            EXPECT_NE(faces[i], faces[j]) << i << " " << j;
}

} // namespace
