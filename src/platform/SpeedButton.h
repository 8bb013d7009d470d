#pragma once
#include <QPixmap>
#include <QToolButton>
#include <functional>

// A flat tool button with a picture for each of its four states (up,
// disabled, down while pressed, staying down in its group) beside its caption.
// The program draws all four from the up picture.
class SpeedButton : public QToolButton {
    Q_OBJECT
public:
    enum class State { Up, Disabled, Down, StayDown };

    explicit SpeedButton(QWidget* parent = nullptr);

    void setGlyph(const QPixmap& up);
    // The up picture drawn when the button is first painted: a button that
    // is never shown never pays for its picture.
    void setGlyphMaker(std::function<QPixmap()> make);
    State state() const;
    // The picture shown in a state, made from the up picture.
    static QPixmap statePicture(const QPixmap& up, State state);

    // Press and release of any mouse button.
    std::function<void()> onMouseDown;
    std::function<void()> onMouseUp;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void makePictures(const QPixmap& up);

    std::function<QPixmap()> glyphMaker_;
    QPixmap glyph_;
    QPixmap pictures_[4];
};
