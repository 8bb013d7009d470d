#include "Palimphrase.h"
#include "Windows.h"
#include "platform/ErrorGuard.h"
#include "platform/Program.h"

#include <QScreen>

int main(int argc, char** argv)
{
    PlxApplication app(argc, argv);
    program().path = QCoreApplication::applicationFilePath();
    program().arguments = QCoreApplication::arguments().mid(1);

    ProgramWindows windows = createWindows();
    // Without a window manager a maximise request does nothing, so the window
    // is given the work area first.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        windows.main->setGeometry(screen->availableGeometry());
    windows.main->showMaximized();
    return app.exec();
}
