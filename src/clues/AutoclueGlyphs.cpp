/*
 * Paints the button pictures into transparent pixmaps and wraps them as icons, anew on each call.
 * The pixmap sizes matter outside too: the clue writer takes an icon's first available size as the
 * button's icon size.
 */
#include "AutoclueGlyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

const QColor kGreen(0, 128, 0);
const QColor kLime(0, 192, 0);

QPixmap blank(int w, int h)
{
    QPixmap pm(w, h);
    // A new QPixmap has undefined content, so it must be filled before anything is drawn.
    pm.fill(Qt::transparent);
    return pm;
}

// Three triangles side by side; dir is +1 for right, -1 for left.
QIcon triangles(int dir)
{
    QPixmap pm = blank(54, 18);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kGreen.darker(150), 1));
    p.setBrush(kLime);
    for (int i = 0; i < 3; ++i) {
        // The triangles are 14 wide at steps of 17: x is 2, 19 and 36, and the last ends at 50,
        // within the width of 54.
        const int x = 2 + i * 17;
        const QPolygon tri = dir > 0 ? QPolygon({QPoint(x, 2), QPoint(x + 14, 9), QPoint(x, 16)})
                                     : QPolygon({QPoint(x + 14, 2), QPoint(x, 9), QPoint(x + 14, 16)});
        p.drawPolygon(tri);
    }
    return QIcon(pm);
}

} // namespace

QIcon backDefGlyph()
{
    return triangles(-1);
}

QIcon nextDefGlyph()
{
    return triangles(+1);
}

QIcon nextBlankGlyph()
{
    QPixmap pm = blank(18, 18);
    QPainter p(&pm);
    p.fillRect(1, 1, 16, 16, QColor(0, 0, 128));
    // Covers the navy square except for a border 2 pixels wide on each side.
    p.fillRect(3, 3, 12, 12, Qt::white);
    return QIcon(pm);
}

QIcon copyDefGlyph()
{
    QPixmap pm = blank(18, 18);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kGreen, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygon({QPoint(3, 2), QPoint(9, 16), QPoint(15, 2)}));
    return QIcon(pm);
}

QIcon doneGlyph()
{
    const auto check = [](const QColor& c) {
        QPixmap pm = blank(18, 18);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(c, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygon({QPoint(2, 9), QPoint(7, 15), QPoint(16, 3)}));
        return pm;
    };
    QIcon icon(check(kGreen));
    // For a disabled button QIcon uses this picture instead of deriving a greyed one from the
    // green.
    icon.addPixmap(check(QColor(128, 128, 128)), QIcon::Disabled);
    return icon;
}
