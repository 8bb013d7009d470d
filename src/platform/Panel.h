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

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QString caption_;
    QColor fontColor_ = Qt::black;
    Bevel bevel_ = Bevel::Raised;
    int borderWidth_ = 0;
    bool singleBorder_ = false;
};
