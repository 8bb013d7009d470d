/*
 * Prints the manuscript, a portrait list of clues with their letters and cell numbers, to a
 * recording printer and checks texts, positions and page breaks. Expected places are multiples of
 * the line height and character widths, so they hold only for the font metrics that SetUp asserts.
 * PrintManuscript finishes its own document and leaves the number of pages in
 * job.manuscriptPageCount. A second print is therefore document 2, unless the test clears prn.docs
 * first.
 */
#include "PrintTestSupport.h"
#include "print/Manuscript.h"

namespace {

const QString kCourier = QStringLiteral("Courier New");

// A 2400 x 3150 portrait page at 300 dpi with Liberation Mono for Courier New:
// lineHeight = 57 + 5 = 62, leftMargin = 300 - 3 * 30 = 210, page label at
// 63 * 30 = 1890, maxLines = 3150 div 62 - 4 - PageLength = 46 - PageLength.
class ManuscriptTest : public PrintTest {
protected:
    void SetUp() override
    {
        PrintTest::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so another font gives this
        // one message instead of many wrong positions.
        ASSERT_EQ(height(kCourier, 12), 57) << "the layout below assumes Liberation Mono";
        ASSERT_EQ(width(kCourier, 12, false, "M"), 30);
    }
    static constexpr int lh = 62, left = 210, labelX = 1890;
    int indent() { return left + width(kCourier, 10, false, "MMMMM"); }
    // Letters and numbers are printed as three characters, such as " T " and " 32", so a step of
    // four leaves one character between them.
    int step() { return width(kCourier, 10, false, "0000"); }

    // The clue letters that open each page's clue lines.
    QStringList cluesOnPage(int page) const
    {
        QStringList out;
        // A clue line is known by its place at the left margin and the ". " after its first
        // character. Only document 1 is searched.
        for (const PrintCall& c : prn.texts(1, page))
            if (c.x == left && c.text.size() > 2 && c.text.mid(1, 2) == ". ")
                out << c.text.left(1);
        return out;
    }
};

TEST_F(ManuscriptTest, FirstPageHeadingAndClueRows)
{
    PrintManuscript(prn, job);
    EXPECT_TRUE(textAt(prn.findText(1, 1, "QUOTE31"), left, 2 * lh, kCourier, 12, true));
    EXPECT_TRUE(textAt(prn.findText(1, 1, "Page 1"), labelX, 2 * lh, kCourier, 12, true));
    EXPECT_TRUE(textAt(prn.findText(1, 1, "Your Name"), left, 4 * lh, kCourier, 12));
    EXPECT_TRUE(textAt(prn.findText(1, 1, "Address 1"), left, 5 * lh, kCourier, 12));
    EXPECT_TRUE(textAt(prn.findText(1, 1, "Address 2"), left, 6 * lh, kCourier, 12));
    EXPECT_TRUE(textAt(prn.findText(1, 1, "A. Definition of clue A, a few words long"), left, 10 * lh, kCourier, 12));
    // Clue A is T, H, R, ... from cells 1, 32, 63, ...
    const auto texts = prn.texts(1, 1);
    const auto a = std::find_if(texts.begin(), texts.end(), [](const PrintCall& c) { return c.text == " T "; });
    ASSERT_NE(a, texts.end());
    EXPECT_TRUE(textAt(&*a, indent(), 11 * lh + 1, kCourier, 10, false, true));
    // Each letter is followed at once by its number in the record, so a + 1 is the number under T
    // and a + 2 the next letter.
    EXPECT_TRUE(textAt(&*(a + 1), indent(), 12 * lh, kCourier, 10));
    EXPECT_EQ((a + 1)->text, "  1");
    EXPECT_EQ((a + 2)->text, " H ");
    EXPECT_EQ((a + 2)->x, indent() + step());
    EXPECT_EQ((a + 3)->text, " 32");
    EXPECT_TRUE(textAt(prn.findText(1, 1, "B. Definition of clue B, a few words long"), left, 14 * lh, kCourier, 12));
}

TEST_F(ManuscriptTest, LaterPagesCarryTheTitleLineAndBreakOnlyBeforeAnotherClue)
{
    settings->writeString("PalimpxWin", "Name", "Ann Setter");
    PrintManuscript(prn, job);
    // Page 1 breaks after clue 10 (10 + 4 * 10 > 46), later pages after 11 more.
    EXPECT_EQ(job.manuscriptPageCount, 3);
    ASSERT_EQ(prn.events, QStringList({"orientation portrait", "begin", "newPage", "newPage", "end"}));
    EXPECT_EQ(cluesOnPage(1), QString("ABCDEFGHIJ").split("", Qt::SkipEmptyParts));
    EXPECT_EQ(cluesOnPage(2), QString("KLMNOPQRSTU").split("", Qt::SkipEmptyParts));
    EXPECT_EQ(cluesOnPage(3), QString("VWXYZabcde").split("", Qt::SkipEmptyParts));
    EXPECT_TRUE(textAt(prn.findText(1, 2, "QUOTE31"), left, 2 * lh, kCourier, 12, true));
    EXPECT_TRUE(textAt(prn.findText(1, 2, "Page 2"), labelX, 2 * lh, kCourier, 12, true));
    EXPECT_TRUE(textAt(prn.findText(1, 2, "  /Ann Setter"), left + width(kCourier, 12, false, "QUOTE31"), 2 * lh,
                       kCourier, 12));
    EXPECT_TRUE(textAt(prn.findText(1, 2, "K. Definition of clue K, a few words long"), left, 5 * lh, kCourier, 12));
    EXPECT_FALSE(prn.findText(1, 2, "Address 1"));
}

TEST_F(ManuscriptTest, PageLengthShortensEveryPageAndCountsAsTheDialogHoldsIt)
{
    // Outside 0 to 9 it counts as the Preferences dialog would show it.
    struct Row { int stored; int pages; int onPage1; };
    // 15 and 32767 count as 9, and -3 counts as 0. With 9, page 1 breaks at 10 + 4 * 7 = 38, just
    // over the limit of 37.
    for (const Row& row : {Row{9, 4, 7}, Row{15, 4, 7}, Row{-3, 3, 10}, Row{32767, 4, 7}}) {
        SCOPED_TRACE(row.stored);
        // cluesOnPage reads document 1, so the previous row's document has to go.
        prn.docs.clear();
        prn.calls.clear();
        settings->writeInteger("PalimpxWin", "PageLength", row.stored);
        PrintManuscript(prn, job);
        EXPECT_EQ(job.manuscriptPageCount, row.pages);
        EXPECT_EQ(cluesOnPage(1).size(), row.onPage1);
    }
    // maxLines 37: 7 clues on page 1, then 9 a page.
    EXPECT_EQ(cluesOnPage(2).size(), 9);
    EXPECT_EQ(cluesOnPage(3).size(), 9);
    // 31 - 7 - 9 - 9 = 6 clues are left for the last page.
    EXPECT_EQ(cluesOnPage(4), QString("Zabcde").split("", Qt::SkipEmptyParts));
}

TEST_F(ManuscriptTest, ALongTitleOrNameStopsShortOfThePageLabel)
{
    // One character stays free before the page label: 1890 - 30 = 1860.
    const int room = labelX - width(kCourier, 12, false, "M");
    // A long name after a short title, then a title that alone reaches the label.
    settings->writeString("PalimpxWin", "Name", QString(70, 'n'));
    PrintManuscript(prn, job);
    const PrintCall* name = nullptr;
    // Kept in a variable because name points into it after the loop.
    const std::vector<PrintCall> page2 = prn.texts(1, 2);
    for (const PrintCall& c : page2)
        if (c.text.startsWith("  /"))
            name = &c;
    ASSERT_TRUE(name);
    EXPECT_TRUE(name->text.endsWith(QChar(0x2026)));
    EXPECT_LE(name->x + width(kCourier, 12, false, name->text), room);

    prn.calls.clear();
    // 70 characters of 30 pixels from x 210 would end at 2310, far past the label.
    job.printTitle = QString(70, 'T');
    PrintManuscript(prn, job);
    for (const int page : {1, 2}) {
        const PrintCall title = prn.texts(2, page)[0];
        EXPECT_TRUE(title.text.endsWith(QChar(0x2026)));
        EXPECT_LE(left + width(kCourier, 12, true, title.text), room);
    }
    for (const PrintCall& c : prn.texts(2, 2))
        EXPECT_FALSE(c.text.startsWith("  /")) << "no room is left for the name";
}

TEST_F(ManuscriptTest, AnAnswerLongerThanThePageGoesOnInASecondRow)
{
    // Clue A takes 31 letters: 20 fit from the indent to the page's edge.
    for (int k = 1; k <= 31; ++k)
        puzzle.setAnswer(1 + 100 * k, makeCellRef(k, 1));
    PrintManuscript(prn, job);
    std::vector<PrintCall> letters;
    for (const PrintCall& c : prn.texts(1, 1)) {
        EXPECT_LE(c.x + width(kCourier, c.font.size, c.font.bold, c.text), kPortraitWidth) << c.text.toStdString();
        if (c.font.underline)
            letters.push_back(c);
    }
    // The other clues' underlined letters are collected too, so 31 is a lower bound; clue A's come
    // first.
    ASSERT_GE(letters.size(), 31u);
    EXPECT_EQ(letters[19].y, 11 * lh + 1);
    // The 21st letter starts again at the indent, two lines down, because the first row's numbers
    // stand between.
    EXPECT_TRUE(textAt(&letters[20], indent(), 13 * lh + 1, kCourier, 10, false, true));
    EXPECT_EQ(letters[30].x, indent() + 10 * step());
    // The clue took two more lines, and the next one follows below them.
    EXPECT_TRUE(textAt(prn.findText(1, 1, "B. Definition of clue B, a few words long"), left, 16 * lh, kCourier, 12));
}

TEST_F(ManuscriptTest, NoDefinitionOnTheFirstClueGivesOnePageWithoutClues)
{
    // The list ends at the first empty definition, so the 30 clues after it are not printed
    // either, but the heading is.
    puzzle.setClueDefinition(1, QString());
    PrintManuscript(prn, job);
    EXPECT_EQ(job.manuscriptPageCount, 1);
    EXPECT_EQ(textsOf(1, 1), QStringList({"QUOTE31", "Page 1", "Your Name", "Address 1", "Address 2"}));
    EXPECT_EQ(prn.events, QStringList({"orientation portrait", "begin", "end"}));
}

TEST_F(ManuscriptTest, ListStopsAtTheFirstEmptyDefinitionAndLettersAreOptional)
{
    puzzle.setClueDefinition(4, QString());
    // The 272 letters dealt out over 31 clues give B nine, so clearing nine slots empties its
    // answer.
    for (int k = 1; k <= 9; ++k)
        puzzle.setAnswer(2 + 100 * k, 0);
    PrintManuscript(prn, job);
    EXPECT_EQ(cluesOnPage(1), QStringList({"A", "B", "C"}));
    // B has no letters but still takes four lines: C starts at 10 + 8.
    EXPECT_TRUE(textAt(prn.findText(1, 1, "C. Definition of clue C, a few words long"), left, 18 * lh, kCourier, 12));
    const auto texts = textsOf(1, 1);
    const int b = int(texts.indexOf("B. Definition of clue B, a few words long"));
    // Clue C directly follows B in the record: an empty answer sends no blank texts.
    EXPECT_EQ(texts[b + 1], "C. Definition of clue C, a few words long");
}

TEST_F(ManuscriptTest, AnyBytesInAClueAndALongTitlePrintAsTheyAre)
{
    job.printTitle = QString::fromLatin1("\x01\xff/\\:*?\"<>|  \xe9t\xe9 title of forty characters!!");
    ClueTextEntry& e = puzzle.clueText[0];
    // The bytes go straight into the entry, from 1 to 59 * 4 + 1 = 237 in steps of 4, so they
    // include control characters and codes above 127 but no zero.
    e.length = 60;
    for (int i = 0; i < 60; ++i)
        e.text[i] = char(i * 4 + 1);
    PrintManuscript(prn, job);
    EXPECT_TRUE(prn.findText(1, 1, job.printTitle));
    EXPECT_TRUE(prn.findText(1, 1, "A. " + puzzle.clueDefinition(1)));
    // Still three pages, so no byte in the clue was taken as a line break that uses up lines.
    EXPECT_EQ(job.manuscriptPageCount, 3);
}

} // namespace
