/*
 * Paints a panel from the outside in: the single black border, the bevel, then the caption in what
 * is left. Each step shrinks the same rectangle, so their order decides the layout. The setters
 * store the look and ask for a repaint.
 */
#include "Panel.h"

#include <QPainter>

Panel::Panel(QWidget* parent) : QFrame(parent)
{
    setAutoFillBackground(true);
    setColor(QColor(192, 192, 192));
}

void Panel::setCaption(const QString& text)
{
    if (text == caption_)
        return;
    caption_ = text;
    update();
}

void Panel::setBevel(Bevel outer, int borderWidth, bool singleBorder)
{
    bevel_ = outer;
    borderWidth_ = borderWidth;
    singleBorder_ = singleBorder;
    update();
}

void Panel::setColor(const QColor& background)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, background);
    setPalette(p);
}

void Panel::setFontColor(const QColor& c)
{
    fontColor_ = c;
    update();
}

void Panel::setWordWrap(bool on)
{
    wordWrap_ = on;
    update();
}

void Panel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QRect r = rect();
    if (singleBorder_) {
        p.setPen(Qt::black);
        // An outlined rectangle covers one pixel more than its width and height, so it is made
        // smaller to keep the right and bottom edges inside the panel.
        p.drawRect(r.adjusted(0, 0, -1, -1));
        r.adjust(1, 1, -1, -1);
    }
    const auto bevelAt = [&](QRect b, bool lowered) {
        p.setPen(lowered ? QColor(128, 128, 128) : Qt::white);
        p.drawLine(b.topLeft(), b.topRight());
        p.drawLine(b.topLeft(), b.bottomLeft());
        p.setPen(lowered ? Qt::white : QColor(128, 128, 128));
        p.drawLine(b.bottomLeft(), b.bottomRight());
        p.drawLine(b.topRight(), b.bottomRight());
    };
    if (bevel_ != Bevel::None) {
        bevelAt(r, bevel_ == Bevel::Lowered);
        // The bevel line takes one pixel and borderWidth_ adds to it: a width of 2 leaves 94 of
        // 100 pixels for the caption. Without a bevel, borderWidth_ has no effect.
        r.adjust(1 + borderWidth_, 1 + borderWidth_, -1 - borderWidth_, -1 - borderWidth_);
    }
    if (!caption_.isEmpty()) {
        p.setFont(font());
        p.setPen(fontColor_);
        int flags = Qt::AlignCenter | Qt::TextWordWrap;
        // Centring a line that is too long would cut off its beginning as well, so it starts at
        // the left.
        if (!wordWrap_)
            flags = p.fontMetrics().horizontalAdvance(caption_) > r.width() ? Qt::AlignLeft | Qt::AlignVCenter
                                                                            : Qt::AlignCenter;
        p.drawText(r, flags, caption_);
    }
}
