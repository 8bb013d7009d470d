// A stand-in dictionary with a window, for the end-to-end tests: it shows a
// window titled "Stand-in Dictionary", hides it on Esc as some dictionaries
// do, and ends when the file named by its first argument appears. When another
// program maps its hidden window again it draws it, as a program that paints
// on every expose does (Qt itself would leave a window it hid unpainted).
#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <QWindow>

namespace {

class StandIn : public QLabel {
public:
    using QLabel::QLabel;

    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched == windowHandle() && e->type() == QEvent::Expose && !isVisible() && windowHandle()->isExposed())
            QTimer::singleShot(0, this, [this] { show(); });
        return QLabel::eventFilter(watched, e);
    }

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        if (e->key() == Qt::Key_Escape)
            hide();
        else
            QLabel::keyPressEvent(e);
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Hidden is not ended: the program runs on with no window shown.
    app.setQuitOnLastWindowClosed(false);
    const QString stopFile = app.arguments().value(1);
    StandIn window(QStringLiteral("Stand-in Dictionary"));
    window.setWindowTitle(QStringLiteral("Stand-in Dictionary"));
    window.setAlignment(Qt::AlignCenter);
    window.resize(300, 200);
    window.move(600, 400);
    window.show();
    window.windowHandle()->installEventFilter(&window);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (stopFile.isEmpty() || QFileInfo::exists(stopFile))
            app.quit();
    });
    poll.start(50);
    QTimer::singleShot(60000, &app, &QApplication::quit);
    return app.exec();
}
