/*
 * Draws shapes, text and cached pictures through QPainter, using the pen, brush colour and font
 * set on the canvas. Each drawing call gets its painter from painter() and ends with
 * finishPainter(), so a subclass decides how long painting stays open. ImageCanvas keeps one
 * painter active on its image across calls and ends it only in flush(), which has to run before
 * the image's pixels are read. Text measuring and drawing share one font cache, renewed when the
 * font or resolution changes.
 */
#include "Canvas.h"
#include "Fonts.h"

#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QStaticText>

// Swaps the face name "System", in any letter case, for kSystemFontFace; other names pass through
// unchanged.
QString resolveFontFace(const QString& face)
{
    if (face.compare(QLatin1String("System"), Qt::CaseInsensitive) == 0)
        return kSystemFontFace;
    return face;
}

// All that is derived from one font at one resolution. It is replaced as a whole, so letters laid
// out for an earlier font can't be drawn with a new one.
struct Canvas::FontCache {
    // The font and resolution the rest was built from, compared in metrics() to tell whether the
    // cache still holds.
    Font font;
    int resolution;
    QFont qfont;
    QFontMetrics metrics;
    // Single letters laid out once: shaping a letter costs more than drawing it.
    QHash<QChar, QStaticText> letters;
};

// Rebuilds the cache if it is missing or stale. The reference returned points into the cache, so
// it must not be kept across a change of font.
const QFontMetrics& Canvas::metrics()
{
    if (!fontCache_ || !fontCache_->font.sameGlyphs(font) || fontCache_->resolution != resolution()) {
        const QFont f = qfont();
        fontCache_ = std::make_shared<FontCache>(FontCache{font, resolution(), f, QFontMetrics(f), {}});
    }
    return fontCache_->metrics;
}

QFont Canvas::qfont() const
{
    return qfontOf(font, resolution());
}

QFont Canvas::qfontOf(const Font& font, int resolution)
{
    QFont f(resolveFontFace(font.name));
    // A positive height is taken as pixels; otherwise the point size is converted at 72 points to
    // the inch, and the 36 rounds to nearest. Size 8 at 96 gives 804 / 72 = 11.
    const int px = font.height > 0 ? font.height : (font.size * resolution + 36) / 72;
    // Qt does not accept a pixel size of 0 or less.
    f.setPixelSize(qMax(1, px));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

namespace {

Qt::PenStyle toQt(PenStyle s)
{
    switch (s) {
    case PenStyle::Dash: return Qt::DashLine;
    case PenStyle::Dot: return Qt::DotLine;
    case PenStyle::Clear: return Qt::NoPen;
    case PenStyle::Solid: break;
    }
    return Qt::SolidLine;
}

// Widths up to 1 become 0, Qt's cosmetic pen: one device pixel wide whatever the scale.
QPen qpen(const Pen& p)
{
    QPen q(p.color);
    q.setWidth(p.width <= 1 ? 0 : p.width);
    q.setStyle(toQt(p.style));
    q.setCapStyle(Qt::SquareCap);
    q.setJoinStyle(Qt::MiterJoin);
    return q;
}

} // namespace

// The right and bottom edges are exclusive: 0, 0, 10, 10 covers pixels 0 to 9 each way. The border
// lies inside that area, drawn as four filled strips, and is solid for every pen style but Clear.
void Canvas::rectangle(int x1, int y1, int x2, int y2)
{
    if (x2 <= x1 || y2 <= y1)
        return;
    QPainter& p = painter();
    p.fillRect(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)), brushColor);
    if (pen.style != PenStyle::Clear) {
        const int w = qMax(1, pen.width);
        const QColor c = pen.color;
        // The limits keep a pen wider than the box from spilling out of it. With a height of 10
        // and a width of 3, the top strip is rows 0 to 2 and the bottom one rows 7 to 9.
        p.fillRect(QRect(QPoint(x1, y1), QPoint(x2 - 1, qMin(y2 - 1, y1 + w - 1))), c);
        p.fillRect(QRect(QPoint(x1, qMax(y1, y2 - w)), QPoint(x2 - 1, y2 - 1)), c);
        p.fillRect(QRect(QPoint(x1, y1), QPoint(qMin(x2 - 1, x1 + w - 1), y2 - 1)), c);
        p.fillRect(QRect(QPoint(qMax(x1, x2 - w), y1), QPoint(x2 - 1, y2 - 1)), c);
    }
    finishPainter();
}

void Canvas::fillRect(int x1, int y1, int x2, int y2)
{
    if (x2 <= x1 || y2 <= y1)
        return;
    // QRect built from two points includes both corners, hence the - 1.
    painter().fillRect(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)), brushColor);
    finishPainter();
}

namespace {

// More than one device pixel to a unit (a scaled desktop): a hairline there
// would be thinner than the unit it stands for, so a one-unit line is drawn
// one unit wide over the pixels that unit covers, as it is at scale 1.
bool scaledHairline(QPainter& p, const Pen& pen)
{
    return pen.width <= 1 && pen.style != PenStyle::Clear && p.device() && p.device()->devicePixelRatioF() > 1;
}

// Inside save() and restore(): the translation is for this stroke only.
void setScaledHairline(QPainter& p, const Pen& pen)
{
    QPen q = qpen(pen);
    q.setWidth(1);
    // A cosmetic pen would ignore the scale and stay one device pixel wide.
    q.setCosmetic(false);
    // A stroke is centred on its path, so half a unit's shift makes a line at 5 cover 5 to 6
    // instead of 4.5 to 5.5.
    p.translate(0.5, 0.5);
    p.setPen(q);
}

} // namespace

void Canvas::polygon(const QVector<QPoint>& points)
{
    QPainter& p = painter();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(brushColor);
    if (scaledHairline(p, pen)) {
        // Filled first without a pen, because the shift for the outline would move the filling
        // too.
        p.setPen(Qt::NoPen);
        p.drawPolygon(points.constData(), int(points.size()), Qt::OddEvenFill);
        p.save();
        setScaledHairline(p, pen);
        p.setBrush(Qt::NoBrush);
        p.drawPolygon(points.constData(), int(points.size()), Qt::OddEvenFill);
        p.restore();
    } else {
        p.setPen(qpen(pen));
        p.drawPolygon(points.constData(), int(points.size()), Qt::OddEvenFill);
    }
    finishPainter();
}

void Canvas::polyline(const QVector<QPoint>& points)
{
    QPainter& p = painter();
    p.setRenderHint(QPainter::Antialiasing, false);
    if (scaledHairline(p, pen)) {
        p.save();
        setScaledHairline(p, pen);
        p.drawPolyline(points.constData(), int(points.size()));
        p.restore();
    } else {
        p.setPen(qpen(pen));
        p.drawPolyline(points.constData(), int(points.size()));
    }
    finishPainter();
}

void Canvas::line(int x1, int y1, int x2, int y2)
{
    QPainter& p = painter();
    p.setRenderHint(QPainter::Antialiasing, false);
    if (scaledHairline(p, pen)) {
        p.save();
        setScaledHairline(p, pen);
        p.drawLine(x1, y1, x2, y2);
        p.restore();
    } else {
        p.setPen(qpen(pen));
        p.drawLine(x1, y1, x2, y2);
    }
    finishPainter();
}

void Canvas::textOut(int x, int y, const QString& text)
{
    // Must come before fontCache_ is used below: this call creates or renews it for the current
    // font.
    const QFontMetrics& fm = metrics();
    QPainter& p = painter();
    // The box behind the text is filled with the brush colour unless clearTextBox asks for what is
    // there to show through.
    if (!clearTextBox)
        p.fillRect(QRect(x, y, textWidth(text), fm.height()), brushColor);
    p.setFont(fontCache_->qfont);
    p.setPen(font.color);
    if (text.size() == 1) {
        auto it = fontCache_->letters.find(text.at(0));
        if (it == fontCache_->letters.end()) {
            QStaticText letter(text);
            letter.setTextFormat(Qt::PlainText);
            // Does the layout now, for an untransformed painter, so that later draws of this
            // letter reuse it.
            letter.prepare(QTransform(), fontCache_->qfont);
            it = fontCache_->letters.insert(text.at(0), letter);
        }
        p.drawStaticText(x, y, *it);
    } else {
        // drawText takes the baseline while y is the top of the text, so the ascent is added;
        // drawStaticText above takes the top left corner.
        p.drawText(x, y + fm.ascent(), text);
    }
    finishPainter();
}

// Calls make only when the key has no picture yet. The key must therefore cover everything that
// affects the image, or an older picture is drawn.
void Canvas::drawPicture(int x, int y, quint64 key, const std::function<QImage()>& make)
{
    auto it = pictures_.find(key);
    if (it == pictures_.end()) {
        // Kept within bounds whatever the keys: a full set starts afresh.
        if (pictures_.size() >= 4096)
            pictures_.clear();
        it = pictures_.insert(key, make());
    }
    painter().drawImage(x, y, *it);
    finishPainter();
}

int Canvas::textWidth(const QString& text)
{
    return text.size() == 1 ? metrics().horizontalAdvance(text.at(0)) : metrics().horizontalAdvance(text);
}

int Canvas::textHeight(const QString&)
{
    return metrics().height();
}

QColor Canvas::pixel(int x, int y)
{
    return readPixel(x, y);
}

ImageCanvas::ImageCanvas(QImage& image) : image_(image) {}

// Painting must end before the painter is deleted. The image is only referenced, so it has to
// outlive the canvas.
ImageCanvas::~ImageCanvas()
{
    flush();
    delete painter_;
}

// Opens the painter on first use and again after a flush, which discards its pen, font and other
// settings; the drawing methods set what they need each time.
QPainter& ImageCanvas::painter()
{
    if (!painter_)
        painter_ = new QPainter;
    if (!painter_->isActive())
        painter_->begin(&image_);
    return *painter_;
}

// Deliberately empty: the painter stays open for the next call, and flush() closes it.
void ImageCanvas::finishPainter() {}

void ImageCanvas::flush()
{
    if (painter_ && painter_->isActive())
        painter_->end();
}

QColor ImageCanvas::readPixel(int x, int y)
{
    flush();
    // x, y are in the canvas's units; the image may have more pixels to a unit.
    const qreal ratio = image_.devicePixelRatio();
    // At a ratio of 2, unit (3, 4) reads image pixel (6, 8), the top left one of that unit.
    const int px = int(x * ratio), py = int(y * ratio);
    // Outside the image the result is an invalid QColor.
    if (x < 0 || y < 0 || !image_.valid(px, py))
        return {};
    return image_.pixelColor(px, py);
}
