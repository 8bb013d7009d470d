#include "PaintBox.h"
#include "ErrorGuard.h"

#include <QMouseEvent>
#include <QPainter>

PaintBox::PaintBox(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    canvas_ = std::make_unique<ImageCanvas>(image_);
}

void PaintBox::fitImage()
{
    // Whatever reads, shows or replaces the picture sees all drawing done so far.
    canvas_->flush();
    const QSize s = size();
    if (image_.size() == s)
        return;
    QImage fresh(s.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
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
    fitImage();
    QPainter p(this);
    p.drawImage(0, 0, image_);
}

void PaintBox::resizeEvent(QResizeEvent*)
{
    if (isVisible())
        guardEvent([this] { repaintBox(); });
}

void PaintBox::showEvent(QShowEvent*)
{
    guardEvent([this] { repaintBox(); });
}

void PaintBox::mousePressEvent(QMouseEvent* e)
{
    if (onMouseDown) {
        const QPoint pos = e->position().toPoint();
        guardEvent([&] { onMouseDown(e->button(), e->modifiers(), pos.x(), pos.y()); });
    }
}
