// The installer window driven headless: its layout, its painting, its keys
// and its conversation with Program Manager.
#include "Picture.h"
#include "SetupFixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace plxsetup;
using namespace plxtest;

namespace {

QColor pixel(const QImage &image, int x, int y)
{
    return image.pixelColor(x, y);
}

} // namespace

// The unit is asserted before anything else, because each expected position and size below is a
// multiple of it and a wrong unit would make them all fail at once.
TEST(SetupInstallerWindow, ControlsAndLayoutInUnits)
{
    Rig rig;
    InstallerWindow &w = *rig.window;
    w.SetupWindow();
    const int u = 6;
    ASSERT_EQ(w.unit(), u);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Palimphrase Demo Setup"));
    EXPECT_EQ(w.pos(), QPoint(10 * u, 10 * u));
    // With a unit of 6 this is 394 by 207. The 20 is the caption height, taken off the height
    // because Qt's size() leaves the title bar out.
    EXPECT_EQ(w.size(), QSize(66 * u - 2, 38 * u - 20 - 1));
    EXPECT_EQ(w.minimumSize(), w.maximumSize()); // no sizing
    EXPECT_FALSE(w.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

    // A null text means the text is not compared here; the edit box has it because its content
    // depends on the test's home folder. An empty string is compared, so the file name label has
    // to start out blank. With a unit of 6, Install stands at (276, 120) and measures 104 by 30.
    const struct {
        int id;
        QRect place;
        const char *text;
    } controls[] = {
        {InstallerWindow::idDirectoryLabel, {2 * u, 2 * u, 40 * u, 3 * u}, "Install to Directory :"},
        {InstallerWindow::idDirectory, {2 * u, 6 * u, 39 * u, 4 * u}, nullptr},
        {InstallerWindow::idPuzzles, {2 * u, 12 * u, 40 * u, 5 * u}, "Install Acrostic Puzzles"},
        {InstallerWindow::idFileName, {20 * u, 21 * u, 20 * u, 3 * u}, ""},
        {InstallerWindow::idInstall, {46 * u, 20 * u, 18 * u - 4, 5 * u}, "&Install"},
        {InstallerWindow::idCancel, {46 * u, 27 * u, 18 * u - 4, 5 * u}, "&Cancel"},
    };
    for (const auto &c : controls) {
        QWidget *control = w.control(c.id);
        // A missing control has to stop the test here, since the next line dereferences the
        // pointer.
        ASSERT_NE(control, nullptr) << c.id;
        EXPECT_EQ(control->geometry(), c.place) << c.id;
        QString text;
        // QAbstractButton covers the check box as well as the two push buttons. The edit box
        // matches neither cast and leaves the text empty, which does no harm because its entry has
        // no text to compare.
        if (auto *label = qobject_cast<QLabel *>(control))
            text = label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(control))
            text = button->text();
        if (c.text) {
            EXPECT_EQ(text, QString::fromUtf8(c.text)) << c.id;
        }
    }

    auto *edit = static_cast<QLineEdit *>(w.control(InstallerWindow::idDirectory));
    EXPECT_EQ(edit->text(), rig.home.path() + QStringLiteral("/PLXWDEMO"));
    EXPECT_EQ(edit->maxLength(), 63);
    // focusWidget() reports the child chosen for focus even while the window is not shown, so this
    // works without a visible or active window.
    EXPECT_EQ(w.focusWidget(), edit);
    EXPECT_TRUE(static_cast<QCheckBox *>(w.control(InstallerWindow::idPuzzles))->isChecked());
    auto *install = static_cast<QPushButton *>(w.control(InstallerWindow::idInstall));
    // In a dialog, either property could let Enter press Install while the user is still typing
    // the folder. Both have to be off.
    EXPECT_FALSE(install->isDefault());
    EXPECT_FALSE(install->autoDefault());
}

TEST(SetupInstallerWindow, PaintsFrameCopyAreaBarAndPicture)
{
    Rig rig;
    rig.window->SetupWindow();
    const int u = 6;
    // grab() renders the widget into a pixmap without putting it on a screen, so the pixel checks
    // need no display.
    const QImage shot = rig.window->grab().toImage();
    const QColor blue(0, 0, 254), black(Qt::black), white(Qt::white);

    // The frame, from (4, 4) to (66u - 6, 38u - caption - 5), right and bottom exclusive.
    EXPECT_EQ(pixel(shot, 4, 4), blue);
    // Edges are probed in pairs to catch a shift of one pixel: column 389 is the last one of the
    // frame and column 390, checked below, is already background.
    EXPECT_EQ(pixel(shot, 66 * u - 7, 100), blue);
    EXPECT_EQ(pixel(shot, 100, 38 * u - 20 - 6), blue);
    EXPECT_EQ(pixel(shot, 3, 3), white);
    EXPECT_EQ(pixel(shot, 66 * u - 6, 100), white);
    // The copy area and the bar's outline.
    EXPECT_EQ(pixel(shot, 2 * u, 25 * u), black);
    // The copy area ends the same way: its right edge is exclusive, so 245 is black and 246 is
    // white.
    EXPECT_EQ(pixel(shot, 41 * u - 1, 25 * u), black);
    EXPECT_EQ(pixel(shot, 41 * u, 25 * u), white);
    // The outline lies at columns 24 and 233 and rows 162 and 180. The bar that SetupProgress
    // expects runs from 25 to 233 and 163 to 180, exclusive at the right and bottom, so a full bar
    // fills the inside and leaves the outline intact.
    EXPECT_EQ(pixel(shot, 4 * u, 28 * u), black);
    EXPECT_EQ(pixel(shot, 39 * u - 1, 28 * u), black);
    EXPECT_EQ(pixel(shot, 20 * u, 27 * u), black);
    EXPECT_EQ(pixel(shot, 20 * u, 30 * u), black);
    EXPECT_EQ(pixel(shot, 20 * u, 28 * u), white); // nothing copied yet

    // "Copying :" is written near (4u, 21u).
    bool ink = false;
    // Glyph shapes depend on the fonts installed, so one pixel that is not white within these 48
    // by 18 pixels is enough.
    for (int y = 21 * u; y < 24 * u; ++y)
        for (int x = 4 * u; x < 12 * u; ++x)
            ink = ink || pixel(shot, x, y) != white;
    EXPECT_TRUE(ink);

    // The picture, whole and unscaled, at (46u - 2, 2u).
    const QImage picture = drawPicture();
    // QImage compares unequal when the formats differ, whatever the pixels, so the piece cut from
    // the screenshot is converted to the picture's format first.
    EXPECT_EQ(shot.copy(46 * u - 2, 2 * u, pictureWidth, pictureHeight).convertToFormat(picture.format()),
              picture);
}

TEST(SetupInstallerWindow, PictureIsAGridWithShadowAndALeftArrowInSixteenColours)
{
    const QImage picture = drawPicture();
    ASSERT_EQ(picture.size(), QSize(100, 85));
    const QList<QColor> palette = {Qt::black, Qt::white, QColor(128, 128, 128), QColor(255, 255, 0)};
    QMap<QRgb, int> used;
    // The bounds start inside out. A picture without yellow would leave them at 100 and 0, and
    // both arrow checks below would fail.
    int yellowLeft = 100, yellowRight = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            // The assertion ends the test at the first stray colour. Otherwise a smoothed edge
            // could report a failure for a great many pixels.
            ASSERT_TRUE(palette.contains(c)) << x << "," << y;
            ++used[c.rgb()];
            if (c == QColor(255, 255, 0)) {
                yellowLeft = std::min(yellowLeft, x);
                yellowRight = std::max(yellowRight, x);
            }
        }
    }
    // More than 100 of the 8500 pixels must have each colour, so a few stray dots do not count as
    // using it.
    for (const QColor &c : palette)
        EXPECT_GT(used.value(c.rgb()), 100) << c.name().toStdString();
    // Across the picture, tip on the left.
    EXPECT_LT(yellowLeft, 10);
    EXPECT_GT(yellowRight, 90);
    int tipColumnYellow = 0, tailColumnYellow = 0;
    for (int y = 0; y < picture.height(); ++y) {
        // The comparison adds 0 or 1, so each sum is the number of yellow pixels in one column: 25
        // to the right of the tip for the head, 5 in from the other end for the shaft.
        tipColumnYellow += picture.pixelColor(yellowLeft + 25, y) == QColor(255, 255, 0);
        tailColumnYellow += picture.pixelColor(yellowRight - 5, y) == QColor(255, 255, 0);
    }
    EXPECT_GT(tipColumnYellow, tailColumnYellow); // the head is wider than the shaft
}

TEST(SetupInstallerWindow, AltKeysInTheEditAndCheckBox)
{
    // A fresh Rig for each control keeps an end requested in one round from satisfying the next.
    for (int id : {InstallerWindow::idDirectory, InstallerWindow::idPuzzles}) {
        Rig rig;
        rig.window->SetupWindow();
        QWidget *control = rig.window->control(id);
        // Alt with another letter and a letter without Alt must both leave the program running, so
        // a handler that reacts to every key would fail here.
        QTest::keyClick(control, Qt::Key_X, Qt::AltModifier);
        QTest::keyClick(control, Qt::Key_X);
        EXPECT_FALSE(rig.window->isEndRequested()) << id;
        QTest::keyClick(control, Qt::Key_C, Qt::AltModifier);
        EXPECT_TRUE(rig.window->isEndRequested()) << id;
        EXPECT_EQ(rig.window->exitCode(), 0);
    }
    // Alt+I posts the install request; it runs from the event loop.
    Distribution dist;
    Rig rig(1, dist.path());
    rig.window->SetupWindow();
    QTest::keyClick(rig.window->control(InstallerWindow::idPuzzles), Qt::Key_I, Qt::AltModifier);
    // The file is absent straight after the key and present after the pump, which shows that the
    // key handler returns before any copying starts.
    EXPECT_FALSE(QFileInfo::exists(rig.home.filePath(QStringLiteral("PLXWDEMO/plxwdemo"))));
    rig.pump();
    EXPECT_TRUE(QFileInfo::exists(rig.home.filePath(QStringLiteral("PLXWDEMO/plxwdemo"))));
}

TEST(SetupInstallerWindow, CancelAndCloseEndTheProgram)
{
    {
        Rig rig;
        rig.window->SetupWindow();
        QTest::mouseClick(rig.window->control(InstallerWindow::idCancel), Qt::LeftButton);
        EXPECT_TRUE(rig.window->isEndRequested());
    }
    {
        Rig rig;
        rig.window->SetupWindow();
        rig.window->show();
        // This is the window's own way out: close() delivers a close event instead of a button
        // click, and it has to request the end just as Cancel does.
        rig.window->close();
        EXPECT_TRUE(rig.window->isEndRequested());
    }
}

// --- The conversation ---

TEST(SetupConversation, NobodyAnswers)
{
    Rig rig(0);
    int ends = 0;
    // The connection has to come before SetupWindow(), which looks for the server and gives up
    // within the same call. A later connection would miss the signal. The counter also catches a
    // signal sent twice.
    QObject::connect(rig.window.get(), &InstallerWindow::endOfProgram, [&](int) { ++ends; });
    rig.window->SetupWindow();
    ASSERT_EQ(rig.messages.shown.size(), 1);
    EXPECT_EQ(rig.messages.shown[0].text, QStringLiteral("Cannot establish DDE link to Program Manager."));
    EXPECT_EQ(rig.messages.shown[0].caption, QStringLiteral("Error"));
    EXPECT_EQ(rig.messages.shown[0].icon, MessageSeam::Icon::Exclamation);
    EXPECT_EQ(ends, 1);
    EXPECT_NE(rig.window->exitCode(), 0);
    EXPECT_FALSE(rig.window->isVisible());
}

TEST(SetupConversation, AServerThatDoesNotAnswerIsNoServer)
{
    Rig rig(0);
    // This server is on the channel but does not reply to the opening broadcast.
    rig.servers.push_back(std::make_unique<ScriptedServer>(rig.channel, false));
    rig.window->SetupWindow();
    // The broadcast did reach the server, so the failure below comes from the missing
    // acknowledgement and not from an empty channel.
    EXPECT_EQ(rig.servers[0]->count(WM_DDE_INITIATE), 1);
    EXPECT_EQ(rig.window->server(), 0u);
    EXPECT_TRUE(rig.window->isEndRequested());
}

TEST(SetupConversation, FirstOfTwoAnswersIsKeptTheSecondTerminated)
{
    Distribution dist;
    Rig rig(2, dist.path());
    ScriptedServer &first = *rig.servers[0], &second = *rig.servers[1];
    rig.window->SetupWindow();
    // The link stands as soon as SetupWindow() returns, before any pump, because the servers
    // acknowledge during the broadcast itself.
    EXPECT_EQ(rig.window->server(), first.self);
    EXPECT_EQ(rig.window->pending(), 0);
    EXPECT_TRUE(rig.messages.shown.isEmpty());
    rig.pump();
    // The surplus server must be told to go, or it would keep a conversation open that the window
    // does not use.
    EXPECT_EQ(second.count(WM_DDE_TERMINATE), 1);
    EXPECT_EQ(first.count(WM_DDE_TERMINATE), 0);

    // The second one answering our terminate does not end the kept conversation.
    second.terminate();
    rig.pump();
    EXPECT_EQ(rig.window->server(), first.self);

    rig.window->Install();
    rig.pump();
    // The command goes to the kept partner alone. Two servers carrying it out would each create
    // the group.
    EXPECT_EQ(first.count(WM_DDE_EXECUTE), 1);
    EXPECT_EQ(second.count(WM_DDE_EXECUTE), 0);
}

TEST(SetupConversation, ServerTerminatesEarly)
{
    Distribution dist;
    Rig rig(1, dist.path());
    ScriptedServer &server = *rig.servers[0];
    rig.window->SetupWindow();
    server.terminate();
    // The first pump brings the terminate to the window, which drops the link. The second one
    // gives the window's answer time to reach the server.
    rig.pump();
    EXPECT_EQ(rig.window->server(), 0u);
    rig.pump();
    EXPECT_EQ(server.count(WM_DDE_TERMINATE), 1); // EndLink answers it

    rig.window->Install();
    rig.pump();
    // Copying does not depend on the link: the files arrive although there is nobody left to take
    // the menu command.
    EXPECT_TRUE(QFileInfo::exists(rig.home.filePath(QStringLiteral("PLXWDEMO/puzzles/ORIGINS.PLX"))));
    EXPECT_EQ(server.count(WM_DDE_EXECUTE), 0);
    EXPECT_TRUE(rig.messages.shown.isEmpty()); // the window stays, silent, as before
    EXPECT_FALSE(rig.window->isEndRequested());
}

TEST(SetupConversation, CompletionOnlyAfterTheExecuteIsAcknowledged)
{
    Distribution dist;
    Rig rig(1, dist.path());
    ScriptedServer &server = *rig.servers[0];
    // Hold makes the server take the command and keep its answer back until ackHeldExecute(),
    // which opens the gap this test looks into.
    server.onExecute = ScriptedServer::Execute::Hold;
    rig.window->SetupWindow();
    rig.window->Install();
    // The window is already waiting when Install() returns, before the server has seen the
    // command.
    EXPECT_EQ(rig.window->pending(), WM_DDE_EXECUTE);
    rig.pump();
    rig.pump();
    ASSERT_EQ(server.count(WM_DDE_EXECUTE), 1);
    EXPECT_TRUE(rig.messages.shown.isEmpty());
    EXPECT_FALSE(rig.window->isEndRequested());

    // Another window's acknowledgement is not our partner's.
    ScriptedServer stranger(rig.channel, false);
    // The stranger had no part in the opening, so it is given the window's handle by hand. Its
    // acknowledgement then reaches the right window from the wrong sender, and only a check of the
    // sender can reject it.
    stranger.client = rig.window->handle();
    stranger.ackHeldExecute();
    rig.pump();
    EXPECT_TRUE(rig.messages.shown.isEmpty());

    server.ackHeldExecute();
    rig.pump();
    ASSERT_EQ(rig.messages.shown.size(), 1);
    EXPECT_EQ(rig.messages.shown[0].text, QStringLiteral("Palimphrase Setup Complete !"));
    EXPECT_EQ(rig.messages.shown[0].caption, QString());
    EXPECT_EQ(rig.messages.shown[0].icon, MessageSeam::Icon::None);
    EXPECT_TRUE(rig.window->isEndRequested());
    EXPECT_EQ(rig.window->exitCode(), 0);
    // Nothing is awaited any more, so the acknowledgement was matched with the command that was
    // pending.
    EXPECT_EQ(rig.window->pending(), 0);
}

TEST(SetupConversation, RefusedCommandIsNotReportedAsSuccess)
{
    Distribution dist;
    Rig rig(1, dist.path());
    rig.servers[0]->onExecute = ScriptedServer::Execute::AckNegative;
    rig.window->SetupWindow();
    rig.window->Install();
    rig.pump();
    rig.pump();
    ASSERT_EQ(rig.messages.shown.size(), 1);
    // The wording of the error is left open. It just has to differ from the success text, while
    // the caption and the icon are fixed.
    EXPECT_NE(rig.messages.shown[0].text, QStringLiteral("Palimphrase Setup Complete !"));
    EXPECT_EQ(rig.messages.shown[0].caption, QStringLiteral("Setup Error"));
    EXPECT_EQ(rig.messages.shown[0].icon, MessageSeam::Icon::Stop);
    EXPECT_TRUE(rig.window->isEndRequested());
    EXPECT_NE(rig.window->exitCode(), 0);
}

TEST(SetupConversation, ClosingTheWindowEndsTheLink)
{
    Rig rig;
    ScriptedServer &server = *rig.servers[0];
    rig.window->SetupWindow();
    // Destroying the window has to send the terminate by itself. The server belongs to the Rig and
    // outlives the window, so the pump can still deliver the message.
    rig.window.reset();
    rig.pump();
    EXPECT_EQ(server.count(WM_DDE_TERMINATE), 1);
}
