// The yardstick for plxwdemo's start-up: a maximised main window with a menu
// bar and one widget that paints. With PLXWDEMO_QUIT_AFTER_FIRST_PAINT set it
// ends at its first paint, as plxwdemo does.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <cstdio>
#include <unistd.h>

namespace {

class Board : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(0, 192, 192));
        p.setFont(QFont(QStringLiteral("Arial"), 10, QFont::Bold));
        for (int r = 0; r < 10; ++r)
            for (int c = 0; c < 14; ++c) {
                const QRect cell(40 + c * 30, 30 + r * 30, 30, 30);
                p.fillRect(cell, (r + c) % 5 ? Qt::white : Qt::black);
                p.drawRect(cell);
                p.drawText(cell, Qt::AlignCenter, QString(QChar('A' + (r * 14 + c) % 26)));
            }
        // Ends as plxwdemo does: once the painted window has gone to the display,
        // without the clean-up at the end of a run.
        static const bool quitAfterPaint = qEnvironmentVariableIsSet("PLXWDEMO_QUIT_AFTER_FIRST_PAINT");
        if (quitAfterPaint)
            QMetaObject::invokeMethod(qApp, [] { std::fflush(nullptr); ::_exit(0); }, Qt::QueuedConnection);
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    for (const char* title : {"&File", "&Options", "&Help"}) {
        QMenu* menu = window.menuBar()->addMenu(QString::fromLatin1(title));
        menu->addAction(QStringLiteral("&Open..."));
        menu->addSeparator();
        menu->addAction(QStringLiteral("E&xit"), &window, &QWidget::close);
    }
    window.setCentralWidget(new Board);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    return app.exec();
}
