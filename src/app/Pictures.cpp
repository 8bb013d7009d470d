#include "Pictures.h"

#include <QFont>
#include <QPainter>

namespace {

// A small piece of a crossword-like grid: letter cells with a few black ones.
void drawGridMotif(QPainter& p, QRect area, int cells, const char* letters)
{
    const int side = area.width() / cells;
    int i = 0;
    for (int r = 0; r < cells; ++r)
        for (int c = 0; c < cells; ++c, ++i) {
            const QRect cell(area.x() + c * side, area.y() + r * side, side, side);
            const char ch = letters[i % int(strlen(letters))];
            p.fillRect(cell, ch == '#' ? Qt::black : Qt::white);
            p.setPen(Qt::black);
            p.drawRect(cell);
            if (ch != '#' && ch != ' ') {
                QFont f(QStringLiteral("Arial"));
                f.setPixelSize(qMax(6, side * 2 / 3));
                f.setBold(true);
                p.setFont(f);
                p.setPen(QColor(0, 0, 128));
                p.drawText(cell, Qt::AlignCenter, QString(QChar(ch)));
            }
        }
}

} // namespace

QPixmap programIcon()
{
    QPixmap pm(32, 32);
    pm.fill(QColor(0, 192, 192));
    QPainter p(&pm);
    drawGridMotif(p, QRect(2, 2, 28, 28), 4, "P# A#L ");
    return pm;
}

QPixmap logoPicture(QSize size)
{
    QPixmap pm(size);
    pm.fill(QColor(0, 192, 192));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // A tilted grid behind the name.
    p.save();
    p.translate(size.width() - 70, size.height() / 2);
    p.rotate(-12);
    p.setRenderHint(QPainter::Antialiasing, false);
    drawGridMotif(p, QRect(-55, -55, 110, 110), 5, "QUO#TE#AND#ACROSTIC");
    p.restore();

    QFont title(QStringLiteral("Times New Roman"));
    title.setPixelSize(34);
    title.setBold(true);
    title.setItalic(true);
    p.setFont(title);
    p.setPen(QColor(0, 0, 128));
    p.drawText(QRect(12, 20, size.width() - 150, 60), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Palimphrase"));
    QFont sub(QStringLiteral("Arial"));
    sub.setPixelSize(14);
    p.setFont(sub);
    p.setPen(Qt::black);
    // Broken by hand, so that no word is left alone on the second line.
    p.drawText(QRect(14, 84, size.width() - 140, 50), Qt::AlignLeft,
               QStringLiteral("Acrostic puzzles\nto solve and to make"));
    return pm;
}
