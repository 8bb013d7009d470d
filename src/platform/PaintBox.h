#pragma once
#include "Canvas.h"

#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>

// A control whose picture lives in a backing image the size of the control.
// The paint handler draws the whole picture into that image; other handlers
// draw into it through canvas() and their drawings stay until the next full
// paint. A window-system expose only copies the image to the screen.
class PaintBox : public QWidget {
    Q_OBJECT
public:
    explicit PaintBox(QWidget* parent = nullptr);

    std::function<void()> onPaint;
    // Mouse-down with the button, the modifiers and the position in the box.
    std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, int, int)> onMouseDown;

    // The canvas of the backing image; its state (brush, pen, font) persists.
    // It draws in the control's coordinates; the image itself has the
    // screen's device pixels (twice as many each way on a desktop scaled by 2).
    Canvas& canvas();
    const QImage& image();

    // Runs the paint handler now and shows the result; a hidden box waits
    // until it is shown.
    void repaintBox();

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void showEvent(QShowEvent*) override;
    void mousePressEvent(QMouseEvent*) override;

private:
    bool imageFits();
    void fitImage();

    QImage image_;
    std::unique_ptr<ImageCanvas> canvas_;
};
