#include "RefusedWords.h"
#include "platform/Program.h"
#include "platform/SafeFile.h"

#include <QFileInfo>
#include <cerrno>
#include <unistd.h>

namespace {

// A line of the file as a word of the list: trimmed, upper case; lines with
// anything but letters in them are kept in the file but refuse nothing.
std::string wordOf(const QString& line)
{
    const QString w = line.trimmed().toUpper();
    if (w.isEmpty())
        return {};
    // Only plain A to Z pass, so "CAFÉ" and "ICE CREAM" both give an empty string.
    for (QChar c : w)
        if (c < QLatin1Char('A') || c > QLatin1Char('Z'))
            return {};
    return w.toStdString();
}

} // namespace

RefusedWords::RefusedWords(QString path) : path_(std::move(path)) {}

QString RefusedWords::pathBeside(const QString& settingsPath)
{
    const QFileInfo settings(settingsPath);
    // Only the last extension is dropped: "a.b.ini" gives "a.b.refused.txt".
    return settings.absolutePath() + QLatin1Char('/') + settings.completeBaseName() + QStringLiteral(".refused.txt");
}

void RefusedWords::reload()
{
    const QFileInfo info(findCaseInsensitive(path_));
    const bool exists = info.isFile();
    if (read_ && exists == existed_ && (!exists || (info.lastModified() == modified_ && info.size() == size_)))
        return;
    read_ = true;
    existed_ = exists;
    modified_ = exists ? info.lastModified() : QDateTime();
    size_ = exists ? info.size() : -1;
    words_ = unsaved_;
    if (!exists)
        return;
    bool more = false;
    std::optional<QByteArray> bytes = SafeFile::readRegular(info.filePath(), kMaxFile, &more);
    if (!bytes)
        return;
    // The line the bound cut in two is no word of the list.
    if (more)
        bytes->truncate(bytes->lastIndexOf('\n') + 1);
    for (const QString& line : QString::fromUtf8(*bytes).split(QLatin1Char('\n'))) {
        std::string w = wordOf(line);
        if (!w.empty())
            words_.insert(std::move(w));
    }
}

const std::unordered_set<std::string>& RefusedWords::words()
{
    if (!path_.isEmpty())
        reload();
    return words_;
}

bool RefusedWords::contains(std::string_view word)
{
    return words().count(std::string(word)) > 0;
}

QString RefusedWords::refuse(const std::string& word)
{
    const std::string upper = wordOf(QString::fromStdString(word));
    if (upper.empty())
        return QStringLiteral("\"%1\" is not a word.").arg(QString::fromStdString(word));
    if (contains(upper))
        return {};
    words_.insert(upper);
    if (path_.isEmpty()) {
        unsaved_.insert(upper);
        return {};
    }
    const QString file = findCaseInsensitive(path_);
    // Another copy of the program may add a word meanwhile: nobody else
    // writes between our read and our rename.
    const SafeFile::UpdateLock lock(file);
    if (lock.error()) {
        unsaved_.insert(upper);
        return QStringLiteral("Unable to write to %1: %2").arg(file, SafeFile::writeErrorReason(lock.error()));
    }
    QByteArray text;
    if (QFileInfo(file).isFile()) {
        bool more = false;
        const std::optional<QByteArray> old = SafeFile::readRegular(file, kMaxFile, &more);
        if (!old) {
            unsaved_.insert(upper);
            return QStringLiteral("Unable to read %1").arg(file);
        }
        // Rewriting what we could not read to its end would cut it off.
        if (more) {
            unsaved_.insert(upper);
            return QStringLiteral("%1 is larger than %2 MB, so it is not rewritten: %3 is refused for this run only.")
                .arg(file)
                .arg(kMaxFile / (1024 * 1024))
                .arg(QString::fromStdString(upper));
        }
        text = *old;
        if (!text.isEmpty() && !text.endsWith('\n'))
            text += '\n';
    }
    text += QString::fromStdString(upper).toLower().toUtf8() + '\n';
    auto write = [&text](int fd) { return SafeFile::writeAt(fd, text.constData(), std::size_t(text.size()), 0); };
    auto inPlace = [&text](int fd) {
        if (ftruncate(fd, 0) != 0)
            return errno;
        return SafeFile::writeAt(fd, text.constData(), std::size_t(text.size()), 0);
    };
    // A link at the name is replaced, never written through.
    if (const int error = SafeFile::replace(file, write, inPlace, SafeFile::AtName::ReplaceLink)) {
        unsaved_.insert(upper);
        return QStringLiteral("Unable to write to %1: %2").arg(file, SafeFile::writeErrorReason(error));
    }
    // The next look reads the file as written, this word in it.
    read_ = false;
    return {};
}
