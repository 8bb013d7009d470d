/*
 * Keeps one program-wide set of screen measures, filled on first request or overwritten by a
 * caller. Once filled it is not read again, so later changes of screen, font or style do not show
 * in it.
 */
#include "SystemMetrics.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <optional>

namespace {
std::optional<SystemMetrics>& current()
{
    static std::optional<SystemMetrics> m;
    return m;
}
} // namespace

SystemMetrics readScreenMetrics()
{
    SystemMetrics m;
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen both rectangles are 800 x 600; a caption of 24 then leaves 576 for the
    // full-screen height.
    const QRect full = screen ? screen->geometry() : QRect(0, 0, 800, 600);
    const QRect avail = screen ? screen->availableGeometry() : full;
    m.cxScreen = full.width();
    m.cyScreen = full.height();
    m.cyCaption = qMax(18, QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight));
    // A menu bar is one line of the menu font plus the style's frame and margins.
    const QFontMetrics fm(QApplication::font("QMenuBar"));
    m.cyMenu = fm.height() + 2 * QApplication::style()->pixelMetric(QStyle::PM_MenuBarPanelWidth)
               + 2 * QApplication::style()->pixelMetric(QStyle::PM_MenuBarVMargin)
               + 2 * QApplication::style()->pixelMetric(QStyle::PM_MenuBarItemSpacing) + 6;
    m.cxFullScreen = avail.width();
    m.cyFullScreen = avail.height() - m.cyCaption;
    return m;
}

const SystemMetrics& systemMetrics()
{
    if (!current())
        current() = readScreenMetrics();
    return *current();
}

void setSystemMetrics(const SystemMetrics& m)
{
    // Assigns into the same static object, so references handed out earlier see the new values.
    current() = m;
}
