#include "ErrorGuard.h"
#include "FileError.h"
#include "ModalSeam.h"

void showErrorBox(const QString& text)
{
    modalSeam().messageBox(text, kApplicationTitle, MsgIcon::Stop, MsgButtons::Ok);
}

void guardEvent(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const AppError& e) {
        showErrorBox(e.message());
    } catch (const std::bad_alloc&) {
        showErrorBox(QStringLiteral("Out of memory"));
    } catch (const std::exception& e) {
        showErrorBox(QString::fromLocal8Bit(e.what()));
    }
}

PlxApplication::PlxApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(kApplicationTitle);
}

bool PlxApplication::notify(QObject* receiver, QEvent* event)
{
    bool result = false;
    guardEvent([&] { result = QApplication::notify(receiver, event); });
    return result;
}
