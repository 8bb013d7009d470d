#include "FullPuzzle.h"
#include "exchange/ExportFormats.h"
#include "exchange/PuzzleView.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

TEST(TextListing, ShowsTitleCluesWithNumberedBlanksAndTheGrid)
{
    const PuzzleRecord rec = fullPuzzle();
    const QString text = QString::fromUtf8(exportText(rec, {QStringLiteral("MERCY"), QStringLiteral("W. Shakespeare")}));
    const QStringList lines = text.split('\n');
    EXPECT_EQ(lines[0], "MERCY");
    EXPECT_EQ(lines[1], "by W. Shakespeare");

    // Clue A: its definition, then one blank per letter over the grid numbers.
    const PuzzleView view = viewOf(rec);
    const qsizetype a = lines.indexOf("A. " + rec.clueDefinition(1));
    ASSERT_GE(a, 0);
    const ViewClue& clueA = view.clues.first();
    EXPECT_EQ(lines[a + 1].count("___"), clueA.cells.size());
    QStringList numbers;
    for (const int at : clueA.cells)
        numbers << QString::number(view.cells[at].number);
    EXPECT_EQ(lines[a + 2].simplified(), numbers.join(' '));
    EXPECT_GE(lines.indexOf("e. " + rec.clueDefinition(31)), 0);

    // Every line fits a line of mail.
    for (const QString& line : lines)
        EXPECT_LE(line.size(), 78) << line.toStdString();

    // The grid, 30 columns wide, in two halves side by side: each a
    // ruled box of rows of equal width; a cell shows its number and clue
    // letter, a black cell "####". Together the parts show every cell once.
    const qsizetype grid = lines.indexOf("GRID");
    ASSERT_GE(grid, 0);
    ASSERT_EQ(rec.columnCount, 30);
    QStringList rows(rec.rowCount);
    int parts = 0;
    for (qsizetype at = grid; at < lines.size(); ++at) {
        if (!lines[at].startsWith("Columns "))
            continue;
        ++parts;
        const QString rule = lines[at + 1];
        EXPECT_TRUE(rule.startsWith("+-"));
        EXPECT_EQ(lines[at + 2 + rec.rowCount], rule);
        for (int r = 0; r < rec.rowCount; ++r) {
            EXPECT_EQ(lines[at + 2 + r].size(), rule.size());
            rows[r] += lines[at + 2 + r].mid(1);
        }
    }
    EXPECT_EQ(parts, 2);
    EXPECT_EQ(rows[0].count('|'), rec.columnCount);
    const ViewCell& first = view.cells.first().black ? view.cells[1] : view.cells.first();
    EXPECT_TRUE(rows[0].contains(QString::number(first.number) + ClueLabel(first.clue)));
    EXPECT_EQ(rows[0].count("####") + rows[0].count(QRegularExpression("\\d[A-Za-e ]\\|")), rec.columnCount);
}

TEST(TextListing, ANarrowGridIsOneBoxAndALongAnswerGoesOnOverLines)
{
    PuzzleRecord rec;
    rec.clear();
    rec.columnCount = 10;
    rec.rowCount = 4;
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 10; ++c)
            rec.setSol(c, r, 'E');
    // Clue A takes the first 25 cells.
    for (int k = 1; k <= 25; ++k) {
        const int c = (k - 1) % 10 + 1, r = (k - 1) / 10 + 1;
        rec.setUse(c, r, std::int16_t(1 + 100 * k));
        rec.setAnswer(1 + 100 * k, makeCellRef(c, r));
    }
    const QStringList lines = QString::fromUtf8(exportText(rec, {})).split('\n');
    for (const QString& line : lines)
        EXPECT_LE(line.size(), 78) << line.toStdString();
    const qsizetype a = lines.indexOf("A. (no definition)");
    ASSERT_GE(a, 0);
    EXPECT_EQ(lines[a + 1].count("___") + lines[a + 3].count("___"), 25);
    EXPECT_EQ(lines[a + 4].simplified(), "19 20 21 22 23 24 25");
    const qsizetype grid = lines.indexOf("GRID");
    EXPECT_TRUE(lines[grid + 2].startsWith("+-"));
    EXPECT_FALSE(lines.join('\n').contains("Columns"));
}

TEST(WebPage, IsOneSmallFileThatNeedsNothingElse)
{
    PuzzleRecord rec = fullPuzzle();
    // A definition that would end the script element if written as it stands.
    rec.setClueDefinition(2, QStringLiteral("</script><b>bold</b>"));
    const QByteArray page = exportWebPage(rec, {QStringLiteral("Tom & Jerry <2>"), QStringLiteral("Me")});
    EXPECT_LT(page.size(), 60 * 1024);
    EXPECT_TRUE(page.startsWith("<!DOCTYPE html>"));
    EXPECT_TRUE(page.contains("<title>Tom &amp; Jerry &lt;2&gt;</title>"));
    // Its script and style inside, nothing fetched from anywhere.
    EXPECT_TRUE(page.contains("document.addEventListener(\"keydown\""));
    EXPECT_TRUE(page.contains(".grid {"));
    EXPECT_FALSE(page.contains("src=")) << "no external script or image";
    EXPECT_FALSE(page.contains("<link"));
    EXPECT_FALSE(page.contains("http://"));
    EXPECT_FALSE(page.contains("https://"));
    EXPECT_EQ(page.count("</script>"), 2);  // the data's and the program's
    EXPECT_TRUE(page.contains("\\u003c/script>\\u003cb>bold\\u003c/b>"));
}

} // namespace
