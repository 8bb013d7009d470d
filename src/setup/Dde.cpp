/*
 * Passes messages between windows registered by handle. The hash finds a window by its handle and
 * the list keeps registration order for broadcasts, so adding and removing must change both. send
 * runs the receiver before it returns, while post leaves the same send to the event loop.
 */
#include "Dde.h"

namespace plxsetup {

DdeHandle DdeChannel::addWindow(DdeWindow* window)
{
    // Counting up before use makes the first handle 1, which leaves 0 free to mean no window.
    const DdeHandle handle = ++lastHandle;
    windows.insert(handle, window);
    order.append(handle);
    return handle;
}

void DdeChannel::removeWindow(DdeHandle handle)
{
    windows.remove(handle);
    order.removeAll(handle);
}

bool DdeChannel::isWindow(DdeHandle handle) const
{
    return windows.contains(handle);
}

void DdeChannel::send(DdeHandle to, const DdeMessage& message)
{
    if (DdeWindow* window = windows.value(to))
        window->ddeMessage(message);
}

void DdeChannel::sendToAll(const DdeMessage& message)
{
    // A window may come or go while it handles the broadcast.
    const QList<DdeHandle> receivers = order;
    for (DdeHandle to : receivers) {
        if (to != message.sender)
            send(to, message);
    }
}

bool DdeChannel::post(DdeHandle to, const DdeMessage& message)
{
    // True means only that the message was queued; the lookup is made again in send when it is
    // delivered.
    if (!isWindow(to))
        return false;
    QMetaObject::invokeMethod(
        this, [this, to, message] { send(to, message); }, Qt::QueuedConnection);
    return true;
}

}  // namespace plxsetup
