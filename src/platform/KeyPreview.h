#pragma once
#include <QObject>
#include <QPointer>
#include <functional>

class QKeyEvent;
class QWidget;

// Lets a window see every key typed in it before the control with the focus
// does, without taking the key from that control. The handler gets the key's
// character code: a letter, a digit, punctuation, 8 for Backspace, 13 for
// Enter, 27 for Esc; keys with Ctrl or Alt held are menu keys and are not passed.
class KeyPreview : public QObject {
    Q_OBJECT
public:
    KeyPreview(QWidget* window, std::function<void(int)> handler);
    ~KeyPreview() override;

    // The character a key event types, as above; 0 when it types none.
    static int keyChar(const QKeyEvent& e);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QWidget* window_;
    std::function<void(int)> handler_;
    // A key that no control accepts travels up to the window's parents: it counts once.
    const QEvent* lastEvent_ = nullptr;
    QPointer<QObject> lastReceiver_;
};
