/*
 * Prints a puzzle through a printer that records its calls, then compares the recorded text,
 * positions, fonts and page breaks with a layout worked out by hand. Each test changes the puzzle,
 * the settings or the job if it needs to, calls PrintPuzzlePage, and looks the calls up by
 * document and page, both counted from 1. The expected coordinates come from the constants below,
 * which hold only for the font height that SetUp asserts. Text widths are measured at run time
 * instead, so limits that depend on them are computed inside the tests.
 */
#include "PrintTestSupport.h"
#include "print/PuzzlePage.h"

namespace {

const QString kArial = QStringLiteral("Arial");

// Landscape 3150 x 2400: pageUnit 3150 div 36 = 87; Liberation Sans 9 point is
// 42 high, so rowHeight 84 and maxRows 2400 div 84 - 1 - PageLength = 27 - PageLength.
// The 11-row grid ends at 84 + 11 * 87; the clues start at 84 + 12 * 87 + 1 = 1129.
constexpr int u = 87, rowH = 84, firstClueY = 1129;

class PuzzlePageTest : public PrintTest {
protected:
    // The base set-up has to run before the font is measured. A failed ASSERT in SetUp keeps the
    // test body from running, so a different font gives this one message instead of a string of
    // wrong coordinates.
    void SetUp() override
    {
        PrintTest::SetUp();
        ASSERT_EQ(height(kArial, 9), 42) << "the layout below assumes Liberation Sans";
    }
    // Recognises a clue line by its left margin and by ".  " after the first character, and
    // returns the clue letters in drawing order. Only document 1 is searched.
    QStringList cluesOnPage(int page) const
    {
        QStringList out;
        for (const PrintCall& c : prn.texts(1, page))
            if (c.x == u && c.text.mid(1, 3) == ".  ")
                out << c.text.left(1);
        return out;
    }
};

TEST_F(PuzzlePageTest, HeadingGridAndClueRows)
{
    settings->writeString("PalimpxWin", "Name", "Ann Setter");
    PrintPuzzlePage(prn, job);
    // The title is drawn bold, but the byline's place is reckoned from the title's width in
    // regular weight plus one unit of gap. The page label begins at 18 * 87 = 1566, the same x at
    // which the answer blanks start.
    EXPECT_TRUE(textAt(prn.findText(1, 1, "QUOTE31"), u, 0, kArial, 10, true));
    EXPECT_TRUE(textAt(prn.findText(1, 1, "/ by Ann Setter"), 2 * u + width(kArial, 10, false, "QUOTE31"), 0, kArial, 10));
    EXPECT_TRUE(textAt(prn.findText(1, 1, "Page 1"), 18 * u, 0, kArial, 10));

    const PrintCall& frame = *std::find_if(prn.calls.begin(), prn.calls.end(),
                                           [](const PrintCall& c) { return c.kind == PrintCall::Rectangle; });
    // Both corners are given as points, so the frame is compared exactly as drawn: 3 outside the
    // grid at the top left and 4 at the bottom right. For 31 columns and 11 rows that is (84, 81)
    // to (2788, 1045).
    EXPECT_EQ(QRect(QPoint(frame.x, frame.y), QPoint(frame.x2, frame.y2)),
              QRect(QPoint(u - 3, rowH - 3), QPoint(u + 31 * u + 4, rowH + 11 * u + 4)));
    EXPECT_EQ(frame.pen.width, 4);
    // Cell (4, 1) is letter cell 3, taken by clue C; (1, 11) is 247, clue d.
    EXPECT_TRUE(textAt(prn.findText(1, 1, "3 C"), u + 3 * u + 4, rowH + 2, kArial, 6));
    // Cell numbers count letter cells only; counting all cells would make this one 10 * 31 + 1 =
    // 311. The letter cells go round the 31 clues in turn: 247 = 7 * 31 + 30, and clue 30 is d.
    EXPECT_TRUE(textAt(prn.findText(1, 1, "247 d"), u + 4, rowH + 10 * u + 2, kArial, 6));

    EXPECT_TRUE(textAt(prn.findText(1, 1, "A.  Definition of clue A, a few words long"), u, firstClueY, kArial, 9));
    const auto texts = prn.texts(1, 1);
    // The answer is checked by drawing order: after the clue text come a blank and its cell
    // number, then the next blank and number. Numbers are padded to three characters and a step is
    // four digits wide, which leaves a gap between them. Clue A owns cells 1 and 32, one round of
    // 31 clues apart.
    auto a = std::find_if(texts.begin(), texts.end(), [](const PrintCall& c) { return c.text.startsWith("A.  "); });
    const int step = width(kArial, 9, false, "0000");
    EXPECT_TRUE(textAt(&*(a + 1), 18 * u, firstClueY - 1, kArial, 9));
    EXPECT_EQ((a + 1)->text, "___");
    EXPECT_TRUE(textAt(&*(a + 2), 18 * u, firstClueY + 42, kArial, 9));
    EXPECT_EQ((a + 2)->text, "  1");
    EXPECT_EQ((a + 3)->x, 18 * u + step);
    EXPECT_EQ((a + 4)->text, " 32");
    EXPECT_TRUE(textAt(prn.findText(1, 1, "B.  Definition of clue B, a few words long"), u, firstClueY + rowH, kArial, 9));
}

TEST_F(PuzzlePageTest, AnAnswerLongerThanTheHalfPageGoesOnInAnotherRow)
{
    // An answer index is the clue number plus 100 times the letter number, so 101 to 3101 give
    // clue A an answer of 31 letters.
    for (int k = 1; k <= 31; ++k)
        puzzle.setAnswer(1 + 100 * k, makeCellRef(k, 1));
    PrintPuzzlePage(prn, job);
    const int step = width(kArial, 9, false, "0000");
    const int perRow = (3150 - 18 * u) / step;
    // Proves that the answer really overflows its row. Together with the later check for 31 blanks
    // it also keeps the indexes perRow - 1 and perRow within the vector.
    ASSERT_LT(perRow, 31);
    std::vector<PrintCall> blanks;
    for (const PrintCall& c : prn.texts(1, 1)) {
        EXPECT_LE(c.x + width(kArial, c.font.size, c.font.bold, c.text), 3150) << c.text.toStdString();
        if (c.text == "___")
            blanks.push_back(c);
    }
    ASSERT_GE(blanks.size(), 31u);
    EXPECT_EQ(blanks[perRow - 1].y, firstClueY - 1);
    // The first blank that no longer fits starts again at the left of the answer column, one row
    // down. Clue B then moves from the second row to the third.
    EXPECT_TRUE(textAt(&blanks[perRow], 18 * u, firstClueY + rowH - 1, kArial, 9));
    EXPECT_TRUE(textAt(prn.findText(1, 1, "B.  Definition of clue B, a few words long"), u, firstClueY + 2 * rowH,
                       kArial, 9));
}

TEST_F(PuzzlePageTest, ALongTitleOrBylineStopsShortOfThePageLabel)
{
    settings->writeString("PalimpxWin", "Name", QString(80, 'n'));
    PrintPuzzlePage(prn, job);
    const PrintCall* byline = nullptr;
    // Kept in a named vector because byline points into it after the loop.
    const std::vector<PrintCall> page1 = prn.texts(1, 1);
    for (const PrintCall& c : page1)
        if (c.text.startsWith("/ by "))
            byline = &c;
    ASSERT_TRUE(byline);
    EXPECT_TRUE(byline->text.endsWith(QChar(0x2026)));
    // The shortened text must end by 17 * 87 = 1479, one unit before the page label at 1566.
    EXPECT_LE(byline->x + width(kArial, 10, false, byline->text), 18 * u - u);

    // Clearing the calls does not restart the document count, so the second printing is looked up
    // as document 2.
    prn.calls.clear();
    job.printTitle = QString(80, 'T');
    PrintPuzzlePage(prn, job);
    const PrintCall title = prn.texts(2, 1)[0];
    EXPECT_TRUE(title.text.endsWith(QChar(0x2026)));
    EXPECT_LE(u + width(kArial, 10, true, title.text), 18 * u - u);
    EXPECT_TRUE(prn.findText(2, 1, "Page 1"));
}

TEST_F(PuzzlePageTest, WithoutANameThePuzzleIsSimplyAPalimphrasePuzzle)
{
    PrintPuzzlePage(prn, job);
    EXPECT_TRUE(prn.findText(1, 1, "/ an Palimphrase puzzle"));
}

TEST_F(PuzzlePageTest, LaterPagesHoldTheHeadingAndTheRestOfTheClues)
{
    PrintPuzzlePage(prn, job);
    // 1129 + 84 * 14 > 27 * 84: the break comes after clue 14; page 2 holds the rest.
    ASSERT_EQ(prn.events, QStringList({"orientation landscape", "begin", "newPage", "end"}));
    EXPECT_EQ(cluesOnPage(1).size(), 14);
    // Splitting on an empty separator also yields empty strings at both ends, hence
    // SkipEmptyParts. The 17 letters and the 14 clues of page 1 make up all 31.
    EXPECT_EQ(cluesOnPage(2), QString("OPQRSTUVWXYZabcde").split("", Qt::SkipEmptyParts));
    EXPECT_TRUE(textAt(prn.findText(1, 2, "Page 2"), 18 * u, 0, kArial, 10));
    // With no grid above them, the clues begin one row down, directly under the heading.
    EXPECT_TRUE(textAt(prn.findText(1, 2, "O.  Definition of clue O, a few words long"), u, rowH, kArial, 9));
    // No grid on later pages.
    for (const PrintCall& c : prn.page(1, 2))
        EXPECT_NE(c.kind, PrintCall::Rectangle);
}

TEST_F(PuzzlePageTest, PageLengthMovesEveryBreakUp)
{
    settings->writeInteger("PalimpxWin", "PageLength", 9);
    PrintPuzzlePage(prn, job);
    // maxRows 18: 5 clues under the grid, then 18 a page.
    EXPECT_EQ(cluesOnPage(1).size(), 5);
    // The limit is 18 * 84 = 1512. On page 1, 1129 + 4 * 84 = 1465 is still within it and 1549 is
    // not, so the break follows clue 5. A later page starts at 84 and passes the limit after 18
    // clues; 5 + 18 + 8 = 31.
    EXPECT_EQ(cluesOnPage(2).size(), 18);
    EXPECT_EQ(cluesOnPage(3).size(), 8);
    EXPECT_TRUE(prn.findText(1, 3, "Page 3"));
}

TEST_F(PuzzlePageTest, NoClueWithoutABreakAndNoLettersWithoutAnAnswer)
{
    puzzle = quotationPuzzle(14);
    // Cell reference 0 means that the letter has no cell. With clue C's letters cleared, clue D's
    // text must follow C's with no blanks or numbers between.
    for (int k = 1; k <= 9; ++k)
        puzzle.setAnswer(3 + 100 * k, 0);
    PrintPuzzlePage(prn, job);
    // Fourteen clues fill page 1 exactly; no page holds the heading alone.
    EXPECT_EQ(prn.events, QStringList({"orientation landscape", "begin", "end"}));
    const auto texts = textsOf(1, 1);
    const int c = int(texts.indexOf("C.  Definition of clue C, a few words long"));
    EXPECT_EQ(texts[c + 1], "D.  Definition of clue D, a few words long");
}

TEST_F(PuzzlePageTest, FollowsGridPagesInTheirOpenDocumentAndStillReadsPage1)
{
    prn.setOrientation(Printer::Orientation::Landscape);
    prn.beginDoc(QString());
    // Stands in for grid pages printed earlier, leaving the document open on its second page.
    // PrintPuzzlePage must carry on there without beginning another document, and its labels count
    // its own pages: document page 2 reads "Page 1".
    prn.newPage();
    PrintPuzzlePage(prn, job);
    EXPECT_EQ(prn.docs.size(), 1u);
    EXPECT_TRUE(prn.findText(1, 2, "Page 1"));
    EXPECT_TRUE(prn.findText(1, 3, "Page 2"));
}

TEST_F(PuzzlePageTest, UntakenCellsShowTheirNumberAlone)
{
    // Only the cell's use is cleared, while clue A's answer still points at the cell. The label
    // must therefore follow the use, and "1 A" becomes "1".
    puzzle.setUse(1, 1, 0);
    PrintPuzzlePage(prn, job);
    EXPECT_TRUE(textAt(prn.findText(1, 1, "1"), u + 4, rowH + 2, kArial, 6));
}

} // namespace
