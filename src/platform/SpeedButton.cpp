/*
 * Paints a push button by hand from cached pictures and reports mouse presses and releases through
 * two optional callbacks. A glyph set directly is turned into its four pictures at once, while a
 * glyph maker waits until the next paint, which runs it and fills the same cache. Each paint asks
 * for the current state once and uses it to pick the picture, the face, the bevel and the caption
 * colour.
 */
#include "SpeedButton.h"
#include "ErrorGuard.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
const QColor kFace(192, 192, 192), kShadow(128, 128, 128), kLight(255, 255, 255), kDark(0, 0, 0);
constexpr int kGap = 6;
} // namespace

SpeedButton::SpeedButton(QWidget* parent) : QToolButton(parent)
{
    // Qt no longer clears the background first, so paintEvent has to fill the whole rectangle
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SpeedButton::setGlyph(const QPixmap& up)
{
    // A maker still waiting would otherwise replace this glyph at the next paint.
    glyphMaker_ = nullptr;
    makePictures(up);
    update();
}

void SpeedButton::setGlyphMaker(std::function<QPixmap()> make)
{
    glyphMaker_ = std::move(make);
    update();
}

void SpeedButton::makePictures(const QPixmap& up)
{
    glyph_ = up;
    for (State s : {State::Up, State::Disabled, State::Down, State::StayDown})
        pictures_[int(s)] = statePicture(up, s);
}

SpeedButton::State SpeedButton::state() const
{
    // The order decides: a disabled button looks disabled even when checked, and a checked one
    // being pressed looks pressed.
    if (!isEnabled())
        return State::Disabled;
    if (isDown())
        return State::Down;
    if (isChecked())
        return State::StayDown;
    return State::Up;
}

QPixmap SpeedButton::statePicture(const QPixmap& up, State state)
{
    if (up.isNull())
        return {};
    // One pixel larger each way, so that the shifted copies are not cut off: a 16 x 16 glyph gives
    // 17 x 17 pictures.
    QPixmap out(up.size() + QSize(1, 1));
    out.fill(Qt::transparent);
    QPainter p(&out);
    switch (state) {
    case State::Up:
        p.drawPixmap(0, 0, up);
        break;
    case State::Down:
    case State::StayDown:
        // Pressed in: the picture moves one pixel down and right.
        p.drawPixmap(1, 1, up);
        break;
    case State::Disabled: {
        // Etched: the shape in shadow grey over a white copy one pixel off.
        QPixmap shape(up.size());
        shape.fill(Qt::transparent);
        QPainter sp(&shape);
        sp.drawPixmap(0, 0, up);
        // SourceIn keeps the glyph's transparency and replaces its colours, leaving a flat
        // silhouette.
        sp.setCompositionMode(QPainter::CompositionMode_SourceIn);
        sp.fillRect(shape.rect(), kLight);
        sp.end();
        p.drawPixmap(1, 1, shape);
        QPainter gp(&shape);
        gp.setCompositionMode(QPainter::CompositionMode_SourceIn);
        gp.fillRect(shape.rect(), kShadow);
        gp.end();
        p.drawPixmap(0, 0, shape);
        break;
    }
    }
    return out;
}

void SpeedButton::paintEvent(QPaintEvent*)
{
    if (glyphMaker_) {
        // Taken out before the call, so it runs once and a maker set during the call is kept for
        // the next paint.
        const auto make = std::move(glyphMaker_);
        glyphMaker_ = nullptr;
        makePictures(make());
    }
    QPainter p(this);
    const State s = state();
    const QRect r = rect();
    const bool in = s == State::Down || s == State::StayDown;
    if (s == State::StayDown) {
        // A button that stays down shows a lighter, dotted face.
        QBrush dots(kLight, Qt::Dense4Pattern);
        p.fillRect(r, kFace);
        p.fillRect(r, dots);
    } else {
        p.fillRect(r, kFace);
    }
    // The bevel: raised when up, sunken when down.
    const QColor topLeft = in ? kShadow : kLight, bottomRight = in ? kLight : kShadow;
    p.setPen(topLeft);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(bottomRight);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    if (in) {
        p.setPen(kDark);
        p.drawLine(r.left() + 1, r.top() + 1, r.right() - 1, r.top() + 1);
        p.drawLine(r.left() + 1, r.top() + 1, r.left() + 1, r.bottom() - 1);
    }

    const QPixmap& pic = pictures_[int(s)];
    const QFontMetrics fm(font());
    const int textW = fm.horizontalAdvance(text());
    const int total = (pic.isNull() ? 0 : pic.width() + kGap) + textW;
    // Picture, gap and caption are centred as one block: 100 wide with a 17 pixel picture and 40
    // of text gives (100 - 63) / 2 = 18, and the caption starts at 41.
    int x = (r.width() - total) / 2;
    // The down pictures carry their own one-pixel shift; the caption moves with them.
    const int shift = in ? 1 : 0;
    if (!pic.isNull()) {
        p.drawPixmap(x, (r.height() - pic.height()) / 2, pic);
        x += pic.width() + kGap;
    }
    x += shift;
    p.setFont(font());
    QColor caption = palette().color(QPalette::ButtonText);
    if (s == State::Disabled) {
        p.setPen(kLight);
        p.drawText(QRect(x + 1, shift + 1, textW + 1, r.height()), Qt::AlignVCenter | Qt::AlignLeft, text());
        caption = kShadow;
    }
    p.setPen(caption);
    p.drawText(QRect(x, shift, textW, r.height()), Qt::AlignVCenter | Qt::AlignLeft, text());
}

void SpeedButton::mousePressEvent(QMouseEvent* e)
{
    if (onMouseDown)
        guardEvent([this] { onMouseDown(); });
    // The handler runs before the base class marks the button as down; on release the order is
    // reversed, so clicked handlers have run before onMouseUp.
    QToolButton::mousePressEvent(e);
}

void SpeedButton::mouseReleaseEvent(QMouseEvent* e)
{
    QToolButton::mouseReleaseEvent(e);
    if (onMouseUp)
        guardEvent([this] { onMouseUp(); });
}
