// What the main window shows fits the screen and its panels: whole clue lines,
// the widest grid, a one-line byline, the launch logo's tagline.
#include "AppFixture.h"
#include "app/Pictures.h"
#include "grid/AcrosticStrips.h"
#include "puzzle/PuzzleBuilder.h"
#include "platform/PaintBox.h"
#include "platform/Panel.h"
#include "platform/SystemMetrics.h"
#include "puzzle/SharedState.h"

#include <QImage>

namespace {

class FirstCell : public RandomSource {
public:
    void seedFromClock() override {}
    int between1And(int) override { return 1; }
};

// 341 kept characters (31 x 11) and an acrostic of 31 letters, every clue defined.
PuzzleRecord widestPuzzle()
{
    QString quote;
    while (quote.size() < 341)
        quote += "THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG ";
    PuzzleRecord rec;
    rec.clear();
    FirstCell random;
    buildPuzzle(rec, {quote}, "THEQUICKBROWNFOXJUMPSOVERTHELAZ", random);
    for (int k = 1; k <= 31; ++k)
        rec.setClueDefinition(k, QStringLiteral("Definition of clue %1").arg(k));
    return rec;
}

class ScreenFitTest : public AppTest {
protected:
    void startOn(int cxFullScreen, int cyFullScreen, int cyMenu = 20)
    {
        SystemMetrics m;
        m.cxFullScreen = m.cxScreen = cxFullScreen;
        m.cyFullScreen = cyFullScreen;
        m.cyMenu = cyMenu;
        m.cyCaption = 20;
        m.cyScreen = cyFullScreen + 20;
        setSystemMetrics(m);
        windows.reset();
        resetSharedState();
        start();
        win().resize(cxFullScreen, cyFullScreen);
        win().show();
    }
    void solveWidest()
    {
        seam->files.push_back(writePuzzle("WIDE.PLX", widestPuzzle()));
        win().Solve1->trigger();
        ASSERT_EQ(PuzzleMode, Solving);
    }
};

TEST_F(ScreenFitTest, TheClueListShowsWholeLinesAndEndsAboveThePanels)
{
    for (const int height : {460, 700, 968}) {
        SCOPED_TRACE(height);
        startOn(1280, height);
        solveWidest();
        const QListWidget* list = win().ClueList;
        ASSERT_EQ(list->count(), 31);
        const int shown = list->viewport()->height();
        EXPECT_EQ(shown % 19, 0) << shown;
        EXPECT_GE(shown, 19);
        EXPECT_EQ(list->height(), shown + 2 * list->frameWidth());
        EXPECT_LE(list->geometry().bottom(), win().ExtraPanel->y() - 1);
        EXPECT_EQ(win().BylinePanel->y(), win().ExtraPanel->y());
        // As many lines as the rule's n x h allows.
        const int h = QFontMetrics(list->font()).height();
        const int bound = std::min((win().ToolPanel->height() - 43) / h * h, win().ExtraPanel->y() - 8);
        EXPECT_GT(list->height() + 19, bound);
        // The lines at the bottom of the list are whole: the last one seen ends at the viewport's edge.
        const QRect last = list->visualItemRect(list->item(shown / 19 - 1));
        EXPECT_EQ(last.bottom(), shown - 1);
    }
}

TEST_F(ScreenFitTest, TheWidestGridFitsTheScreen)
{
    struct Case {
        int cx, cy, menu, cell;
    } cases[] = {
        {800, 460, 20, 19},     // the height rule
        {1280, 1010, 20, 40},   // 5:4: the height rule gives 43, but 31 x 43 + 1 > 1274, and 41 cuts the strip
        {1024, 740, 20, 31},    // 4:3 keeps the height rule
        {1920, 1050, 25, 44},   // wider than 4:3 keeps it too
        {1366, 740, 20, 31},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cx);
        startOn(c.cx, c.cy, c.menu);
        EXPECT_EQ(cellSize, c.cell);
        solveWidest();
        ASSERT_EQ(puzzle.columnCount, 31);
        const int width = win().GridImage->width();
        EXPECT_EQ(width, c.cx - 6);
        win().GridImage->repaintBox();
        EXPECT_GE(gridLeft, 0);
        EXPECT_LE(gridLeft + 31 * cellSize, width - 1) << "the right outline of the last column shows";
        // The first and last columns are painted: white letter cells or black ones, never the surround.
        const QImage img = win().GridImage->image();
        const int y = gridTop + cellSize / 2;
        for (const int x : {gridLeft + cellSize / 2, gridLeft + 30 * cellSize + cellSize / 2})
            EXPECT_NE(img.pixelColor(x, y), QColor(0, 192, 192)) << x;
    }
}

TEST_F(ScreenFitTest, ThirtyOneStripCellsAndTheirOutlinesFitThePanels)
{
    const QColor black(0, 0, 0);
    for (const QSize screen : {QSize(1280, 1010), QSize(800, 460), QSize(1024, 740), QSize(1920, 1050)}) {
        SCOPED_TRACE(screen.width());
        startOn(screen.width(), screen.height());
        solveWidest();
        // The acrostic strip: both outer outlines of its 31 cells inside the box.
        const QImage strip = win().AcrosticInputBox->image();
        const int y = cellSize / 2;
        EXPECT_GE(stripLeft, 0);
        ASSERT_LT(stripLeft + 31 * cellSize, strip.width());
        EXPECT_EQ(strip.pixelColor(stripLeft, y), black);
        EXPECT_EQ(strip.pixelColor(stripLeft + 31 * cellSize, y), black);
        EXPECT_NE(strip.pixelColor(stripLeft + 30 * cellSize + cellSize / 2, y), QColor(192, 192, 192));
        // The answer strip of the same puzzle under construction: 31 slots.
        seam->files.push_back(tempPath("WIDE.PLX"));
        win().Open1->trigger();
        ASSERT_EQ(PuzzleMode, EditingAcrostic);
        const QImage answers = win().AcrosticInputBox2->image();
        const int left = answerStripLeft(answers.width());
        EXPECT_GE(left, 0);
        ASSERT_LT(left + 31 * cellSize, answers.width());
        EXPECT_EQ(answers.pixelColor(left, y), black);
        EXPECT_EQ(answers.pixelColor(left + 31 * cellSize, y), black);
    }
}

// Rows of the image holding pixels of the colour, as runs of (first, last) row.
std::vector<std::pair<int, int>> inkBands(const QImage& img, const std::function<bool(QColor)>& ink, QRect area)
{
    std::vector<std::pair<int, int>> bands;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        bool any = false;
        for (int x = area.left(); x <= area.right() && !any; ++x)
            any = ink(img.pixelColor(x, y));
        if (!any)
            continue;
        if (!bands.empty() && bands.back().second == y - 1)
            bands.back().second = y;
        else
            bands.push_back({y, y});
    }
    return bands;
}

TEST_F(ScreenFitTest, TheBylineStaysOnOneLineCutAtThePanelsEdge)
{
    startOn(1280, 968);
    solveWidest();
    Panel* byline = win().BylinePanel;
    const auto navy = [](QColor c) { return c.blue() > 60 && c.red() < 100 && c.green() < 100; };
    for (const char* text : {"by W. A. Mozart", "by Johann Wolfgang von Goethe and Friedrich Schiller, letters"}) {
        SCOPED_TRACE(text);
        byline->setCaption(text);
        const QImage img = byline->grab().toImage();
        const auto bands = inkBands(img, navy, img.rect());
        ASSERT_EQ(bands.size(), 1u);
        EXPECT_LT(bands[0].second - bands[0].first, QFontMetrics(byline->font()).height());
    }
    // The long one starts at the left and runs to the right edge.
    const QImage img = byline->grab().toImage();
    const auto columnHasInk = [&](int x) {
        for (int y = 0; y < img.height(); ++y)
            if (navy(img.pixelColor(x, y)))
                return true;
        return false;
    };
    EXPECT_TRUE(columnHasInk(3) || columnHasInk(4) || columnHasInk(5));
    EXPECT_TRUE(columnHasInk(img.width() - 3) || columnHasInk(img.width() - 4) || columnHasInk(img.width() - 5));
}

TEST(LaunchLogo, TheTaglineLeavesNoWordAloneOnItsSecondLine)
{
    const QImage img = logoPicture(QSize(344, 160)).toImage();
    // The tagline's area, left of the tilted grid.
    const QRect area(14, 84, 180, 50);
    const auto black = [](QColor c) { return qGray(c.rgb()) < 110 && c.blue() < 110; };
    const auto bands = inkBands(img, black, area);
    ASSERT_EQ(bands.size(), 2u);
    int widths[2];
    for (int i = 0; i < 2; ++i) {
        int left = area.right(), right = area.left();
        for (int y = bands[i].first; y <= bands[i].second; ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (black(img.pixelColor(x, y))) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        widths[i] = right - left;
    }
    EXPECT_GT(widths[1], widths[0] / 2);
}

} // namespace
