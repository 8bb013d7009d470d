#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>

namespace plxsetup {

// The conversation messages, numbered as the protocol numbers them.
inline constexpr quint16 WM_DDE_INITIATE = 0x03E0;
inline constexpr quint16 WM_DDE_TERMINATE = 0x03E1;
inline constexpr quint16 WM_DDE_ACK = 0x03E4;
inline constexpr quint16 WM_DDE_EXECUTE = 0x03E8;

// A window taking part in a conversation; 0 names none.
using DdeHandle = quint32;

struct DdeMessage {
    quint16 message = 0;
    DdeHandle sender = 0;
    QString application;  // initiate, and its acknowledgement
    QString topic;
    bool positive = true;  // acknowledgement status
    QByteArray commands;   // execute, and the block handed back by its acknowledgement
};

inline DdeMessage makeDdeMessage(quint16 message, DdeHandle sender, const QString& application = {},
                                 const QString& topic = {})
{
    DdeMessage m;
    m.message = message;
    m.sender = sender;
    m.application = application;
    m.topic = topic;
    return m;
}

class DdeWindow {
public:
    virtual ~DdeWindow() = default;
    virtual void ddeMessage(const DdeMessage& message) = 0;
};

// The medium between windows: a synchronous send, a broadcast that returns
// once every window has handled it, and a post that arrives from the event
// loop (dropped when its window has gone by then).
class DdeChannel : public QObject {
    Q_OBJECT
public:
    DdeHandle addWindow(DdeWindow* window);
    void removeWindow(DdeHandle handle);
    bool isWindow(DdeHandle handle) const;

    void send(DdeHandle to, const DdeMessage& message);
    void sendToAll(const DdeMessage& message);  // every window but the sender
    bool post(DdeHandle to, const DdeMessage& message);

private:
    QHash<DdeHandle, DdeWindow*> windows;
    QList<DdeHandle> order;
    DdeHandle lastHandle = 0;
};

}  // namespace plxsetup
