/*
 * Prints grid pages to a recording printer and compares the recorded calls with a layout worked
 * out from the page size. A test changes the puzzle, the settings or the mode, prints, and then
 * looks up texts and rectangles in prn by document, page and position. Expected positions come
 * from cellX and cellY, which hold for the full 31 x 11 grid, while label sizes are checked
 * against font metrics. Calls pile up in prn, so a test that prints more than once either clears
 * the record or asks for the later document or page.
 */
#include "PrintTestSupport.h"
#include "print/GridPage.h"

namespace {

const QString kArial = QStringLiteral("Arial");

// Landscape 3150 x 2400: pageCell 3150 div 34 + 3 = 95, pageMargin
// (3150 - 31 * 95) div 2 = 102; the 31 x 11 grid starts at x 102 and
// y (2400 - 11 * 95) div 2 + 2 * 95 = 867.
constexpr int kCell = 95, kMargin = 102, kGridLeft = 102, kGridTop = 867;

// Columns and rows count from 1: cellX(31) is 102 + 30 * 95 = 2952 and cellY(11) is 867 + 10 * 95
// = 1817.
int cellX(int c) { return kGridLeft + (c - 1) * kCell; }
int cellY(int r) { return kGridTop + (r - 1) * kCell; }

class GridPageTest : public PrintTest {
protected:
    void printAlone(GridStyle style)
    {
        // With the flag off, PrintGridPage ends the document after this page instead of opening
        // another.
        job.moreToPrint = false;
        PrintGridPage(prn, job, style);
    }
    // The labels of the page: every text after the heading's five lines.
    std::vector<PrintCall> labels() const
    {
        const std::vector<PrintCall> texts = prn.texts(1, 1);
        // The min keeps the range valid when a page has fewer than five texts; the result is then
        // empty.
        return {texts.begin() + std::min<std::size_t>(5, texts.size()), texts.end()};
    }
    // The size the labels were printed in, checked to be the largest up to
    // `largest` at which each label ends inside its cell.
    int fittedSize(int largest = 12)
    {
        const std::vector<PrintCall> ls = labels();
        if (ls.empty())
            return 0;
        // The first text after the heading is taken to be a label, and its size is assumed for all
        // the others.
        const int size = ls.front().font.size;
        // Labels start 5 pixels right of and 4 below the cell's corner and keep 2 free at the
        // right, so in a cell of 95 a label may be 88 wide and 91 high.
        auto allFit = [&](int s) {
            return std::all_of(ls.begin(), ls.end(), [&](const PrintCall& l) {
                return 5 + width(kArial, s, false, l.text) + 2 <= kCell && 4 + height(kArial, s) <= kCell;
            });
        };
        EXPECT_TRUE(allFit(size)) << size;
        // At the cap a bigger size proves nothing. Below it, one size more must push at least one
        // label out of its cell.
        if (size < largest) {
            EXPECT_FALSE(allFit(size + 1)) << size << " is not the largest size that fits";
        }
        return size;
    }
    const PrintCall* cellRect(int c, int r) const
    {
        // The frame cannot be mistaken for cell (1, 1), because it starts 3 pixels further left
        // and higher. The pointer leads into prn.calls and is good only until the record changes.
        for (const PrintCall& call : prn.calls)
            if (call.kind == PrintCall::Rectangle && call.x == cellX(c) && call.y == cellY(r))
                return &call;
        return nullptr;
    }
};

TEST_F(GridPageTest, HeadingFrameAndCellsOfANumberedGrid)
{
    settings->writeString("PalimpxWin", "Name", "Ann Setter");
    settings->writeString("PalimpxWin", "Add1", "1 Grid Lane");
    settings->writeString("PalimpxWin", "Add2", "Crossley");
    printAlone(GridStyle::NumberedGrid);

    ASSERT_EQ(prn.events, QStringList({"orientation landscape", "begin", "end"}));
    ASSERT_EQ(prn.docs.size(), 1u);
    EXPECT_EQ(prn.docs[0].title, QString());
    EXPECT_TRUE(textAt(prn.findText(1, 1, "QUOTE31"), kMargin, kMargin, kArial, 12, true));
    // The label's left edge comes from the width of "Page 9", not from the text really printed.
    EXPECT_TRUE(textAt(prn.findText(1, 1, "Page 1"), 3150 - kMargin - width(kArial, 12, true, "Page 9"), kMargin,
                       kArial, 12, true));
    const int h = height(kArial, 12);
    // The line at kMargin + h stays blank, so the address starts two line heights below the title.
    EXPECT_TRUE(textAt(prn.findText(1, 1, "Ann Setter"), kMargin, kMargin + 2 * h, kArial, 12));
    EXPECT_TRUE(textAt(prn.findText(1, 1, "1 Grid Lane"), kMargin, kMargin + 3 * h, kArial, 12));
    EXPECT_TRUE(textAt(prn.findText(1, 1, "Crossley"), kMargin, kMargin + 4 * h, kArial, 12));

    // The frame: 4 pixels wide, white inside, around the whole grid; a 31-column
    // grid starts exactly on the heading margin.
    const PrintCall& frame = *std::find_if(prn.calls.begin(), prn.calls.end(),
                                           [](const PrintCall& c) { return c.kind == PrintCall::Rectangle; });
    // This is the page's first rectangle; drawn later, its white filling would cover the cells. It
    // spans (99, 864) to (3051, 1916).
    EXPECT_EQ(QRect(QPoint(frame.x, frame.y), QPoint(frame.x2, frame.y2)),
              QRect(QPoint(kGridLeft - 3, kGridTop - 3), QPoint(kGridLeft + 31 * kCell + 4, kGridTop + 11 * kCell + 4)));
    EXPECT_EQ(frame.pen.width, 4);
    EXPECT_EQ(frame.brush, QColor(Qt::white));

    // Cells share their borders: each is one pixel wider than the step.
    const PrintCall* first = cellRect(1, 1);
    ASSERT_TRUE(first);
    // Cell 1 reaches 102 + 95 + 1 = 198 while cell 2 starts at 197.
    EXPECT_EQ(first->x2, cellX(1) + kCell + 1);
    EXPECT_EQ(first->y2, cellY(1) + kCell + 1);
    EXPECT_EQ(first->pen.width, 1);
    EXPECT_EQ(first->brush, QColor(Qt::white));
    ASSERT_TRUE(cellRect(3, 1));
    EXPECT_EQ(cellRect(3, 1)->brush, QColor(Qt::black));

    struct Row { QString label; int c, r; };
    const int size = fittedSize();
    // Numbers pass over black cells, so 3 stands in column 4. The clue letters run through A to Z
    // and a to e in turn: 247 - 7 * 31 = 30, and the 30th is d.
    for (const Row& row : {Row{"1 A", 1, 1}, Row{"2 B", 2, 1}, Row{"3 C", 4, 1}, Row{"23 W", 1, 2},
                           Row{"31 e", 10, 2}, Row{"247 d", 1, 11}})
        EXPECT_TRUE(textAt(prn.findText(1, 1, row.label), cellX(row.c) + 5, cellY(row.r) + 4, kArial, size))
            << row.label.toStdString();
    // Black cells get nothing: 272 labels for 272 letter cells, after the heading's five lines.
    EXPECT_EQ(prn.texts(1, 1).size(), 5u + 272u);
    // The canvas must come back with its usual brush and font, or the black of a cell and the
    // shrunken label size would carry over into later drawing.
    EXPECT_EQ(prn.canvas().brushColor, QColor(Qt::white));
    EXPECT_EQ(prn.canvas().font.size, 12);
    EXPECT_FALSE(prn.canvas().font.bold);
}

TEST_F(GridPageTest, MissingAddressPrintsEmptyLinesAndChangesNothingElse)
{
    printAlone(GridStyle::NumberedGrid);
    const QStringList texts = textsOf(1, 1);
    // Empty address lines are still sent as texts, which keeps the heading at the five entries
    // that labels() leaves out.
    EXPECT_EQ(texts.mid(0, 5), QStringList({"QUOTE31", "Page 1", "", "", ""}));
    EXPECT_TRUE(textAt(prn.findText(1, 1, "1 A"), cellX(1) + 5, cellY(1) + 4, kArial, fittedSize()));
}

TEST_F(GridPageTest, UntakenCellsShowTheirNumberAlone)
{
    // With no clue using the cell, the label is "2" with no letter after it.
    puzzle.setUse(2, 1, 0);
    printAlone(GridStyle::NumberedGrid);
    EXPECT_TRUE(textAt(prn.findText(1, 1, "2"), cellX(2) + 5, cellY(1) + 4, kArial, fittedSize()));
}

TEST_F(GridPageTest, SolutionGridShowsTheSolversLettersWhileSolving)
{
    PuzzleMode = Solving;
    puzzle.setEntry(1, 1, 'X');
    puzzle.setEntry(2, 1, 'W');
    printAlone(GridStyle::SolutionGrid);
    const int h = height(kArial, 12);
    // Solution letters are centred in the cell at the full 12 points, with integer division of the
    // space left over.
    EXPECT_TRUE(textAt(prn.findText(1, 1, "X"), cellX(1) + (kCell - width(kArial, 12, false, "X")) / 2,
                       cellY(1) + (kCell - h) / 2, kArial, 12));
    EXPECT_TRUE(textAt(prn.findText(1, 1, "W"), cellX(2) + (kCell - width(kArial, 12, false, "W")) / 2,
                       cellY(1) + (kCell - h) / 2, kArial, 12));
    // Every other cell was left empty by the solver and stays blank.
    EXPECT_EQ(prn.texts(1, 1).size(), 5u + 2u);
}

TEST_F(GridPageTest, SolutionGridShowsEverySolutionLetterWhileConstructing)
{
    // A cell that no clue uses still has its solution letter, so the count below stays at 272.
    puzzle.setUse(1, 1, 0);
    printAlone(GridStyle::SolutionGrid);
    EXPECT_EQ(prn.texts(1, 1).size(), 5u + 272u);
    EXPECT_TRUE(textAt(prn.findText(1, 1, "Q"), cellX(1) + (kCell - width(kArial, 12, false, "Q")) / 2,
                       cellY(2) + (kCell - height(kArial, 12)) / 2, kArial, 12));
}

TEST_F(GridPageTest, ManuscriptGridWhileConstructingNudgesWideAndNarrowLetters)
{
    printAlone(GridStyle::ManuscriptGrid);
    const int w = width(kArial, 12, false, "M"), h = height(kArial, 12);
    // (column, row, letter, nudge): T at (1, 1), I at (25, 1), W at (10, 2), M at (5, 3).
    struct Row { int c, r; QString letter; int nudge; };
    for (const Row& row : {Row{1, 1, "T", 0}, Row{25, 1, "I", 4}, Row{10, 2, "W", -3}, Row{5, 3, "M", -2}}) {
        const auto page = prn.texts(1, 1);
        // The same letter occurs in many cells, so the search also needs the row's exact y and an
        // x inside the cell; the exact x is checked afterwards.
        const auto it = std::find_if(page.begin(), page.end(), [&](const PrintCall& c) {
            return c.text == row.letter && c.y == cellY(row.r) + kCell - h - 2 && c.x > cellX(row.c)
                   && c.x < cellX(row.c) + kCell;
        });
        ASSERT_NE(it, page.end()) << row.letter.toStdString();
        EXPECT_TRUE(textAt(&*it, cellX(row.c) + kCell - w - 12 + row.nudge, cellY(row.r) + kCell - h - 2, kArial, 12));
    }
    EXPECT_TRUE(textAt(prn.findText(1, 1, "1 A"), cellX(1) + 5, cellY(1) + 4, kArial, 7));
    // A letter blanked while editing the grid leaves the label alone.
    prn.calls.clear();
    puzzle.setSol(2, 1, 0);
    printAlone(GridStyle::ManuscriptGrid);
    // Only the calls were cleared, so this print is document 2. It holds 5 heading lines, 272
    // labels and 271 letters, 548 texts in all.
    EXPECT_EQ(prn.texts(2, 1).size(), 5u + 2u * 272u - 1u);
}

TEST_F(GridPageTest, ManuscriptGridWhileSolvingIsANumberedGrid)
{
    PuzzleMode = Solving;
    printAlone(GridStyle::ManuscriptGrid);
    EXPECT_TRUE(textAt(prn.findText(1, 1, "1 A"), cellX(1) + 5, cellY(1) + 4, kArial, fittedSize()));
    EXPECT_EQ(prn.texts(1, 1).size(), 5u + 272u);
}

// At 300 dpi a 12-point "247 d" is wider than a cell of 95 pixels: the
// labels of every labelled style shrink until the widest fits, and no label
// reaches past its cell into the next one.
TEST_F(GridPageTest, EveryLabelEndsInsideItsCell)
{
    struct Row { const char* what; GridStyle style; PuzzleModes mode; int largest; };
    for (const Row& row : {Row{"numbered", GridStyle::NumberedGrid, EditingAcrostic, 12},
                           Row{"manuscript grid, solving", GridStyle::ManuscriptGrid, Solving, 12},
                           Row{"manuscript grid, constructing", GridStyle::ManuscriptGrid, EditingGrid, 7}}) {
        SCOPED_TRACE(row.what);
        prn.calls.clear();
        // Clearing the documents too makes each print document 1 again, the one that labels()
        // reads.
        prn.docs.clear();
        PuzzleMode = row.mode;
        printAlone(row.style);
        const int size = fittedSize(row.largest);
        // From a cap of 12 the labels must really have shrunk; from a cap of 7 they may stay at 7.
        EXPECT_LT(size, row.largest == 12 ? 12 : 8);
        int inside = 0;
        for (const PrintCall& l : labels()) {
            if (l.font.size != size)
                continue;  // the constructing grid's letters
            // Integer division undoes cellX and cellY: a label at x 202 gives (202 - 102) / 95 + 1
            // = column 2.
            const int c = (l.x - kGridLeft) / kCell + 1, r = (l.y - kGridTop) / kCell + 1;
            EXPECT_LE(l.x + width(kArial, size, false, l.text), cellX(c) + kCell) << l.text.toStdString();
            EXPECT_LE(l.y + height(kArial, size), cellY(r) + kCell) << l.text.toStdString();
            ++inside;
        }
        // Without this count, the loop would pass on a page that has no labels.
        EXPECT_EQ(inside, 272);
    }
}

TEST_F(GridPageTest, ALongTitleStopsShortOfThePageLabel)
{
    job.printTitle = QString(120, 'W');
    printAlone(GridStyle::NumberedGrid);
    const PrintCall title = prn.texts(1, 1)[0];
    const int pageLabelX = 3150 - kMargin - width(kArial, 12, true, "Page 9");
    // 0x2026 is the ellipsis that ends a shortened title.
    EXPECT_TRUE(title.text.endsWith(QChar(0x2026)));
    EXPECT_LT(kMargin + width(kArial, 12, true, title.text), pageLabelX);
}

TEST_F(GridPageTest, MoreToPrintLeavesANewPageOfTheOpenDocument)
{
    // Here moreToPrint still has the fixture's value, so the first call leaves an empty page open
    // and the second prints on it without a new "begin".
    PrintGridPage(prn, job, GridStyle::NumberedGrid);
    EXPECT_EQ(prn.events, QStringList({"orientation landscape", "begin", "newPage"}));
    job.moreToPrint = false;
    PrintGridPage(prn, job, GridStyle::NumberedGrid);
    EXPECT_EQ(prn.events, QStringList({"orientation landscape", "begin", "newPage", "end"}));
    EXPECT_TRUE(prn.findText(1, 2, "Page 2"));
    // The two pages differ only in their page numbers.
    QStringList one = textsOf(1, 1), two = textsOf(1, 2);
    one.removeAll("Page 1");
    two.removeAll("Page 2");
    EXPECT_EQ(one, two);
}

TEST_F(GridPageTest, PageLabelCountsTheManuscriptPagesFirst)
{
    job.manuscriptPageCount = 3;
    printAlone(GridStyle::NumberedGrid);
    EXPECT_TRUE(prn.findText(1, 1, "Page 4"));
}

TEST_F(GridPageTest, SmallGridIsCentred)
{
    // The cell size depends on the page and stays 95, so fittedSize still applies, but cellX and
    // cellY do not.
    puzzle.columnCount = 10;
    puzzle.rowCount = 8;
    printAlone(GridStyle::NumberedGrid);
    // (3150 - 950) div 2 = 1100; (2400 - 760) div 2 + 190 = 1010.
    EXPECT_TRUE(textAt(prn.findText(1, 1, "1 A"), 1100 + 5, 1010 + 4, kArial, fittedSize()));
}

} // namespace
