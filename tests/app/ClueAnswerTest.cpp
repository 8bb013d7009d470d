/*
 * Drives the clue answer window with mouse and key events and checks the shared puzzle record, the
 * window's cursor and the painted pixels. A test loads a puzzle with solve(), then openClue1()
 * queues a script and clicks the clue list; the script runs while the window is up, so its checks
 * see the window live. Letters typed there go straight into the global puzzle, and checks after
 * openClue1() see what the main window made of them.
 */
#include "InputFixture.h"
#include "grid/SolveWindow.h"
#include "platform/SystemMetrics.h"

#include <QFontMetrics>
#include <QListWidget>

namespace {

// Clue 1 is TASTE: (1, 1), (2, 1), (3, 1), (5, 1), (6, 1).
PuzzleRecord tasteGrid()
{
    // The black cell at column 4 splits the answer, so from the fourth letter on, position and
    // column differ: position 4 is (5, 1).
    PuzzleRecord rec = gridRecord({"TAS#TEOGSU", "ES#AB#MNOP", "QRSTUVWXYZ", "ABCDEFGHIJ", "KLMNOPQRST",
                                   "UVWXYZABCD", "EFGHIJKLMN", "OPQRSTUVWX"},
                                  {{1, 1}, {2, 3}});
    const CellPos rest[] = {{2, 1}, {3, 1}, {5, 1}, {6, 1}};
    // An answer number is the clue plus 100 times the position: k = 3 gives 301 at rest[1], which
    // is (3, 1). Each link is written in both directions, position to cell and cell to position.
    // The loop starts at 2 because gridRecord already got the first cell.
    for (int k = 2; k <= 5; ++k) {
        rec.setAnswer(1 + 100 * k, makeCellRef(rest[k - 2].col, rest[k - 2].row));
        rec.setUse(rest[k - 2].col, rest[k - 2].row, std::int16_t(1 + 100 * k));
    }
    rec.setClueDefinition(1, "Flavour");
    return rec;
}

class ClueAnswerTest : public InputTest {
protected:
    TSolveWindow& sw() { return *SolveWindow; }
    // Opens clue 1 from the clue list; the script runs while the window is up.
    void openClue1(std::function<void()> script)
    {
        // Queued before the click, since the click itself brings up the window. A script may close
        // the window on its own; the fallback acts only while the result is still None, so the
        // script's own result survives.
        seam->forms.push_back([script](Form& f) {
            f.show();
            script();
            if (f.modalResult() == ModalResult::None)
                f.close();
        });
        const QRect line = win().ClueList->visualItemRect(win().ClueList->item(0));
        QTest::mouseClick(win().ClueList->viewport(), Qt::LeftButton, {}, line.center());
        // Without this check a click that missed would skip the whole script and the test would
        // pass having checked nothing.
        EXPECT_TRUE(seam->forms.empty()) << "the clue list click opened no window";
    }
    void clickAnswer(int x) { QTest::mouseClick(sw().SolveInputBox, Qt::LeftButton, {}, QPoint(x, cellSize / 2)); }
    void typeHere(const QString& keys)
    {
        for (QChar c : keys)
            QTest::keyClick(&sw(), c.toLatin1());
    }
    QSet<QRgb> answerCell(int k)
    {
        // Leaves out the outlines so that only background and letter colours are counted: cell 2
        // is read from x = 20 to 37 and y = 1 to 17.
        return colours(sw().SolveInputBox, QRect((k - 1) * cellSize + 1, 1, cellSize - 1, cellSize - 2));
    }
};

TEST_F(ClueAnswerTest, TheWindowIsSizedFromTheCellsAndCentredOverTheGrid)
{
    // The label's height comes from its font, so the expectation follows whatever font is in use.
    // A height of 16 gives 95 in all and y = 20 + (247 - 95) / 2 + 3 = 99.
    const int label = QFontMetrics(sw().Label1->font()).height();
    const int height = 20 + label + 19 + 40;
    EXPECT_EQ(sw().width(), 21 * 19 + 16);
    EXPECT_EQ(sw().pos(), QPoint((800 - (21 * 19 + 16)) / 2, 20 + (13 * 19 - height) / 2 + 3));
    EXPECT_EQ(sw().Label1->pos(), QPoint(8, 8));
    EXPECT_EQ(sw().boxGlyphTop, (19 - sw().SolveInputBox->canvas().textHeight("H")) / 2);
}

TEST_F(ClueAnswerTest, TheCaptionCarriesTheClueLabel)
{
    solve(tasteGrid());
    // Labels run through the capitals for clues 1 to 26 and go on in small letters, so 27 is "a".
    // The number is set directly, as the grid has no clue 27.
    for (auto [clue, caption] : {std::pair{1, "Acrostic Clue A"}, std::pair{27, "Acrostic Clue a"}}) {
        QString shown;
        seam->forms.push_back([&](Form& f) { shown = f.windowTitle(); });
        sw().clueNumber = std::int16_t(clue);
        sw().ShowModal();
        EXPECT_EQ(shown, caption);
    }
}

TEST_F(ClueAnswerTest, TypingAnAnswerFillsTheGridAndTheClueLine)
{
    solve(tasteGrid());
    // Gives the grid a cursor first, so that the check for a dropped one means something.
    clickCell(1, 1);
    openClue1([&] {
        EXPECT_EQ(cursorCol, 0) << "the grid's cursor is dropped";
        EXPECT_EQ(sw().windowTitle(), "Acrostic Clue A");
        EXPECT_EQ(sw().Label1->text(), "Flavour");
        EXPECT_EQ(sw().SolveInputBox->geometry(), QRect(8, sw().Label1->height() + 16, 5 * 19 + 1, 19));
        typeHere("q");
        EXPECT_EQ(puzzle.entry(1, 1), 0) << "no cursor before a click";

        // x = 43 lies in the third cell. The highlight runs from the cursor to the end of the
        // answer, so cell 2 stays white.
        clickAnswer(2 * 19 + 5);
        EXPECT_EQ(answerCell(2), only(kWhite));
        for (int k = 3; k <= 5; ++k)
            EXPECT_EQ(answerCell(k), only(kYellow)) << k;
        typeHere("xyz");
        EXPECT_EQ(puzzle.entry(3, 1), 'X');
        EXPECT_EQ(puzzle.entry(5, 1), 'Y');
        EXPECT_EQ(puzzle.entry(6, 1), 'Z');
        // 627 is far outside the 96-pixel box; cursorX holds it whenever there is no cursor.
        EXPECT_EQ(sw().cursorX, 33 * 19) << "past the last letter there is no cursor";
        EXPECT_EQ(answerCell(5), letterOn(kWhite));
        typeHere("w");
        QTest::keyClick(&sw(), Qt::Key_Escape);
        EXPECT_EQ(sw().modalResult(), ModalResult::Ok);
        EXPECT_FALSE(sw().isVisible());
    });
    EXPECT_EQ(cell(3, 1), letterOn(kWhite));
    EXPECT_EQ(win().ClueList->item(0)->text(), "Flavour     __ __ X Y Z ");
    EXPECT_TRUE(puzzleModified);
}

TEST_F(ClueAnswerTest, BackspaceSpaceAndPlus)
{
    solve(tasteGrid());
    openClue1([&] {
        clickAnswer(2);
        QTest::keyClick(&sw(), Qt::Key_Backspace);
        EXPECT_EQ(sw().cursorX, 0) << "Backspace on the first cell does nothing";

        typeHere("ab");
        QTest::keyClick(&sw(), Qt::Key_Backspace);
        EXPECT_EQ(sw().cursorX, 19);
        EXPECT_EQ(puzzle.entry(2, 1), 'B') << "stepping back erases nothing";
        EXPECT_EQ(answerCell(2), letterOn(kYellow));

        typeHere(" ");
        EXPECT_EQ(puzzle.entry(2, 1), 0) << "a space erases";
        EXPECT_EQ(sw().cursorX, 38);
        typeHere("+");
        EXPECT_EQ(puzzle.entry(3, 1), 'S') << "+ reveals the letter";
        // The plus sign moved the cursor from 38 to 57, the fourth cell; Enter moves it on to 76
        // without writing.
        QTest::keyClick(&sw(), Qt::Key_Return);
        EXPECT_EQ(puzzle.entry(5, 1), 0) << "Enter keeps what is there";
        EXPECT_EQ(sw().cursorX, 4 * 19);
    });
}

TEST_F(ClueAnswerTest, TheLastPixelColumnAndAHoleLeaveNoPlaceToWrite)
{
    PuzzleRecord rec = tasteGrid();
    solve(rec);
    openClue1([&] {
        // The box is 96 pixels wide, so x = 95 is its last column, and 95 / 19 = 5 would point
        // past the fifth cell.
        clickAnswer(5 * 19);  // the right outline of the last cell
        EXPECT_EQ(sw().cursorX, 33 * 19);
        const QByteArray before = recordBytes(puzzle);
        typeHere("abc+ ");
        QTest::keyClick(&sw(), Qt::Key_Backspace);
        EXPECT_EQ(recordBytes(puzzle), before);
    });

    // A hole at position 3: only the first two letters show.
    rec.setAnswer(301, 0);
    // Both directions of the link are cleared. Positions 4 and 5 keep their cells, yet the box
    // ends before the gap.
    rec.setUse(3, 1, 0);
    solve(rec);
    openClue1([&] {
        EXPECT_EQ(sw().SolveInputBox->width(), 2 * 19 + 1);
        clickAnswer(19 + 3);
        typeHere("kk");
        EXPECT_EQ(puzzle.entry(2, 1), 'K');
        EXPECT_EQ(puzzle.entry(5, 1), 0) << "nothing beyond the hole";
        EXPECT_EQ(sw().cursorX, 33 * 19);
    });
}

TEST_F(ClueAnswerTest, TheCloseBoxClosesWithCancel)
{
    solve(tasteGrid());
    ModalResult result = ModalResult::None;
    openClue1([&] {
        sw().close();
        result = sw().modalResult();
    });
    EXPECT_EQ(result, ModalResult::Cancel);
}

} // namespace
