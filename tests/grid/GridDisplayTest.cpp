/*
 * Paints a small puzzle into an in-memory image and judges it by the set of colours inside each
 * cell. A cell with a letter holds its fill and navy, an empty one only its fill, so the checks do
 * not depend on the shape of a glyph. The fixture fills the shared puzzle; a test then sets
 * PuzzleMode and any cursor or clue, calls paint, and samples cells. Sampling relies on the shared
 * gridLeft, gridTop and cellSize, so they must match the picture last painted.
 */
#include "TestEnv.h"
#include "grid/GridDisplay.h"
#include "grid/ScreenColours.h"
#include "platform/Canvas.h"
#include "puzzle/SharedState.h"

#include <QSet>

namespace {

const QColor kSurround(0, 192, 192), kNavy(0, 0, 128), kYellow(255, 255, 0);

// The grid box of a 460/20 screen: 794 x 228 with cells of 19.
class GridDisplayTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        cellSize = 19;
        image = QImage(794, 228, QImage::Format_RGB32);
        // An odd colour that the painter is not expected to use, so untouched pixels can be told
        // from painted ones.
        image.fill(QColor(1, 2, 3));
        canvas = std::make_unique<ImageCanvas>(image);
        canvas->font.name = "System";
        canvas->font.size = 10;
        canvas->font.bold = true;
        // 10 x 8, letters A.. in reading order, a black cell at (3, 2).
        puzzle.clear();
        // The count runs on across rows, so (1, 2) holds 'A' + 10 = 'K', and it starts again at A
        // after Z. The size is not set here: the tests rely on clear leaving 10 columns and 8
        // rows.
        int i = 0;
        for (int r = 1; r <= 8; ++r)
            for (int c = 1; c <= 10; ++c, ++i) {
                puzzle.setSol(c, r, std::uint8_t('A' + i % 26));
                puzzle.setUse(c, r, 0);
            }
        // A black cell is marked twice, by its solution value and by a use of 1.
        puzzle.setSol(3, 2, kBlackCell);
        puzzle.setUse(3, 2, 1);
    }

    void paint() { paintGridImage(*canvas, image.width(), image.height()); }

    QRect interior(int c, int r) const
    {
        // Leaves out the lines shared with the neighbours: with cells of 19 the interior is 18 x
        // 18 pixels and starts one pixel in from the line.
        return {gridLeft + (c - 1) * cellSize + 1, gridTop + (r - 1) * cellSize + 1, cellSize - 1, cellSize - 1};
    }
    QSet<QRgb> coloursIn(const QRect& rect) const
    {
        QSet<QRgb> out;
        // QRect's bottom and right are the last pixels inside it, hence <= in both loops.
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                out.insert(image.pixel(x, y));
        return out;
    }
    QSet<QRgb> cell(int c, int r) const { return coloursIn(interior(c, r)); }
    static QSet<QRgb> only(const QColor& c) { return {c.rgb()}; }
    // The sets are compared exactly, so a single blended pixel at the edge of a letter would fail
    // the test. Text has to be drawn without smoothing.
    static QSet<QRgb> letterOn(const QColor& fill) { return {fill.rgb(), kNavy.rgb()}; }

    QImage image;
    std::unique_ptr<ImageCanvas> canvas;
};

TEST_F(GridDisplayTest, NoPuzzleDrawsNothing)
{
    PuzzleMode = NoPuzzle;
    paint();
    EXPECT_EQ(coloursIn(image.rect()), only(QColor(1, 2, 3)));
}

TEST_F(GridDisplayTest, TheGridIsCentredInItsSurroundWithOnePixelLines)
{
    PuzzleMode = EditingGrid;
    paint();
    // The grid measures 10 * 19 = 190 by 8 * 19 = 152, which puts its corner at (302, 38), its
    // right line at x = 492 and its bottom line at y = 190.
    EXPECT_EQ(gridLeft, (794 - 190) / 2);
    EXPECT_EQ(gridTop, (228 - 152) / 2);
    const int right = gridLeft + 10 * 19, bottom = gridTop + 8 * 19;

    // A black one-pixel border round the box, the surround inside it.
    for (QPoint p : {QPoint(0, 0), QPoint(793, 0), QPoint(0, 227), QPoint(793, 227), QPoint(400, 0), QPoint(0, 100)})
        EXPECT_EQ(image.pixelColor(p), QColor(Qt::black)) << p.x() << "," << p.y();
    // Each strip stops short of both the box border and the grid outline. This one covers x from 1
    // to 301, and the one on the right covers 493 to 792.
    EXPECT_EQ(coloursIn(QRect(1, 1, gridLeft - 1, 226)), only(kSurround));
    EXPECT_EQ(coloursIn(QRect(right + 1, 1, 792 - right, 226)), only(kSurround));
    EXPECT_EQ(coloursIn(QRect(1, 1, 792, gridTop - 1)), only(kSurround));
    EXPECT_EQ(coloursIn(QRect(1, bottom + 1, 792, 226 - bottom)), only(kSurround));

    // Outer outline and the shared line between two cells are one pixel wide.
    const int y = gridTop + 1;
    EXPECT_EQ(image.pixelColor(gridLeft, y), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(gridLeft + 1, y), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(gridLeft + 18, y), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(gridLeft + 19, y), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(gridLeft + 20, y), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(right, y), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(right + 1, y), kSurround);
    EXPECT_EQ(image.pixelColor(gridLeft + 5, bottom), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(gridLeft + 5, bottom + 1), kSurround);

    EXPECT_EQ(cell(3, 2), only(Qt::black));
}

TEST_F(GridDisplayTest, EachModeShowsItsOwnLetters)
{
    puzzle.setEntry(1, 1, 'X');       // solver's letter
    puzzle.setUse(2, 1, 201);         // taken by an answer
    puzzle.setSol(4, 1, 0);           // erased while editing
    // (3, 1) is the plain case, a solution letter with no entry, and so appears only in the
    // editing modes. (1, 1) shows a letter in all four modes, the entry while solving and the
    // solution while editing. (2, 1) is blank while editing because it is taken.
    struct Case {
        std::int16_t mode;
        QSet<QRgb> c11, c21, c31, c41;
    } cases[] = {
        {Solving, letterOn(Qt::white), only(Qt::white), only(Qt::white), only(Qt::white)},
        {Deleted, letterOn(Qt::white), only(Qt::white), only(Qt::white), only(Qt::white)},
        {EditingGrid, letterOn(Qt::white), only(Qt::white), letterOn(Qt::white), only(Qt::white)},
        {EditingAcrostic, letterOn(Qt::white), only(Qt::white), letterOn(Qt::white), only(Qt::white)},
    };
    for (const Case& c : cases) {
        PuzzleMode = c.mode;
        paint();
        EXPECT_EQ(cell(1, 1), c.c11) << c.mode;
        EXPECT_EQ(cell(2, 1), c.c21) << c.mode;
        EXPECT_EQ(cell(3, 1), c.c31) << c.mode;
        EXPECT_EQ(cell(4, 1), c.c41) << c.mode;
    }
}

TEST_F(GridDisplayTest, TheActiveClueShowsAsPlainYellowSquares)
{
    PuzzleMode = EditingAcrostic;
    const CellPos answer[] = {{1, 1}, {5, 3}, {6, 3}, {10, 8}};
    for (int k = 1; k <= 4; ++k) {
        // Letter k of clue 2 has the number 2 + 100 * k, so these four are 102, 202, 302 and 402.
        // The same number goes into the answer table and into the cell's use.
        puzzle.setAnswer(2 + 100 * k, makeCellRef(answer[k - 1].col, answer[k - 1].row));
        puzzle.setUse(answer[k - 1].col, answer[k - 1].row, std::int16_t(2 + 100 * k));
    }
    puzzle.setUse(7, 7, 101);  // another clue's cell
    activeClue = 2;
    paint();
    // These cells are taken, so their letters are hidden while editing and only the yellow fill is
    // left.
    for (const CellPos& p : answer)
        EXPECT_EQ(cell(p.col, p.row), only(kYellow)) << p.col << "," << p.row;
    EXPECT_EQ(cell(7, 7), only(Qt::white));
    EXPECT_EQ(cell(8, 7), letterOn(Qt::white));

    // With no active clue the same cell goes back to white, still without its letter.
    activeClue = 0;
    paint();
    EXPECT_EQ(cell(5, 3), only(Qt::white));
}

TEST_F(GridDisplayTest, TheCursorRunWrapsToTheNextRowAndStopsAtABlackCell)
{
    PuzzleMode = Solving;
    for (int c = 1; c <= 10; ++c)
        puzzle.setEntry(c, 1, 'S');
    // The run goes forward only: (9, 1), (10, 1), (1, 2) and (2, 2), ending before the black cell
    // at (3, 2). Row 2 has no entries, so empty cells are part of a run too.
    cursorCol = 9;
    cursorRow = 1;
    paint();
    EXPECT_EQ(cell(8, 1), letterOn(Qt::white));
    EXPECT_EQ(cell(9, 1), letterOn(kYellow));
    EXPECT_EQ(cell(10, 1), letterOn(kYellow));
    EXPECT_EQ(cell(1, 2), only(kYellow));
    EXPECT_EQ(cell(2, 2), only(kYellow));
    EXPECT_EQ(cell(3, 2), only(Qt::black));
    EXPECT_EQ(cell(4, 2), only(Qt::white));

    // No full paint follows, so ClearCursor itself must restore the cells of the run, besides
    // setting the cursor to 0.
    ClearCursor(*canvas);
    EXPECT_EQ(cursorCol, 0);
    EXPECT_EQ(cursorRow, 0);
    EXPECT_EQ(cell(9, 1), letterOn(Qt::white));
    EXPECT_EQ(cell(2, 2), only(Qt::white));
}

TEST_F(GridDisplayTest, RunsStopAtTakenCellsWhileEditingAndAreOneCellInAcrosticMode)
{
    puzzle.setUse(7, 1, 105);
    PuzzleMode = EditingGrid;
    paint();
    HighlightRun(*canvas, 5, 1, kYellow);
    EXPECT_EQ(cell(5, 1), letterOn(kYellow));
    EXPECT_EQ(cell(6, 1), letterOn(kYellow));
    EXPECT_EQ(cell(7, 1), only(Qt::white)) << "a taken cell ends the run";

    PuzzleMode = EditingAcrostic;
    // Painting again wipes the yellow left on (6, 1) by the first half, which would otherwise hide
    // the shorter run.
    paint();
    HighlightRun(*canvas, 5, 1, kYellow);
    EXPECT_EQ(cell(5, 1), letterOn(kYellow));
    EXPECT_EQ(cell(6, 1), letterOn(Qt::white));
}

} // namespace
