// The Linux "Program Manager": its side of the conversation and the launcher
// it writes into the applications folder.
#include "FullDisk.h"
#include "ProgramManagerServer.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace plxsetup;
using namespace plxtest;

namespace {

// The same text commandText() produces for the folder /home/ann/PLXWDEMO.
const QByteArray defaultCommand =
    "[CreateGroup(Plxwdemo)][ShowGroup(Plxwdemo,1)][AddItem(/home/ann/PLXWDEMO/plxwdemo,"
    "Palimphrase Demo,/home/ann/PLXWDEMO/plxwdemo,0,40,15,/home/ann/PLXWDEMO/puzzles)]";

// A client end of the conversation that only records what arrives.
struct Client : DdeWindow {
    // The handle returned by addWindow() is what the tests put in as the sender, so that the
    // server's replies come back to this client.
    explicit Client(DdeChannel &channel) : channel(channel), self(channel.addWindow(this)) {}
    // The channel was given a pointer to this object, so it has to be taken off before the object
    // goes. The fixture's channel outlives the clients, which are local to the tests.
    ~Client() override { channel.removeWindow(self); }
    void ddeMessage(const DdeMessage &message) override { received.append(message); }
    DdeChannel &channel;
    DdeHandle self;
    QList<DdeMessage> received;
};

class SetupServer : public ::testing::Test {
protected:
    // The fixture does not create this folder. The server has to make it, and some tests rely on
    // its absence to show that nothing was written.
    QString applications() const { return data.path() + QStringLiteral("/applications"); }
    // The file is named after the group from CreateGroup, not after the item's title.
    QString entryPath() const { return applications() + QStringLiteral("/Plxwdemo.desktop"); }

    // Runs desktop-file-validate over a file; empty when it is happy.
    static QString validate(const QString &path)
    {
        QProcess process;
        process.start(QStringLiteral("desktop-file-validate"), {path});
        process.waitForFinished();
        // Both output streams and the exit code are joined, so an empty result means no warning as
        // well as no error.
        return QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError())
            + (process.exitCode() ? QStringLiteral(" (failed)") : QString());
    }
    static bool haveValidator()
    {
        return !QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate")).isEmpty();
    }

    // Each test gets a fixture of its own, so launchers are written to a new temporary folder and
    // not to the user's menu.
    QTemporaryDir data;
    DdeChannel channel;
};

} // namespace

TEST_F(SetupServer, WritesALauncherThatNamesProgramFolderAndIcon)
{
    ProgramManagerServer server(channel, applications());
    ASSERT_TRUE(server.execute(defaultCommand));
    // The icon is the path given in the command, since no sized picture lies beside this program.
    // ShowGroup is accepted but leaves no trace in the entry.
    EXPECT_EQ(readAll(entryPath()),
              QByteArray("[Desktop Entry]\nType=Application\nName=Palimphrase Demo\n"
                         "Exec=/home/ann/PLXWDEMO/plxwdemo\nPath=/home/ann/PLXWDEMO/puzzles\n"
                         "Icon=/home/ann/PLXWDEMO/plxwdemo\nTerminal=false\n"));
    // The skip comes after the byte comparison, so that check runs even where the validator is not
    // installed.
    if (!haveValidator())
        GTEST_SKIP() << "desktop-file-validate is not installed (Debian: desktop-file-utils)";
    EXPECT_EQ(validate(entryPath()), QString());
}

TEST_F(SetupServer, TheIconIsTheLargestPictureBesideTheProgram)
{
    QTemporaryDir program;
    const QStringList sizes = {"16", "22", "24", "32", "48", "64", "128", "256"};
    for (const QString &size : sizes) {
        const QString name = QStringLiteral("plxwdemo-%1.png").arg(size);
        ASSERT_TRUE(QFile::copy(QStringLiteral(PLX_ICONS_DIR "/") + name, program.filePath(name))) << name.toStdString();
        // Each picture is a PNG of the size its name gives, with an alpha channel.
        const QByteArray png = readAll(program.filePath(name));
        // A PNG opens with an 8 byte signature and a 25 byte IHDR chunk, 33 in all. With that many
        // present, the reads below stay inside the data.
        ASSERT_GE(png.size(), 33);
        EXPECT_EQ(png.left(8), QByteArray("\x89PNG\r\n\x1a\n", 8));
        EXPECT_EQ(png.mid(12, 4), "IHDR");
        // PNG numbers are big-endian. The cast to quint8 comes first because a plain char may be
        // signed, and a byte above 127 would then spill ones into the higher bits. A width of 256
        // is stored as 0, 0, 1, 0.
        const auto be32 = [&](int at) {
            return (quint32(quint8(png[at])) << 24) | (quint32(quint8(png[at + 1])) << 16)
                | (quint32(quint8(png[at + 2])) << 8) | quint32(quint8(png[at + 3]));
        };
        // The width stands at offset 16, the height at 20 and the colour type at 25, where 6 means
        // colour with alpha.
        EXPECT_EQ(be32(16), size.toUInt());
        EXPECT_EQ(be32(20), size.toUInt());
        EXPECT_EQ(int(png[25]), 6) << "RGBA";
    }
    // The program file itself is not created; its path is enough for the server to look for
    // pictures in the same folder.
    const QString exe = program.filePath(QStringLiteral("plxwdemo"));
    ProgramManagerServer server(channel, applications());
    ASSERT_TRUE(server.execute(QStringLiteral("[CreateGroup(Plxwdemo)][AddItem(%1,Palimphrase Demo,%1,0,40,15,%2)]")
                                   .arg(exe, program.path())
                                   .toUtf8()));
    const QByteArray entry = readAll(entryPath());
    // The sizes have to be compared as numbers. Sorted as text, "64" would come last and win over
    // "256".
    EXPECT_TRUE(entry.contains("\nIcon=" + program.filePath(QStringLiteral("plxwdemo-256.png")).toUtf8() + "\n"))
        << entry.constData();
    if (!haveValidator())
        GTEST_SKIP() << "desktop-file-validate is not installed (Debian: desktop-file-utils)";
    EXPECT_EQ(validate(entryPath()), QString());
}

TEST_F(SetupServer, PathsWithSpacesAndShellCharactersAreQuoted)
{
    ProgramManagerServer server(channel, applications());
    ASSERT_TRUE(server.execute("[CreateGroup(Plxwdemo)][AddItem(/my games/$HOME`x`/100%/plxwdemo,"
                               "Palimphrase Demo,/my games/i,0,40,15,/my games/a\\b)]"));
    const QByteArray entry = readAll(entryPath());
    // Two layers are at work. Quoting turns "$" into "\$" and doubles the percent sign, then value
    // escaping doubles each backslash, so the file holds two backslashes before the "$".
    EXPECT_TRUE(entry.contains("\nExec=\"/my games/\\\\$HOME\\\\`x\\\\`/100%%/plxwdemo\"\n")) << entry.constData();
    // Path is a plain value and not a command line, so it gets the value escaping alone: the space
    // needs no quotes and the one backslash becomes two.
    EXPECT_TRUE(entry.contains("\nPath=/my games/a\\\\b\n")) << entry.constData();
    if (!haveValidator())
        GTEST_SKIP() << "desktop-file-validate is not installed (Debian: desktop-file-utils)";
    EXPECT_EQ(validate(entryPath()), QString());
}

TEST_F(SetupServer, CommandsItCannotFollowWriteNothing)
{
    ProgramManagerServer server(channel, applications());
    // In turn: a missing closing bracket, an unknown command between two good ones, an item
    // without a group, and an empty group name.
    for (const QByteArray &bad : {QByteArray("[CreateGroup(Plxwdemo)][AddItem(/p/x,X)"),
                                  QByteArray("[CreateGroup(Plxwdemo)][Reboot(now)][AddItem(/p/x,X)]"),
                                  QByteArray("[AddItem(/p/x,X)]"), // no group yet
                                  QByteArray("[CreateGroup()][AddItem(/p/x,X)]")})
        EXPECT_FALSE(server.execute(bad)) << bad.constData();
    // Not even the folder exists, so a command that fails halfway has not touched the disk before
    // the failure.
    EXPECT_FALSE(QFileInfo::exists(applications()));
}

TEST_F(SetupServer, GroupNameCannotLeaveTheApplicationsFolder)
{
    ProgramManagerServer server(channel, applications());
    ASSERT_TRUE(server.execute("[CreateGroup(../../evil)][AddItem(/p/x,X,/p/x,0,1,1,/p)]"));
    // The six characters of "../../" each become an underscore, which leaves a plain file name
    // inside the folder.
    EXPECT_EQ(QDir(applications()).entryList(QDir::Files), QStringList{"______evil.desktop"});
    EXPECT_EQ(QDir(data.path()).entryList(QDir::Files), QStringList());
}

TEST_F(SetupServer, ALauncherThatCannotBeWrittenWholeIsAFailure)
{
    FullDisk disk;
    if (!disk.mounted())
        GTEST_SKIP() << disk.reason();
    const QString folder = disk.path(QStringLiteral("applications"));
    // The folder is made while there is still room, so the failure has to come from writing the
    // launcher and not from creating its folder.
    ASSERT_TRUE(QDir().mkpath(folder));
    disk.fill();
    ProgramManagerServer server(channel, folder);
    EXPECT_FALSE(server.execute(defaultCommand));
    // Hidden files are listed too, so a partly written temporary file under a dotted name would
    // also be noticed.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList());
}

TEST_F(SetupServer, ALinkPlantedAsTheLauncherIsReplacedNotFollowed)
{
    ASSERT_TRUE(QDir().mkpath(applications()));
    const QString victim = data.filePath(QStringLiteral("victim"));
    QFile file(victim);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("keep me");
    file.close();
    // Opening the launcher's path for writing would follow this link and overwrite the file it
    // points to. The server has to put a new file in the link's place.
    ASSERT_TRUE(QFile::link(victim, entryPath()));
    ProgramManagerServer server(channel, applications());
    ASSERT_TRUE(server.execute(defaultCommand));
    EXPECT_EQ(readAll(victim), QByteArray("keep me"));
    // Reading the entry would follow a link, so its content alone could not show that the link is
    // gone.
    EXPECT_FALSE(QFileInfo(entryPath()).isSymLink());
    EXPECT_TRUE(readAll(entryPath()).startsWith("[Desktop Entry]\n"));
}

TEST_F(SetupServer, Conversation)
{
    ProgramManagerServer server(channel, applications());
    Client client(channel);
    // The names are in lower case here and in capitals in the next test; the server has to answer
    // to both.
    channel.sendToAll(makeDdeMessage(WM_DDE_INITIATE, client.self, "progman", "progman"));
    ASSERT_EQ(client.received.size(), 1); // acknowledged during the broadcast
    EXPECT_EQ(client.received[0].message, WM_DDE_ACK);
    // The client learns the server's handle from this sender, and it needs the handle to address
    // the command.
    EXPECT_EQ(client.received[0].sender, server.handle());

    DdeMessage execute = makeDdeMessage(WM_DDE_EXECUTE, client.self);
    execute.commands = defaultCommand;
    // Unlike the broadcast, a posted message waits for the event loop, and so does the reply to
    // it. That is why two rounds follow.
    channel.post(server.handle(), execute);
    QCoreApplication::processEvents(); // the server takes the command
    QCoreApplication::processEvents(); // and its acknowledgement arrives
    ASSERT_EQ(client.received.size(), 2);
    EXPECT_EQ(client.received[1].message, WM_DDE_ACK);
    EXPECT_TRUE(client.received[1].positive);
    EXPECT_TRUE(QFileInfo::exists(entryPath()));

    channel.post(server.handle(), makeDdeMessage(WM_DDE_TERMINATE, client.self));
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    ASSERT_EQ(client.received.size(), 3);
    // A terminate is answered with a terminate, so both ends know that the conversation is over.
    EXPECT_EQ(client.received[2].message, WM_DDE_TERMINATE);
}

TEST_F(SetupServer, BadCommandIsAcknowledgedNegatively)
{
    ProgramManagerServer server(channel, applications());
    Client client(channel);
    channel.sendToAll(makeDdeMessage(WM_DDE_INITIATE, client.self, "PROGMAN", "PROGMAN"));
    DdeMessage execute = makeDdeMessage(WM_DDE_EXECUTE, client.self);
    // The text is well formed and parses; it is the command's name that the server does not know.
    execute.commands = "[Explode()]";
    channel.post(server.handle(), execute);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    // A refusal still has to be sent. The installer waits for an acknowledgement before it reports
    // anything, so silence would leave it waiting.
    ASSERT_EQ(client.received.size(), 2);
    EXPECT_FALSE(client.received[1].positive);
}

TEST_F(SetupServer, IgnoresOtherServicesAndStrangers)
{
    ProgramManagerServer server(channel, applications());
    Client client(channel);
    channel.sendToAll(makeDdeMessage(WM_DDE_INITIATE, client.self, "excel", "system"));
    EXPECT_TRUE(client.received.isEmpty());

    // An execute from a window that never opened a conversation is not carried out.
    DdeMessage execute = makeDdeMessage(WM_DDE_EXECUTE, client.self);
    execute.commands = defaultCommand;
    channel.post(server.handle(), execute);
    // Two rounds are run although no reply is expected, because a wrong one would need both to
    // arrive.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(client.received.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(entryPath()));
}

TEST_F(SetupServer, AnswersOnlyWithAUsableApplicationsFolder)
{
    // Not made yet, but the folder above it can hold it.
    EXPECT_TRUE(ProgramManagerServer(channel, data.path() + QStringLiteral("/share/applications")).usable());
    // A file where the data folder should be.
    QFile file(data.filePath(QStringLiteral("share")));
    // An ordinary file named "share" blocks the path, because no folder can be made beneath it.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ProgramManagerServer server(channel, data.path() + QStringLiteral("/share/applications"));
    EXPECT_FALSE(server.usable());
    Client client(channel);
    channel.sendToAll(makeDdeMessage(WM_DDE_INITIATE, client.self, "progman", "progman"));
    // The server keeps silent instead of accepting and failing later, so to a client this looks
    // the same as having no Program Manager at all.
    EXPECT_TRUE(client.received.isEmpty());
}

TEST(SetupProgramManagerFolder, FollowsXdgDataHome)
{
    // The variable belongs to the whole process, so it has to be put back for the tests that
    // follow. The checks are EXPECTs, which carry on after a failure and so still reach the
    // restoring lines.
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", "/srv/data");
    EXPECT_EQ(ProgramManagerServer::defaultApplicationsFolder(), QStringLiteral("/srv/data/applications"));
    const QString fallback = QDir::homePath() + QStringLiteral("/.local/share/applications");
    qputenv("XDG_DATA_HOME", "relative/data"); // not absolute: ignored, as the base directory rules say
    EXPECT_EQ(ProgramManagerServer::defaultApplicationsFolder(), fallback);
    qunsetenv("XDG_DATA_HOME");
    EXPECT_EQ(ProgramManagerServer::defaultApplicationsFolder(), fallback);
    // A null value means the variable was not set, which differs from set but empty. Writing the
    // saved value back in both cases would leave an empty variable where there was none.
    if (saved.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", saved);
}
