#include "InstallerWindow.h"

#include <QPainter>

namespace plxsetup {

namespace {

// The window system's rectangle: outline on the inside of (left, top) -
// (right, bottom), right and bottom exclusive, filled with the brush.
void rectangle(QPainter& p, int left, int top, int right, int bottom)
{
    p.drawRect(left, top, right - left - 1, bottom - top - 1);
}

}  // namespace

void InstallerWindow::paintEvent(QPaintEvent*)
{
    const int u = unitSize;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);

    // The frame.
    p.setPen(QPen(QColor(0, 0, 254), 1));
    p.setBrush(Qt::white);
    rectangle(p, 4, 4, 66 * u - 6, 38 * u - metrics.captionHeight - 5);

    // The copy area.
    p.setPen(QPen(Qt::black, 1));
    rectangle(p, 2 * u, 20 * u, 41 * u, 32 * u);

    // The progress bar's outline.
    p.drawPolyline(
        QPolygon({{4 * u, 27 * u}, {39 * u - 1, 27 * u}, {39 * u - 1, 30 * u}, {4 * u, 30 * u}, {4 * u, 27 * u}}));

    // The bar. The copy repaints only the newest part; a full repaint
    // (an expose mid-copy) fills everything copied so far.
    const WinRect start = initialProgressRect(u);
    p.fillRect(
        QRect(start.left, progressRect.top, progressRect.right - start.left, progressRect.bottom - progressRect.top),
        QColor(0, 128, 128));

    // The "Copying :" label and the picture.
    p.setPen(Qt::black);
    p.drawText(QRect(4 * u, 21 * u, 15 * u, 3 * u), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Copying :"));
    p.drawImage(46 * u - 2, 2 * u, bitmap);
}

}  // namespace plxsetup
