#pragma once
#include <QColor>
#include <QFrame>
#include <QString>

// A panel: a plain container with an optional centred caption and a bevel.
class Panel : public QFrame {
    Q_OBJECT
public:
    enum class Bevel { None, Raised, Lowered };

    explicit Panel(QWidget* parent = nullptr);

    QString caption() const { return caption_; }
    void setCaption(const QString& text);
    void setBevel(Bevel outer, int borderWidth, bool singleBorder);
    void setColor(const QColor& background);
    void setFontColor(const QColor& c);
    QColor fontColor() const { return fontColor_; }
    // Without word wrap the caption stays on one line; one too long for the
    // panel starts at its left and is cut at its right edge.
    void setWordWrap(bool on);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QString caption_;
    QColor fontColor_ = Qt::black;
    Bevel bevel_ = Bevel::Raised;
    int borderWidth_ = 0;
    bool singleBorder_ = false;
    bool wordWrap_ = true;
};
