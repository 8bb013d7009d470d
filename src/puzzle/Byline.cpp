#include "Byline.h"
#include "platform/AnsiText.h"
#include "platform/FileError.h"
#include "platform/Program.h"
#include "platform/SafeFile.h"

#include <QFile>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kMaxLine = 255;
constexpr int kBylineLength = 22;

// Reads one line of at most 255 characters, skipping the rest of a longer one.
// A file at its end gives an empty line.
QByteArray readLine(QFile& f)
{
    QByteArray line;
    char ch;
    while (f.getChar(&ch)) {
        if (ch == '\n')
            break;
        if (line.size() < kMaxLine + 1)
            line.append(ch);
    }
    if (f.error() != QFileDevice::NoError)
        throw FileError(FileError::codeFromErrno(EIO));
    if (line.endsWith('\r'))
        line.chop(1);
    return line.left(kMaxLine);
}

QByteArray firstWordUpper(const QByteArray& line)
{
    const qsizetype space = line.indexOf(' ');
    if (space < 0)
        return {};
    QByteArray word = line.left(space);
    for (char& c : word)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return word;
}

} // namespace

QString LookUpByline(const QString& puzzlePath)
{
    const qsizetype slash = puzzlePath.lastIndexOf('/');
    const QString folder = puzzlePath.left(slash + 1);
    const QString name = puzzlePath.mid(slash + 1);
    // File names on Linux are mostly lower case, so the puzzle's name is
    // compared in capitals too.
    const QByteArray key = textToAnsi(name.left(qMax<qsizetype>(0, name.size() - 4))).toUpper();

    // Only a regular file is read, so a FIFO or a device cannot hold us up.
    const int fd = SafeFile::openRegular(findCaseInsensitive(folder + kBylineFileName), O_RDONLY);
    QFile f;
    if (fd < 0 || !f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (fd >= 0)
            ::close(fd);
        return kNoByline;
    }

    QString result = kNoByline;
    for (;;) {
        const QByteArray line = readLine(f);
        if (firstWordUpper(line) == key) {
            const qsizetype from = qMax<qsizetype>(0, name.size() - 3);
            result = QStringLiteral("by ") + withoutControls(ansiToText(line.mid(from, kBylineLength)));
            break;
        }
        // A file grown past any real byline file is read no further.
        if (f.atEnd() || f.pos() >= SafeFile::kMaxTextFile)
            break;
    }
    f.close();
    return result;
}

QString RecordByline(const QString& puzzlePath, const QString& author)
{
    const qsizetype slash = puzzlePath.lastIndexOf('/');
    const QString folder = puzzlePath.left(slash + 1);
    const QString name = puzzlePath.mid(slash + 1);
    // The file's first word is the name without its extension: a name with a
    // space in it could never be found again.
    const QByteArray key = textToAnsi(name.left(qMax<qsizetype>(0, name.size() - 4)));
    if (key.isEmpty() || key.contains(' '))
        return QStringLiteral("The byline of %1 cannot be kept: its name holds a space.").arg(name);
    QByteArray byline = textToAnsi(author).trimmed();
    for (char& c : byline)
        if (static_cast<unsigned char>(c) < 0x20)
            c = ' ';

    const QString file = findCaseInsensitive(folder + kBylineFileName);
    QByteArray text;
    QByteArray lineEnd = "\r\n";  // as the program's own byline file has it
    if (QFile::exists(file)) {
        bool more = false;
        const std::optional<QByteArray> old = SafeFile::readRegular(file, SafeFile::kMaxTextFile, &more);
        // A file that cannot be read whole is never written again.
        if (!old || more)
            return QStringLiteral("Unable to read %1").arg(file);
        if (!old->isEmpty() && !old->contains("\r\n"))
            lineEnd = "\n";
        for (QByteArray line : old->split('\n')) {
            if (line.endsWith('\r'))
                line.chop(1);
            if (!line.isEmpty() && firstWordUpper(line) != key.toUpper())
                text += line + lineEnd;
        }
    }
    text += key + ' ' + byline + lineEnd;

    auto write = [&text](int fd) { return SafeFile::writeAt(fd, text.constData(), std::size_t(text.size()), 0); };
    auto inPlace = [&text](int fd) {
        if (::ftruncate(fd, 0) != 0)
            return errno;
        return SafeFile::writeAt(fd, text.constData(), std::size_t(text.size()), 0);
    };
    if (const int error = SafeFile::replace(file, write, inPlace))
        return QStringLiteral("Unable to write to %1: %2").arg(file, QString::fromLocal8Bit(std::strerror(error)));
    return {};
}
