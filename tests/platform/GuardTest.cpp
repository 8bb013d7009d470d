/*
 * Checks that errors thrown in event code end up as message boxes, that a paint box keeps what was
 * drawn on it, and that a pause goes on serving events. Message boxes are read back from the
 * seam's list, so nobody has to answer them.
 */
#include "TestEnv.h"
#include "platform/BlockFile.h"
#include "platform/ErrorGuard.h"
#include "platform/FileError.h"
#include "platform/PaintBox.h"
#include "platform/Timer.h"

#include <QElapsedTimer>
#include <QTest>

namespace {

class GuardTest : public ProgramTest {};

TEST_F(GuardTest, AnEscapedErrorBecomesTheStandardErrorBox)
{
    guardEvent([] { throw FileError(FileError::FileNotFound); });
    ASSERT_EQ(seam->messages.size(), 1u);
    EXPECT_EQ(seam->messages[0].text, "File not found");
    EXPECT_EQ(seam->messages[0].caption, "Plxwdemo");
    EXPECT_EQ(seam->messages[0].icon, MsgIcon::Stop);
}

TEST_F(GuardTest, ErrorsInsideEventHandlersStopAtTheGuard)
{
    // A mouse press on a paint box reaches its handler through the event loop.
    PaintBox box;
    box.resize(50, 50);
    // The write fails because the folder does not exist. Qt does not support exceptions passing
    // through its event loop, so the error has to be caught before the handler returns to it.
    box.onMouseDown = [](Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
        BlockFile::writeExisting(QStringLiteral("/no/such/folder/x.plx"), "", 0);
    };
    box.show();
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(seam->messages.size(), 1u);
    EXPECT_EQ(seam->messages[0].text, "Invalid filename");
}

TEST_F(GuardTest, PaintBoxDrawingsOutliveExposuresUntilTheNextFullPaint)
{
    PaintBox box;
    int paints = 0;
    box.onPaint = [&] {
        ++paints;
        box.canvas().brushColor = Qt::blue;
        box.canvas().fillRect(0, 0, box.width(), box.height());
    };
    box.resize(40, 30);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    // Showing the window may paint more than once, so the count reached here is the baseline.
    const int afterShow = paints;
    EXPECT_GE(afterShow, 1);
    box.canvas().brushColor = Qt::red;
    box.canvas().fillRect(10, 10, 20, 20);
    box.update();
    QTest::qWait(20);
    EXPECT_EQ(paints, afterShow) << "an expose only copies the image";
    EXPECT_EQ(box.image().pixelColor(15, 15), QColor(Qt::red));
    box.repaintBox();
    EXPECT_EQ(box.image().pixelColor(15, 15), QColor(Qt::blue));
}

TEST_F(GuardTest, TheResponsivePauseKeepsServingEvents)
{
    Timer timer;
    timer.setInterval(50);
    timer.onTimer = [&] { timer.setEnabled(false); };
    bool served = false;
    // This can run only if events are processed while responsivePause is waiting.
    QTimer::singleShot(0, [&] { served = true; });
    QElapsedTimer clock;
    clock.start();
    responsivePause(timer);
    EXPECT_TRUE(served);
    EXPECT_FALSE(timer.enabled());
    // Allows 5 ms under the interval of 50, as a timer may fire slightly early.
    EXPECT_GE(clock.elapsed(), 45);
}

} // namespace
