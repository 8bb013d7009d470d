#pragma once
#include <QObject>
#include <functional>

class QKeyEvent;
class QWidget;

// The keys the aids answer that the window system would otherwise keep for
// itself (arrows, Tab, Ctrl+Z): every key pressed in the window is offered to
// the handler first, and one it takes goes no further.
class WindowKeys : public QObject {
    Q_OBJECT
public:
    WindowKeys(QWidget* window, std::function<bool(const QKeyEvent&)> handler);
    ~WindowKeys() override;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QWidget* window_;
    std::function<bool(const QKeyEvent&)> handler_;
};
