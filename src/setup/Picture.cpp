/*
 * Paints a small image in code: a tilted grid of black and white cells over a grey shadow, with a
 * yellow arrow across it. Later shapes cover earlier ones, so the drawing order matters.
 */
#include "Picture.h"

#include <QPainter>
#include <QPolygon>
#include <QPolygonF>
#include <QTransform>

namespace plxsetup {

namespace {

constexpr int cells = 5;
constexpr int cellSide = 11;
constexpr int blackCells[cells][cells] = {
    {0, 0, 1, 0, 0}, {0, 1, 0, 0, 1}, {0, 0, 0, 1, 0}, {1, 0, 0, 0, 0}, {0, 0, 1, 0, 0},
};

QPolygonF square(const QTransform& tilt, int left, int top, int side)
{
    return tilt.map(QPolygonF(QRectF(left, top, side, side)));
}

}  // namespace

QImage drawPicture()
{
    QImage image(pictureWidth, pictureHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);

    // The grid is laid out around the origin and then turned and placed.
    const int half = cells * cellSide / 2;
    // Each call acts on points before the ones written above it. A corner at (0, 0) first moves to
    // (-27, -27), since 55 / 2 is cut to 27, then turns 20 degrees anticlockwise, and last moves
    // by (54, 40).
    QTransform tilt;
    tilt.translate(54, 40);
    tilt.rotate(-20);
    tilt.translate(-half, -half);

    const int side = cells * cellSide;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(128, 128, 128));
    // The shift follows the tilt, so the shadow falls 5 pixels right and down in the image and not
    // along the grid's slanted sides.
    p.drawPolygon(square(tilt, 0, 0, side).translated(5, 5));

    p.setPen(Qt::black);
    for (int row = 0; row < cells; ++row) {
        for (int col = 0; col < cells; ++col) {
            p.setBrush(blackCells[row][col] ? Qt::black : Qt::white);
            p.drawPolygon(square(tilt, col * cellSide, row * cellSide, cellSide));
        }
    }

    const QPolygon arrow({{3, 47}, {33, 25}, {33, 39}, {94, 39}, {94, 55}, {33, 55}, {33, 69}});
    p.setBrush(QColor(255, 255, 0));
    p.drawPolygon(arrow);
    return image;
}

}  // namespace plxsetup
