#pragma once
#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QVector>
#include <functional>
#include <memory>

class QPainter;

enum class PenStyle { Solid, Dash, Dot, Clear };

struct Pen {
    QColor color = Qt::black;
    int width = 1;
    PenStyle style = PenStyle::Solid;
};

// A font as the program names it: a face, a size in points or a character
// height in pixels (height wins when set), style and colour.
struct Font {
    QString name = QStringLiteral("System");
    int size = 10;    // points
    int height = 0;   // pixels; 0 = use size
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QColor color = Qt::black;

    // Same face, size and style (the colour does not change the glyphs).
    bool sameGlyphs(const Font& o) const
    {
        return size == o.size && height == o.height && bold == o.bold && italic == o.italic
            && underline == o.underline && name == o.name;
    }
};

// The drawing surface the program draws on: the state (brush, pen, font) is
// set first and every drawing call uses it. Rectangles are given as left, top,
// right, bottom with the right and bottom edges exclusive.
class Canvas {
public:
    virtual ~Canvas() = default;

    QColor brushColor = Qt::white;
    // Text leaves what is under its box as it is (a clear brush for text).
    bool clearTextBox = false;
    Pen pen;
    Font font;

    // The drawing calls are virtual so that a recording canvas can keep them.
    // Fill with the brush and outline with the pen, inside the rectangle.
    virtual void rectangle(int x1, int y1, int x2, int y2);
    virtual void fillRect(int x1, int y1, int x2, int y2);
    virtual void polygon(const QVector<QPoint>& points);
    virtual void polyline(const QVector<QPoint>& points);
    virtual void line(int x1, int y1, int x2, int y2);
    // Text with its top-left corner at (x, y), over a box in the brush colour
    // unless clearTextBox is set.
    virtual void textOut(int x, int y, const QString& text);
    // A picture the caller makes once and the canvas keeps under its key,
    // drawn over what is there (transparent pixels let it show through): small
    // labels beside the letters cost one copy, not a change of font.
    void drawPicture(int x, int y, quint64 key, const std::function<QImage()>& make);
    int textWidth(const QString& text);
    int textHeight(const QString& text);
    QColor pixel(int x, int y);

    // Pixels per inch used to turn point sizes into pixels.
    virtual int resolution() const = 0;
    QFont qfont() const;
    // The font a Font names at a resolution, as a canvas draws it.
    static QFont qfontOf(const Font& font, int resolution);
    // Ends any drawing still open, so that the surface can be read, copied or replaced.
    virtual void flush() {}

protected:
    // A painter ready to draw; finishPainter() is called after every call.
    virtual QPainter& painter() = 0;
    virtual void finishPainter() {}
    virtual QColor readPixel(int x, int y) = 0;

private:
    // The font and its metrics, made again only when the font changes: a grid
    // paint measures and draws hundreds of letters in one font.
    const QFontMetrics& metrics();
    struct FontCache;
    std::shared_ptr<FontCache> fontCache_;
    QHash<quint64, QImage> pictures_;
};

// Draws on an image the caller owns, at screen resolution. The painter stays
// open between calls (opening one per call costs more than the drawing);
// flush() closes it.
class ImageCanvas : public Canvas {
public:
    explicit ImageCanvas(QImage& image);
    ~ImageCanvas() override;
    int resolution() const override { return 96; }
    void flush() override;

protected:
    QPainter& painter() override;
    void finishPainter() override;
    QColor readPixel(int x, int y) override;

private:
    QImage& image_;
    QPainter* painter_ = nullptr;
};

// Draws through a painter that stays open across calls (a printer page).
class PainterCanvas : public Canvas {
public:
    PainterCanvas(QPainter& painter, int resolution) : painter_(painter), resolution_(resolution) {}
    int resolution() const override { return resolution_; }

protected:
    QPainter& painter() override { return painter_; }
    QColor readPixel(int, int) override { return {}; }

private:
    QPainter& painter_;
    int resolution_;
};
