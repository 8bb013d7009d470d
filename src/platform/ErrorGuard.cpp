/*
 * Runs handlers inside a try block and turns the exceptions it catches into an error box, shown at
 * once or, for paint handlers, from a later turn of the event loop.
 */
#include "ErrorGuard.h"
#include "FileError.h"
#include "ModalSeam.h"
#include "PasteGuard.h"

#include <QTimer>

namespace {

void guardWith(const std::function<void()>& handler, void (*report)(const QString&))
{
    try {
        handler();
    } catch (const AppError& e) {
        // Caught ahead of std::exception, its base, so that the QString message is shown without a
        // detour through 8-bit text.
        report(e.message());
    } catch (const std::bad_alloc&) {
        report(QStringLiteral("Out of memory"));
    } catch (const std::exception& e) {
        report(QString::fromLocal8Bit(e.what()));
    }
}

} // namespace

void showErrorBox(const QString& text)
{
    modalSeam().messageBox(text, kApplicationTitle, MsgIcon::Stop, MsgButtons::Ok);
}

void showErrorBoxLater(const QString& text)
{
    // The text is captured by value because the caller's string may be gone when the timer fires.
    QTimer::singleShot(0, qApp, [text] { showErrorBox(text); });
}

void guardEvent(const std::function<void()>& handler)
{
    guardWith(handler, showErrorBox);
}

void guardPaintEvent(const std::function<void()>& handler)
{
    guardWith(handler, showErrorBoxLater);
}

PlxApplication::PlxApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(kApplicationTitle);
}

bool PlxApplication::notify(QObject* receiver, QEvent* event)
{
    if (isPasteOfNothing(receiver, event))
        return true;
    // Stays false when the handler throws.
    bool result = false;
    guardEvent([&] { result = QApplication::notify(receiver, event); });
    return result;
}
