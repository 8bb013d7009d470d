/*
 * Paints a small grid into an image and inspects its pixels to see that clue labels and solver's
 * letters share a cell without touching. The two are told apart by colour: letters are navy,
 * labels black. The fixture fills the grid and gives two rows to clues, paint() draws it at one
 * cell size, and touching() and count() read the result. Cell size and aid switches are shared
 * state that must be set before painting or asking cellType for its sizes.
 */
#include "TestEnv.h"
#include "grid/CellMarks.h"
#include "grid/GridDisplay.h"
#include "platform/Canvas.h"
#include "puzzle/AidSwitches.h"
#include "puzzle/SharedState.h"

namespace {

const QRgb kNavy = QColor(0, 0, 128).rgb(), kBlack = QColor(0, 0, 0).rgb();

// A grid of 10 x 8 letter cells of the widest and tallest letters, painted
// with the clue letters on at one cell size.
class CellMarksTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        puzzle.clear();
        puzzle.columnCount = 10;
        puzzle.rowCount = 8;
        const char letters[] = "WMQJHGOB";
        for (int r = 1; r <= 8; ++r)
            for (int c = 1; c <= 10; ++c) {
                // The index shifts by one with each column and row, so the ten cells of a row show
                // all eight letters. Cell (1, 1) has index 2, the Q.
                puzzle.setSol(c, r, std::uint8_t(letters[(c + r) % 8]));
                puzzle.setEntry(c, r, puzzle.sol(c, r));
            }
        // The first row is clue A's answer, the second clue Q's (its tail hangs
        // below the line): numbers and letters in both corners.
        for (int c = 1; c <= 10; ++c) {
            // Both directions of the link are set, as a real puzzle has them. Column 10 of row 2
            // becomes 17 + 1000 = 1017, the widest label number here.
            puzzle.setAnswer(1 + 100 * c, makeCellRef(c, 1));
            puzzle.setUse(c, 1, std::int16_t(1 + 100 * c));
            puzzle.setAnswer(17 + 100 * c, makeCellRef(c, 2));
            puzzle.setUse(c, 2, std::int16_t(17 + 100 * c));
        }
        PuzzleMode = Solving;
        setAidOn(Aid::ClueLetters, true);
    }

    void paint(int size)
    {
        // The cell size comes first, because the drawing and the later measuring have to work from
        // the same one.
        cellSize = size;
        image = QImage(10 * size + 20, 8 * size + 20, QImage::Format_RGB32);
        ImageCanvas canvas(image);
        canvas.font.name = "System";
        canvas.font.size = 10;
        canvas.font.bold = true;
        paintGridImage(canvas, image.width(), image.height());
        canvas.flush();
    }

    // Navy letter pixels that touch (side or corner) a black label pixel, inside cell (c, r).
    int touching(int c, int r) const
    {
        // One pixel is taken off each side so that the black grid lines are not counted as label
        // pixels.
        const QRect in = gridCellRect(c, r).adjusted(1, 1, -1, -1);
        int n = 0;
        for (int y = in.top(); y <= in.bottom(); ++y)
            for (int x = in.left(); x <= in.right(); ++x) {
                if (image.pixel(x, y) != kNavy)
                    continue;
                // A navy pixel is counted once for each black neighbour, so the sum is no count of
                // pixels; what matters is whether it is 0.
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if (in.contains(x + dx, y + dy) && image.pixel(x + dx, y + dy) == kBlack)
                            ++n;
            }
        return n;
    }
    int count(int c, int r, QRgb colour) const
    {
        const QRect in = gridCellRect(c, r).adjusted(1, 1, -1, -1);
        int n = 0;
        for (int y = in.top(); y <= in.bottom(); ++y)
            for (int x = in.left(); x <= in.right(); ++x)
                n += image.pixel(x, y) == colour;
        return n;
    }

    QImage image;
};

TEST_F(CellMarksTest, LabelsAndLettersNeverTouchAndNeverGoBelowEightPixels)
{
    // From a 640 x 480 screen's cells up to a large screen's, classic and larger letters.
    for (int size : {19, 20, 23, 24, 26, 30, 34, 40, 44, 52, 64}) {
        for (bool large : {false, true}) {
            SCOPED_TRACE(testing::Message() << "cells of " << size << (large ? ", larger letters" : ""));
            setAidOn(Aid::LargeLetters, large);
            paint(size);
            // The same face and weight as in paint(), so that the sizes asked for belong to the
            // letters drawn.
            Font font;
            font.name = "System";
            font.bold = true;
            const CellType type = cellType(font);
            EXPECT_GE(type.labelPx, 8) << "there is room for labels";
            if (size >= 23) {
                EXPECT_TRUE(type.clearOfQTail) << "from 800 x 600 on, a Q label keeps its cells";
            }
            if (large) {
                EXPECT_GE(type.letterPx, 13) << "larger letters are never below the classic size";
                // The upper limit is three quarters of the cell in whole pixels: 14 for cells of
                // 19, 30 for cells of 40.
                EXPECT_LE(type.letterPx, size * 3 / 4);
            }
            // Only these two rows belong to clues and so have labels to check.
            for (int r = 1; r <= 2; ++r)
                for (int c = 1; c <= 10; ++c) {
                    EXPECT_EQ(touching(c, r), 0) << "cell " << c << "," << r;
                    // This and the next check keep an empty cell from passing the touching test,
                    // which would find 0 there as well.
                    EXPECT_GT(count(c, r, kBlack), 0) << "labels in cell " << c << "," << r;
                    EXPECT_GT(count(c, r, kNavy), 0) << "a letter in cell " << c << "," << r;
                }
        }
    }
}

TEST_F(CellMarksTest, WhereTheCellIsTooSmallForBothTheLabelsGiveWay)
{
    for (bool large : {false, true}) {
        SCOPED_TRACE(large);
        setAidOn(Aid::LargeLetters, large);
        // At 16 pixels the labels are dropped completely, not drawn smaller, and the letter
        // remains.
        paint(16);
        Font font;
        font.name = "System";
        font.bold = true;
        EXPECT_EQ(cellType(font).labelPx, 0);
        EXPECT_EQ(count(1, 1, kBlack), 0) << "no labels";
        EXPECT_GT(count(1, 1, kNavy), 0) << "the letter stays";
    }
}

TEST_F(CellMarksTest, LargerLettersWithoutLabelsKeepTheirSize)
{
    setAidOn(Aid::ClueLetters, false);
    setAidOn(Aid::LargeLetters, true);
    for (int size : {19, 24, 40}) {
        cellSize = size;
        Font font;
        font.name = "System";
        font.bold = true;
        // Nothing is painted here; cellType works from the cell size and the switches alone. Cells
        // of 24 give letters of 18 pixels.
        EXPECT_EQ(cellType(font).letterPx, size * 3 / 4) << size;
        EXPECT_EQ(cellType(font).labelPx, 0) << size;
    }
}

} // namespace
