/*
 * Reads the screen width and title bar height from Qt and derives the layout unit from a width.
 */
#include "SetupMetrics.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>

namespace plxsetup {

SetupMetrics SetupMetrics::fromScreen()
{
    SetupMetrics metrics;
    // Without a screen the default width stays.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        metrics.screenWidth = screen->geometry().width();
    metrics.captionHeight = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
    return metrics;
}

int unitSizeFor(int screenWidth)
{
    // A width of 640 gives 5 + 1 = 6, and 1024 gives 8.
    return screenWidth / 128 + (screenWidth < 750 ? 1 : 0);
}

}  // namespace plxsetup
