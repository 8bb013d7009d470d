// A stand-in dictionary with a window, for the end-to-end test: it shows a
// window titled "Stand-in Dictionary" and ends when the file named by its
// first argument appears.
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString stopFile = app.arguments().value(1);
    QLabel window(QStringLiteral("Stand-in Dictionary"));
    window.setWindowTitle(QStringLiteral("Stand-in Dictionary"));
    window.resize(300, 200);
    window.move(600, 400);
    window.show();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (stopFile.isEmpty() || QFileInfo::exists(stopFile))
            app.quit();
    });
    poll.start(50);
    QTimer::singleShot(60000, &app, &QApplication::quit);
    return app.exec();
}
