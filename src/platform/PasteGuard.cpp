/*
 * Recognises a paste by key or middle button into an edit and checks the clipboard that this kind
 * of paste reads: the ordinary one for the key, the selection for the mouse. The clipboard is
 * asked last, after the cheaper tests on the event and its receiver.
 */
#include "PasteGuard.h"

#include <QAbstractSpinBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

bool isEdit(const QObject* o)
{
    return qobject_cast<const QLineEdit*>(o) || qobject_cast<const QTextEdit*>(o)
        || qobject_cast<const QPlainTextEdit*>(o) || qobject_cast<const QAbstractSpinBox*>(o);
}

// Keys go to the edit itself, mouse events of the multi-line edits to their viewport.
bool isEditOrItsViewport(const QObject* o)
{
    // Only the direct parent is looked at, which is enough for a viewport.
    return o && (isEdit(o) || (o->isWidgetType() && isEdit(o->parent())));
}

bool clipboardHasText(QClipboard::Mode mode)
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return false;
    const QMimeData* data = clipboard->mimeData(mode);
    return data && data->hasText();
}

} // namespace

bool isPasteOfNothing(QObject* receiver, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        return static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste) && isEditOrItsViewport(receiver)
            && !clipboardHasText(QClipboard::Clipboard);
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        // Where the platform has no mouse selection, a middle click does not paste from one, so
        // the event is let through.
        return static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton && isEditOrItsViewport(receiver)
            && QGuiApplication::clipboard() && QGuiApplication::clipboard()->supportsSelection()
            && !clipboardHasText(QClipboard::Selection);
    default:
        return false;
    }
}
