// The program on a desktop scaled by 2.
#include "InputFixture.h"
#include "grid/SolveWindow.h"

#include <QListWidget>

namespace {

// Before main() makes the application, which reads the scale once.
const bool scaledDesktop = qputenv("QT_SCALE_FACTOR", "2");

using HiDpiTest = InputTest;

TEST_F(HiDpiTest, TheGridIsDrawnAtTheScreensResolutionInTheSameLayout)
{
    ASSERT_TRUE(scaledDesktop);
    ASSERT_EQ(win().GridImage->devicePixelRatioF(), 2.0) << "the desktop scale is not in effect";
    solve(gridRecord({"WHAT#A#CAT"}, {{1, 1}}));
    clickCell(1, 1);
    type("WHAT");
    for (PaintBox* box : {win().GridImage, win().AcrosticInputBox, win().AcrosticInputBox2}) {
        EXPECT_EQ(box->image().size(), box->size() * 2) << box->objectName().toStdString();
        EXPECT_EQ(box->image().devicePixelRatio(), 2.0);
    }
    const QImage& img = win().GridImage->image();
    // The layout is the classic one, in device-independent pixels: a one-pixel
    // outline is two device pixels, no more, no less.
    const int left = 2 * gridLeft, top = 2 * gridTop, size = 2 * cellSize;
    const int midY = top + size / 2;
    EXPECT_EQ(QColor(img.pixel(left, midY)), kBlack);
    EXPECT_EQ(QColor(img.pixel(left + 1, midY)), kBlack);
    EXPECT_EQ(QColor(img.pixel(left + 2, midY)), kWhite);
    EXPECT_EQ(QColor(img.pixel(left - 1, midY)), QColor(0, 192, 192));
    EXPECT_EQ(QColor(img.pixel(0, 0)), kBlack);
    EXPECT_EQ(QColor(img.pixel(1, 1)), kBlack) << "the box border is a full unit wide";
    EXPECT_EQ(QColor(img.pixel(2, 2)), QColor(0, 192, 192));

    // The letters are drawn with the fine pixels: some 2 x 2 block of device
    // pixels holds both the letter and the cell, which doubled pixels never do.
    for (int c = 1; c <= 4; ++c) {
        int navy = 0, split = 0;
        for (int y = top + 2; y + 1 < top + size; y += 2)
            for (int x = left + (c - 1) * size + 2; x + 1 < left + c * size; x += 2) {
                int inBlock = 0;
                for (const QPoint d : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)})
                    inBlock += QColor(img.pixel(x + d.x(), y + d.y())) == kNavy;
                navy += inBlock;
                split += inBlock > 0 && inBlock < 4;
            }
        EXPECT_GT(navy, 20) << "cell " << c << " shows its letter";
        EXPECT_GT(split, 0) << "cell " << c << " has only doubled pixels";
    }
}

TEST_F(HiDpiTest, TheClueAnswerWindowIsDrawnAtTheScreensResolution)
{
    solve(gridRecord({"WHAT#A#CAT"}, {{1, 1}}));
    QImage img;
    QSize size;
    seam->forms.push_back([&](Form& f) {
        f.show();
        img = SolveWindow->SolveInputBox->image();
        size = SolveWindow->SolveInputBox->size();
        f.close();
    });
    const QRect line = win().ClueList->visualItemRect(win().ClueList->item(0));
    QTest::mouseClick(win().ClueList->viewport(), Qt::LeftButton, {}, line.center());
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.devicePixelRatio(), 2.0);
    EXPECT_EQ(img.size(), size * 2);
}

} // namespace
