/*
 * Gives the installer tests a world they control: source files with known bytes, message boxes
 * that are recorded instead of shown, and a server that answers DDE as the test tells it. Rig ties
 * these to one InstallerWindow over a shared channel, with HOME pointing at a temporary folder. A
 * test sets the target, calls the window, then pumps the event loop so that posted messages
 * arrive. Afterwards it reads what the boxes and the server recorded.
 */
#include "SetupFixture.h"

#include "FileList.h"

#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace plxtest {

void ScriptedMessages::messageBox(const QString &text, const QString &caption, Icon icon)
{
    // Recorded before the hook runs, so the hook already finds its own box in the list.
    shown.append({text, caption, icon});
    if (onShow)
        onShow(shown.back());
}

ScriptedServer::ScriptedServer(DdeChannel &channel, bool answers)
    : channel(channel), self(channel.addWindow(this)), answers(answers)
{
}

ScriptedServer::~ScriptedServer()
{
    channel.removeWindow(self);
}

void ScriptedServer::ddeMessage(const DdeMessage &message)
{
    received.append(message);
    if (message.message == WM_DDE_INITIATE && answers) {
        // Remembered because ackHeldExecute and terminate have no incoming message to take the
        // address from; both need an answered INITIATE first.
        client = message.sender;
        channel.send(message.sender,
                     makeDdeMessage(WM_DDE_ACK, self, message.application, message.topic));
    } else if (message.message == WM_DDE_EXECUTE && onExecute != Execute::Hold) {
        DdeMessage ack = makeDdeMessage(WM_DDE_ACK, self);
        ack.positive = onExecute == Execute::AckPositive;
        ack.commands = message.commands;
        channel.post(message.sender, ack);
    }
}

void ScriptedServer::ackHeldExecute(bool positive)
{
    DdeMessage ack = makeDdeMessage(WM_DDE_ACK, self);
    ack.positive = positive;
    channel.post(client, ack);
}

void ScriptedServer::terminate()
{
    channel.post(client, makeDdeMessage(WM_DDE_TERMINATE, self));
}

int ScriptedServer::count(quint16 message) const
{
    return int(std::count_if(received.begin(), received.end(),
                             [message](const DdeMessage &m) { return m.message == message; }));
}

QByteArray Distribution::bytes(int size, int seed)
{
    QByteArray data(size, Qt::Uninitialized);
    // A xorshift generator: the same size and seed give the same bytes. Its state must not be
    // zero, or every byte would be zero, hence the large start value.
    quint32 state = 2463534242u + quint32(seed);
    for (char &c : data) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        c = char(state);
    }
    return data;
}

Distribution::Distribution()
{
    // Sizes grow with the index, so file 1 has 227 bytes and file 2 has 324. The program's 5000
    // bytes make four full blocks and 904 more.
    for (int i = 0; i < int(fileList.size()); ++i) {
        const QString name = QLatin1String(fileList[i]);
        // The program spans several 1024-byte blocks and ends mid-block;
        // one sound is empty.
        const int size = i == 0 ? 5000 : name == QLatin1String("plxsfx3.wav") ? 0 : 130 + 97 * i;
        write(name, bytes(size, i));
    }
}

void Distribution::write(const QString &name, const QByteArray &data)
{
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
        ADD_FAILURE() << "cannot write fixture " << name.toStdString();
    contents[name] = data;
}

Rig::Rig(int serverCount, const QString &currentDirectory) : savedHome(qgetenv("HOME"))
{
    // Set before the window exists, so nothing it looks up under HOME can reach the real home
    // folder.
    qputenv("HOME", QFile::encodeName(home.path()));
    for (int i = 0; i < serverCount; ++i)
        servers.push_back(std::make_unique<ScriptedServer>(channel));
    window = std::make_unique<InstallerWindow>(channel, messages, SetupMetrics{640, 20},
                                               currentDirectory.isEmpty() ? home.path()
                                                                          : currentDirectory);
}

Rig::~Rig()
{
    // The window goes first, and the pump delivers what it left queued while the servers are still
    // there to receive it.
    window.reset();
    pump();
    servers.clear();
    qputenv("HOME", savedHome);
}

void Rig::setTarget(const QString &text)
{
    static_cast<QLineEdit *>(window->control(InstallerWindow::idDirectory))->setText(text);
}

void Rig::pump()
{
    QCoreApplication::processEvents();
}

} // namespace plxtest
