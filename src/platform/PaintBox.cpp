#include "PaintBox.h"
#include "ErrorGuard.h"

#include <QMouseEvent>
#include <QPainter>

PaintBox::PaintBox(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    canvas_ = std::make_unique<ImageCanvas>(image_);
}

bool PaintBox::imageFits()
{
    const qreal ratio = devicePixelRatioF();
    const QSize device = (QSizeF(size().expandedTo(QSize(1, 1))) * ratio).toSize();
    return !image_.isNull() && image_.size() == device && image_.devicePixelRatio() == ratio;
}

void PaintBox::fitImage()
{
    // Whatever reads, shows or replaces the picture sees all drawing done so far.
    canvas_->flush();
    if (imageFits())
        return;
    // The image has the screen's pixels, so that a scaled desktop gets letters
    // and lines drawn at its full resolution; the program draws in the
    // control's own coordinates all the same.
    const qreal ratio = devicePixelRatioF();
    QImage fresh((QSizeF(size().expandedTo(QSize(1, 1))) * ratio).toSize(), QImage::Format_RGB32);
    fresh.setDevicePixelRatio(ratio);
    fresh.fill(Qt::white);
    if (!image_.isNull()) {
        QPainter p(&fresh);
        p.drawImage(0, 0, image_);
    }
    image_.swap(fresh);
}

Canvas& PaintBox::canvas()
{
    fitImage();
    return *canvas_;
}

const QImage& PaintBox::image()
{
    fitImage();
    return image_;
}

void PaintBox::repaintBox()
{
    // A hidden box paints when it is shown, as a window system would.
    if (!isVisible())
        return;
    fitImage();
    if (onPaint)
        onPaint();
    update();
}

void PaintBox::paintEvent(QPaintEvent*)
{
    // Moved to a screen of another scale: drawn afresh at its resolution.
    if (!imageFits() && !image_.isNull() && image_.devicePixelRatio() != devicePixelRatioF())
        guardPaintEvent([this] {
            fitImage();
            if (onPaint)
                onPaint();
        });
    fitImage();
    QPainter p(this);
    p.drawImage(0, 0, image_);
}

void PaintBox::resizeEvent(QResizeEvent*)
{
    if (isVisible())
        guardPaintEvent([this] { repaintBox(); });
}

void PaintBox::showEvent(QShowEvent*)
{
    guardPaintEvent([this] { repaintBox(); });
}

void PaintBox::mousePressEvent(QMouseEvent* e)
{
    if (onMouseDown) {
        const QPoint pos = e->position().toPoint();
        guardEvent([&] { onMouseDown(e->button(), e->modifiers(), pos.x(), pos.y()); });
    }
}
