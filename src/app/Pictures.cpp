/*
 * Paints the program's icon, logo and tool button pictures at run time, so no image files are
 * needed. Each picture is a new pixmap that is filled first, painted with plain shapes and text,
 * and returned by value. The icon and the logo share one grid motif at different sizes, and the
 * button glyphs are built from small outlined cells. No state is kept between calls.
 */
#include "Pictures.h"

#include <QFont>
#include <QPainter>

namespace {

// A small piece of a crossword-like grid: letter cells with a few black ones.
void drawGridMotif(QPainter& p, QRect area, int cells, const char* letters)
{
    // Cells are square and sized from the width alone, so callers pass a square area. The division
    // drops any remainder; 28 / 4 gives 7 and 110 / 5 gives 22, both exact.
    const int side = area.width() / cells;
    int i = 0;
    for (int r = 0; r < cells; ++r)
        for (int c = 0; c < cells; ++c, ++i) {
            const QRect cell(area.x() + c * side, area.y() + r * side, side, side);
            // The letters start over when they run out, and i runs on across rows. The icon's
            // seven characters over four columns give the rows "P# A", "#L P", "# A#" and "L P#".
            // An empty string would divide by zero here.
            const char ch = letters[i % int(strlen(letters))];
            p.fillRect(cell, ch == '#' ? Qt::black : Qt::white);
            p.setPen(Qt::black);
            // The outline reaches one pixel past the cell's right and bottom edges, so
            // neighbouring cells share a single line.
            p.drawRect(cell);
            if (ch != '#' && ch != ' ') {
                QFont f(QStringLiteral("Arial"));
                // Two thirds of the cell, but at least 6 pixels: a side of 7 would give 4 and is
                // raised to 6, while 22 gives 14.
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
    // The origin moves to the middle of the motif, whose area runs from -55, so that the rotation
    // turns it about its own centre.
    p.translate(size.width() - 70, size.height() / 2);
    p.rotate(-12);
    p.setRenderHint(QPainter::Antialiasing, false);
    drawGridMotif(p, QRect(-55, -55, 110, 110), 5, "QUO#TE#AND#ACROSTIC");
    // Undoes the shift and tilt and brings antialiasing back, so the text below is upright and
    // measured from the picture's corner.
    p.restore();

    QFont title(QStringLiteral("Times New Roman"));
    title.setPixelSize(34);
    title.setBold(true);
    title.setItalic(true);
    p.setFont(title);
    p.setPen(QColor(0, 0, 128));
    // The text width leaves room for the motif. In a picture 400 wide the name has 250 pixels from
    // x = 12, and the motif is centred at 330.
    p.drawText(QRect(12, 20, size.width() - 150, 60), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Palimphrase"));
    QFont sub(QStringLiteral("Arial"));
    sub.setPixelSize(14);
    p.setFont(sub);
    p.setPen(Qt::black);
    p.drawText(QRect(14, 84, size.width() - 140, 50), Qt::AlignLeft | Qt::TextWordWrap,
               QStringLiteral("Acrostic puzzles to solve and to make"));
    return pm;
}

namespace {

// Leaves the pen black, so whoever draws in another colour afterwards must set the pen again, as
// the letter helper does.
void glyphCell(QPainter& p, int x, int y, int side, const QColor& fill)
{
    p.fillRect(x, y, side, side, fill);
    p.setPen(Qt::black);
    p.drawRect(x, y, side, side);
}

} // namespace

// A name that matches no branch gives a fully transparent picture, not an error.
QPixmap toolButtonGlyph(const QString& button)
{
    const QColor navy(0, 0, 128), yellow(255, 255, 0), grey(128, 128, 128);
    QPixmap pm(20, 20);
    // A new pixmap's contents are undefined, so it is cleared before anything is painted.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(9);
    f.setBold(true);
    p.setFont(f);
    auto letter = [&](int x, int y, int side, const QString& s, const QColor& c) {
        p.setPen(c);
        // Moved by one pixel because the cell's outline takes up its first row and column.
        p.drawText(QRect(x + 1, y + 1, side, side), Qt::AlignCenter, s);
    };
    if (button == QLatin1String("AcrosticBtn")) {
        // A strip of first letters, the active one lit.
        glyphCell(p, 0, 5, 6, yellow);
        glyphCell(p, 6, 5, 6, Qt::white);
        glyphCell(p, 12, 5, 6, Qt::white);
        p.fillRect(1, 14, 18, 2, navy);
    } else if (button == QLatin1String("GridBtn")) {
        // A piece of the quotation grid with a black cell.
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                glyphCell(p, 1 + c * 6, 1 + r * 6, 6, (r == 1 && c == 2) ? Qt::black : Qt::white);
        letter(1, 1, 6, QStringLiteral("A"), navy);
    } else if (button == QLatin1String("SpillBtn")) {
        // Letters falling out of an answer cell.
        glyphCell(p, 1, 1, 9, Qt::white);
        p.setPen(QPen(navy, 2));
        // The shaft of an arrow down to (17, 17); the next two lines are its head.
        p.drawLine(10, 10, 17, 17);
        p.drawLine(17, 17, 17, 12);
        p.drawLine(17, 17, 12, 17);
        p.fillRect(4, 14, 3, 3, navy);
    } else if (button == QLatin1String("AutoclueBtn")) {
        // A pencil writing a line.
        p.setPen(QPen(navy, 1));
        for (int y = 4; y <= 16; y += 4)
            p.drawLine(1, y, 9, y);
        p.setPen(QPen(QColor(128, 0, 0), 3));
        p.drawLine(18, 2, 11, 14);
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(11, 14, 10, 17);
    } else if (button == QLatin1String("CheatBtn")) {
        // A cell showing its letter in grey.
        glyphCell(p, 3, 3, 14, yellow);
        // The larger size goes on a copy, as 9 pixels would be small in a cell of 14.
        QFont big = f;
        big.setPixelSize(12);
        p.setFont(big);
        letter(3, 3, 14, QStringLiteral("?"), grey);
    } else if (button == QLatin1String("UpdateBtn")) {
        // Going round once more.
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(navy, 2));
        // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock. This one
        // runs from 30 to 310 degrees and leaves a gap of 80 on the right, with the arrowhead at
        // its 30 degree end.
        p.drawArc(QRect(3, 3, 14, 14), 30 * 16, 280 * 16);
        p.setBrush(navy);
        p.drawPolygon(QPolygon({QPoint(17, 1), QPoint(17, 8), QPoint(11, 6)}));
    }
    return pm;
}
