#pragma once

#include "Dde.h"
#include "InstallerWindow.h"
#include "MessageSeam.h"
#include "TestSupport.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QTemporaryDir>
#include <functional>
#include <memory>

namespace plxtest {

using namespace plxsetup;

// Answers message boxes from the test and remembers what was asked.
class ScriptedMessages : public MessageSeam {
public:
    struct Shown {
        QString text;
        QString caption;
        Icon icon;
    };
    void messageBox(const QString &text, const QString &caption, Icon icon) override;

    QList<Shown> shown;
    std::function<void(const Shown &)> onShow;
};

// A stand-in for Program Manager whose every move the test decides.
class ScriptedServer : public DdeWindow {
public:
    enum class Execute { AckPositive, AckNegative, Hold };

    explicit ScriptedServer(DdeChannel &channel, bool answers = true);
    ~ScriptedServer() override;

    void ddeMessage(const DdeMessage &message) override;
    void ackHeldExecute(bool positive = true);
    void terminate();

    int count(quint16 message) const;

    DdeChannel &channel;
    DdeHandle self;
    bool answers;
    Execute onExecute = Execute::AckPositive;
    QList<DdeMessage> received;
    DdeHandle client = 0;
};

// A distribution folder holding the files of the list: one empty, one several
// blocks long, the rest of assorted small sizes.
class Distribution {
public:
    Distribution();
    QString path() const { return dir.path(); }
    QString file(const QString &name) const { return dir.filePath(name); }
    QMap<QString, QByteArray> contents;

    static QByteArray bytes(int size, int seed);
    void write(const QString &name, const QByteArray &data);

private:
    QTemporaryDir dir;
};

// The window with its channel, scripted boxes, a scripted server and a
// private home folder, at 640 pixels across (unit 6).
class Rig {
public:
    explicit Rig(int servers = 1, const QString &currentDirectory = {});
    ~Rig();

    void setTarget(const QString &text);
    void pump();

    QTemporaryDir home;
    QByteArray savedHome;
    DdeChannel channel;
    ScriptedMessages messages;
    std::vector<std::unique_ptr<ScriptedServer>> servers;
    std::unique_ptr<InstallerWindow> window;
};

} // namespace plxtest
