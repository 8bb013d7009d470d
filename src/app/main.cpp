#include "Palimphrase.h"
#include "Windows.h"
#include "aids/AidsController.h"
#include "assist/ProposeCommand.h"
#include "puzzle/AidSwitches.h"
#include "assist/MakeCommand.h"
#include "exchange/ExchangeCommand.h"
#include "platform/ErrorGuard.h"
#include "platform/Program.h"
#include "platform/IniFile.h"
#include "puzzle/SharedState.h"

#include <QScreen>
#include <optional>

int main(int argc, char** argv)
{
    // --export, --import and --help do their work without a window.
    if (argc > 1 && isExchangeCommand({QString::fromLocal8Bit(argv[1])})) {
        QCoreApplication core(argc, argv);
        QTextStream out(stdout), err(stderr);
        return runExchangeCommand(QCoreApplication::arguments().mid(1), out, err);
    }
    // --make too: a whole puzzle from a quotation.
    if (argc > 1 && isMakeCommand({QString::fromLocal8Bit(argv[1])})) {
        QCoreApplication core(argc, argv);
        QTextStream out(stdout), err(stderr);
        return runMakeCommand(QCoreApplication::arguments().mid(1), out, err);
    }
    // --propose prints acrostics for a quotation, without a window.
    if (argc > 1 && isProposeCommand({QString::fromLocal8Bit(argv[1])})) {
        QCoreApplication core(argc, argv);
        QTextStream out(stdout), err(stderr);
        return runProposeCommand(QCoreApplication::arguments().mid(1), out, err);
    }
    PlxApplication app(argc, argv);
    program().path = QCoreApplication::applicationFilePath();
    program().arguments = QCoreApplication::arguments().mid(1);

    // Start-up goes through the guard like every event: nothing ends the
    // program with an uncaught exception.
    std::optional<ProgramWindows> windows;
    guardEvent([&] {
        windows.emplace(createWindows());
        // The aids take their switches from the settings file; a program that
        // never reads them (a test) is the classic one.
        if (settings)
            loadAids(*settings);
        windows->main->Aids->AidsChanged();
        // Without a window manager a maximise request does nothing, so the
        // window is given the work area first.
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            windows->main->setGeometry(screen->availableGeometry());
        windows->main->showMaximized();
    });
    if (!windows)
        return 1;
    return app.exec();
}
