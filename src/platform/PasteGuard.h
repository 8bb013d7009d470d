#pragma once
class QObject;
class QEvent;

// Qt's text controls dereference the clipboard's data without looking when a
// paste arrives with nothing on the clipboard (nothing copied since login, or
// the program that owned it has ended). True for a paste (its key or a
// middle click) into any edit while the clipboard it would read holds no
// text: the application drops such an event, so the paste does nothing.
bool isPasteOfNothing(QObject* receiver, QEvent* event);
