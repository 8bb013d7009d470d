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

    // The grid: a ruled box of rows of equal width; a cell shows its number
    // and clue letter, a black cell "####".
    const qsizetype grid = lines.indexOf("GRID");
    ASSERT_GE(grid, 0);
    const QString firstRow = lines[grid + 3];
    EXPECT_EQ(firstRow.size(), lines[grid + 2].size());
    EXPECT_EQ(lines[grid + 3 + rec.rowCount], lines[grid + 2]);
    const ViewCell& first = view.cells.first().black ? view.cells[1] : view.cells.first();
    EXPECT_TRUE(firstRow.contains(QString::number(first.number) + ClueLabel(first.clue)));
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
