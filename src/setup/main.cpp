/*
 * Joins the installer window and the desktop's group server through one DdeChannel within a single
 * process.
 */
#include "Dde.h"
#include "InstallerWindow.h"
#include "MessageSeam.h"
#include "ProgramManagerServer.h"

#include <QApplication>
#include <QDir>

using namespace plxsetup;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);

    // Declared before the server so that it is destroyed after it.
    DdeChannel channel;
    ProgramManagerServer programManager(channel, ProgramManagerServer::defaultApplicationsFolder());
    QtMessageSeam messages;
    // The files come from the folder the installer is started in.
    InstallerWindow window(channel, messages, SetupMetrics::fromScreen(), QDir::currentPath());
    messages.setParent(&window);
    // Queued, so that exit() runs from the event loop and not inside the code that emits the
    // signal.
    QObject::connect(&window, &InstallerWindow::endOfProgram, &app, &QCoreApplication::exit, Qt::QueuedConnection);

    window.SetupWindow();
    // exit() has no effect before exec(), so an end requested during SetupWindow() is handled
    // here.
    if (window.isEndRequested())
        return window.exitCode();
    window.show();
    return app.exec();
}
