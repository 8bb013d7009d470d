/*
 * An application-wide event filter passes the character of a key press inside one window to the
 * handler, then lets the event go on to its receiver. Qt offers an ignored key press to the parent
 * widget next, so the filter keeps the last event and receiver to tell such a second visit from a
 * new key.
 */
#include "KeyPreview.h"
#include "ErrorGuard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

KeyPreview::KeyPreview(QWidget* window, std::function<void(int)> handler)
    : QObject(window), window_(window), handler_(std::move(handler))
{
    qApp->installEventFilter(this);
}

KeyPreview::~KeyPreview()
{
    qApp->removeEventFilter(this);
}

int KeyPreview::keyChar(const QKeyEvent& e)
{
    if (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return 0;
    switch (e.key()) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    default: break;
    }
    const QString text = e.text();
    if (text.size() != 1)
        return 0;
    const int code = text.at(0).unicode();
    // Latin-1 printable characters pass: "é" (233) is returned, while "€" (8364) and Delete (127)
    // give 0.
    return code >= 32 && code < 256 && code != 127 ? code : 0;
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    auto* w = static_cast<QWidget*>(watched);
    if (w->window() != window_)
        return false;
    // A later key may reuse the same event address, so a repeat must also arrive at the parent of
    // the previous receiver.
    const bool travelling = e == lastEvent_ && lastReceiver_ && w == static_cast<QWidget*>(lastReceiver_.data())->parentWidget();
    lastEvent_ = e;
    lastReceiver_ = watched;
    if (travelling)
        return false;
    if (const int key = keyChar(*static_cast<QKeyEvent*>(e)))
        guardEvent([&] { handler_(key); });
    return false;
}
