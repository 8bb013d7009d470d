/*
 * Filters the whole application's events to offer one window's key presses to a handler before the
 * focused widget sees them.
 */
#include "WindowKeys.h"

#include "platform/ErrorGuard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

WindowKeys::WindowKeys(QWidget* window, std::function<bool(const QKeyEvent&)> handler)
    : QObject(window), window_(window), handler_(std::move(handler))
{
    qApp->installEventFilter(this);
}

WindowKeys::~WindowKeys()
{
    qApp->removeEventFilter(this);
}

bool WindowKeys::eventFilter(QObject* watched, QEvent* e)
{
    // Dialogs are windows of their own, and the QWindow is no widget, so their key events pass by.
    if (e->type() != QEvent::KeyPress || !watched->isWidgetType()
        || static_cast<QWidget*>(watched)->window() != window_)
        return false;
    bool taken = false;
    guardEvent([&] { taken = handler_(*static_cast<QKeyEvent*>(e)); });
    return taken;
}
