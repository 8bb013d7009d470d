/*
 * Plays the server in a DDE conversation and turns the bracketed group commands it receives into
 * .desktop files. An initiate message puts the sender into clients, an execute message from such a
 * client goes through execute(), and a terminate message takes it out again. execute() parses the
 * whole text, builds the launchers in memory and only then writes them, and its result travels
 * back in the acknowledgement.
 */
#include "ProgramManagerServer.h"

#include "DesktopEntry.h"
#include "ReplacingFile.h"

#include <QDir>
#include <QFileInfo>
#include <unistd.h>

namespace plxsetup {

namespace {

// Serves as both the application and the topic name of the conversation, and is compared without
// regard to case.
const QString service = QStringLiteral("progman");

// Making a file in a folder takes search permission as well as write permission, hence X_OK beside
// W_OK.
bool isWritableFolder(const QString& path)
{
    return QFileInfo(path).isDir() && ::access(QFile::encodeName(path).constData(), W_OK | X_OK) == 0;
}

// A file name made of the group name alone, so no group can reach outside
// the applications folder.
QString entryFileStem(const QString& group)
{
    QString stem;
    // Each character gives exactly one, so "Cat & Dog" becomes "Cat___Dog"; dots and slashes turn
    // into underscores too.
    for (const QChar c : group) {
        const bool plain = (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
                           || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
                           || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('_')
                           || c == QLatin1Char('-');
        stem += plain ? c : QLatin1Char('_');
    }
    return stem;
}

// Whole or not at all, and never through a link planted in the folder.
bool writeFile(const QString& path, const QByteArray& content)
{
    // The chain stops at the first step that fails, and the destructor of file then removes the
    // temporary. flush() has to come before commit(), which refuses a file that is still open.
    ReplacingFile file(path);
    return file.open() && file.write(content.constData(), content.size())
           && file.flush(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                         | QFileDevice::ReadOther)
           && file.commit();
}

// Program Manager takes an icon from the program file itself; a desktop entry
// wants a picture. The installer puts the pictures beside the program as
// NAME-SIZE.png in the icon theme's sizes: the largest is named, and the
// desktop scales it. Without them the entry names the file it was given.
QString iconPicture(const QString& iconFile)
{
    const QFileInfo file(iconFile);
    // For /opt/plx/GAME.EXE the first name tried is /opt/plx/GAME-256.png. The sizes must stay in
    // falling order, as the first hit wins.
    for (const int size : {256, 128, 64, 48, 32, 24, 22, 16}) {
        const QString picture = file.absolutePath() + QLatin1Char('/') + file.completeBaseName()
                                + QStringLiteral("-%1.png").arg(size);
        if (QFileInfo(picture).isFile())
            return picture;
    }
    return iconFile;
}

}  // namespace

ProgramManagerServer::ProgramManagerServer(DdeChannel& channel, const QString& applicationsFolder)
    : channel(channel), applicationsFolder(applicationsFolder)
{
    // This handle goes into each message made here. The channel is held by reference and must
    // outlive the server, whose destructor still uses it.
    self = channel.addWindow(this);
}

ProgramManagerServer::~ProgramManagerServer()
{
    // Clients that have already terminated are no longer in the set, so only open conversations
    // are ended here, while self is still registered.
    for (DdeHandle client : std::as_const(clients))
        channel.post(client, makeDdeMessage(WM_DDE_TERMINATE, self));
    channel.removeWindow(self);
}

QString ProgramManagerServer::defaultApplicationsFolder()
{
    QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (dataHome.isEmpty() || QDir::isRelativePath(dataHome))
        dataHome = QDir::homePath() + QLatin1String("/.local/share");
    return dataHome + QLatin1String("/applications");
}

bool ProgramManagerServer::usable() const
{
    // The folder need not exist yet: the nearest folder above it that does
    // must then let us make it.
    QString path = QDir::cleanPath(applicationsFolder);
    // With ~/.local present but ~/.local/share missing, the walk goes up two levels from the
    // applications folder and tests ~/.local.
    while (!QFileInfo::exists(path)) {
        const QString parent = QFileInfo(path).path();
        // The parent of "/" is "/" again, so an unchanged path means the top is reached; without
        // this test the loop could run forever.
        if (parent == path)
            return false;
        path = parent;
    }
    return isWritableFolder(path);
}

// One index, i, moves through the text and never goes back. Reaching n inside a command means the
// text was cut short, and one bad command discards those already parsed.
std::optional<QList<ProgramManagerServer::Command>> ProgramManagerServer::parseCommands(const QByteArray& bytes)
{
    QString text = QString::fromUtf8(bytes);
    // A DDE command string ends in a null, which would otherwise be refused as a stray character
    // after the last bracket.
    while (text.endsWith(QChar(0)))
        text.chop(1);

    QList<Command> commands;
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto skipSpace = [&] {
        while (i < n && text.at(i).isSpace())
            ++i;
    };
    skipSpace();
    // Blank text is refused rather than returned as an empty list, so execute() reports failure
    // for it.
    if (i == n)
        return std::nullopt;
    while (i < n) {
        if (text.at(i) != QLatin1Char('['))
            return std::nullopt;
        ++i;
        Command command;
        while (i < n && text.at(i) != QLatin1Char('(') && text.at(i) != QLatin1Char(']')) {
            if (QStringView(u"[)\",").contains(text.at(i)))
                return std::nullopt;
            command.name += text.at(i++);
        }
        command.name = command.name.trimmed();
        if (command.name.isEmpty() || i == n)
            return std::nullopt;
        if (text.at(i) == QLatin1Char('(')) {
            ++i;
            while (true) {
                QString argument;
                // The quote must come directly after the bracket or comma: with a space before it,
                // the unquoted branch meets the quote and refuses the text. Inside quotes there is
                // no escape, so the next quote ends the argument.
                if (i < n && text.at(i) == QLatin1Char('"')) {
                    ++i;
                    while (i < n && text.at(i) != QLatin1Char('"'))
                        argument += text.at(i++);
                    if (i == n)
                        return std::nullopt;
                    ++i;
                } else {
                    while (i < n && text.at(i) != QLatin1Char(',') && text.at(i) != QLatin1Char(')')) {
                        if (QStringView(u"[](\"").contains(text.at(i)))
                            return std::nullopt;
                        argument += text.at(i++);
                    }
                }
                if (i == n)
                    return std::nullopt;
                // Empty arguments are kept, because execute() goes by position: "(a,,b)" gives
                // three, and "()" gives one that is empty.
                command.arguments.append(argument);
                // The character is consumed before it is judged, hence i - 1 below. Something
                // other than a comma or ")" can only turn up after a closing quote, as in "a"b.
                if (text.at(i++) == QLatin1Char(')'))
                    break;
                if (text.at(i - 1) != QLatin1Char(','))
                    return std::nullopt;
            }
        }
        if (i == n || text.at(i) != QLatin1Char(']'))
            return std::nullopt;
        ++i;
        commands.append(command);
        skipSpace();
    }
    return commands;
}

bool ProgramManagerServer::execute(const QByteArray& text)
{
    const auto commands = parseCommands(text);
    if (!commands)
        return false;

    // Work out every launcher first, so a command we cannot follow writes nothing.
    struct Launcher {
        QString fileName;
        DesktopEntry entry;
    };
    QList<Launcher> launchers;
    QString group;
    int itemsInGroup = 0;
    for (const Command& command : *commands) {
        const QString name = command.name.toLower();
        // value() gives an empty string for an argument that is not there, so short argument lists
        // need no length check.
        const QString first = command.arguments.value(0);
        if (name == QLatin1String("creategroup") || name == QLatin1String("showgroup")) {
            if (first.isEmpty())
                return false;
            // Naming the current group again, as creategroup followed by showgroup may do, keeps
            // the count going; a different name starts it anew.
            if (first != group)
                itemsInGroup = 0;
            group = first;
        } else if (name == QLatin1String("additem")) {
            if (group.isEmpty() || first.isEmpty())
                return false;
            DesktopEntry entry;
            entry.program = first;
            entry.name = command.arguments.value(1);
            if (entry.name.isEmpty())
                entry.name = QFileInfo(first).completeBaseName();
            entry.icon = command.arguments.value(2);
            if (entry.icon.isEmpty())
                entry.icon = first;
            entry.icon = iconPicture(entry.icon);
            // The seventh argument of Program Manager's AddItem is the working directory; the icon
            // index and the position before it are not used.
            entry.workingDirectory = command.arguments.value(6);
            ++itemsInGroup;
            // The first item of group Games goes to Games.desktop, the second to Games-2.desktop,
            // the third to Games-3.desktop.
            QString fileName = entryFileStem(group);
            if (itemsInGroup > 1)
                fileName += QLatin1Char('-') + QString::number(itemsInGroup);
            launchers.append({fileName + QLatin1String(".desktop"), entry});
        } else {
            return false;
        }
    }

    // Text with group commands alone succeeds without making the folder.
    if (!launchers.isEmpty() && !QDir().mkpath(applicationsFolder))
        return false;
    // Stops at the first failure; launchers already written stay in place.
    for (const Launcher& launcher : launchers) {
        if (!writeFile(applicationsFolder + QLatin1Char('/') + launcher.fileName, desktopEntryText(launcher.entry)))
            return false;
    }
    return true;
}

void ProgramManagerServer::ddeMessage(const DdeMessage& message)
{
    switch (message.message) {
    case WM_DDE_INITIATE:
        // An empty application or topic is DDE's wildcard. usable() is asked anew at each
        // initiate, and a refusal is silence, not a negative answer.
        if ((message.application.isEmpty() || message.application.compare(service, Qt::CaseInsensitive) == 0)
            && (message.topic.isEmpty() || message.topic.compare(service, Qt::CaseInsensitive) == 0) && usable()) {
            clients.insert(message.sender);
            channel.send(message.sender, makeDdeMessage(WM_DDE_ACK, self, service, service));
        }
        break;
    case WM_DDE_EXECUTE:
        // Only a window we are talking with may have commands carried out.
        if (clients.contains(message.sender)) {
            // Failure is acknowledged too, with positive set to false, and the command text is
            // handed back with the answer.
            DdeMessage ack = makeDdeMessage(WM_DDE_ACK, self);
            ack.positive = execute(message.commands);
            ack.commands = message.commands;
            channel.post(message.sender, ack);
        }
        break;
    case WM_DDE_TERMINATE:
        // remove() is true only while the client is in the set, so a repeated terminate gets no
        // second answer.
        if (clients.remove(message.sender))
            channel.post(message.sender, makeDdeMessage(WM_DDE_TERMINATE, self));
        break;
    default: break;
    }
}

}  // namespace plxsetup
