#include "IniFile.h"
#include "FileError.h"
#include "SafeFile.h"

#include <QList>
#include <QStringDecoder>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <optional>
#include <unistd.h>

namespace {

// Windows ANSI (code page 1252) from 0x80 to 0x9F; the rest of it is Latin-1.
// The five codes the code page leaves free stay the control codes they are in Latin-1.
constexpr char16_t kAnsi80To9F[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The file's text as UTF-8, the form the lines are kept in. A file that is
// not valid UTF-8 was written as Windows ANSI, as the settings files of the
// Windows program are; ASCII is the same in both.
QByteArray decodeText(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) {
        text.resize(bytes.size());
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            const auto b = std::uint8_t(bytes[i]);
            text[i] = QChar(b >= 0x80 && b <= 0x9F ? kAnsi80To9F[b - 0x80] : char16_t(b));
        }
    } else if (text.startsWith(QChar(0xFEFF))) {
        // A byte-order mark some editors put first is not part of the first line.
        text.remove(0, 1);
    }
    return text.toUtf8();
}

// The file as lines of UTF-8 text; a missing file has none, and so has
// anything but a regular file. *whole tells whether the file was read to
// its end.
QList<QByteArray> readLines(const QString& path, QByteArray* eol = nullptr, bool* whole = nullptr)
{
    bool more = false;
    const std::optional<QByteArray> read = SafeFile::readRegular(path, SafeFile::kMaxTextFile, &more);
    if (whole)
        *whole = !more;
    if (!read)
        return {};
    const QByteArray all = decodeText(*read);
    if (eol)
        *eol = all.contains("\r\n") || all.isEmpty() ? QByteArray("\r\n") : QByteArray("\n");
    QList<QByteArray> lines = all.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray& l : lines)
        if (l.endsWith('\r'))
            l.chop(1);
    return lines;
}

bool isSectionHeader(const QByteArray& line, QByteArray* name)
{
    const QByteArray t = line.trimmed();
    if (!t.startsWith('[') || !t.contains(']'))
        return false;
    *name = t.mid(1, t.indexOf(']') - 1).trimmed();
    return true;
}

bool sameName(const QByteArray& a, const QString& b)
{
    return QString::fromUtf8(a).compare(b, Qt::CaseInsensitive) == 0;
}

// Splits "key = value" into its trimmed parts.
bool keyValue(const QByteArray& line, QByteArray* key, QByteArray* value)
{
    const qsizetype eq = line.indexOf('=');
    if (eq <= 0)
        return false;
    *key = line.left(eq).trimmed();
    *value = line.mid(eq + 1).trimmed();
    return !key->isEmpty() && !key->startsWith(';');
}

std::optional<QByteArray> lookUp(const QString& path, const QString& section, const QString& key,
                                 IniFile::Quotes quotes = IniFile::Quotes::Strip)
{
    bool inSection = false;
    for (const QByteArray& line : readLines(path)) {
        QByteArray name, k, v;
        if (isSectionHeader(line, &name)) {
            inSection = sameName(name, section);
            continue;
        }
        if (inSection && keyValue(line, &k, &v) && sameName(k, key)) {
            // A value in matching quotes is given without them.
            if (quotes == IniFile::Quotes::Strip && v.size() >= 2 && (v.front() == '"' || v.front() == '\'')
                && v.back() == v.front())
                v = v.mid(1, v.size() - 2);
            return v;
        }
    }
    return std::nullopt;
}

} // namespace

IniFile::IniFile(QString path) : path_(std::move(path)) {}

QString IniFile::readString(const QString& section, const QString& key, const QString& def, Quotes quotes) const
{
    const auto v = lookUp(path_, section, key, quotes);
    QString text = (v ? QString::fromUtf8(*v) : def).left(kMaxValue);
    // A character outside the 16-bit range is kept whole or not at all.
    if (!text.isEmpty() && text.back().isHighSurrogate())
        text.chop(1);
    return text;
}

int IniFile::readInteger(const QString& section, const QString& key, int def) const
{
    const auto v = lookUp(path_, section, key);
    if (!v)
        return def;
    QByteArray text = v->left(kMaxValue);
    bool ok = false;
    int value;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        value = text.mid(2).toInt(&ok, 16);
    else
        value = text.toInt(&ok, 10);
    return ok ? value : def;
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value)
{
    const AppError cannotWrite(QStringLiteral("Unable to write to %1").arg(path_));
    // A line break would end the entry and start another one of its own.
    for (const QString& part : {section, key, value})
        if (part.contains('\n') || part.contains('\r') || part.contains(QChar(0)))
            throw cannotWrite;
    QByteArray eol;
    bool whole = true;
    QList<QByteArray> lines = readLines(path_, &eol, &whole);
    // Rewriting a file we could not read to its end would cut it off.
    if (!whole)
        throw cannotWrite;
    if (eol.isEmpty())
        eol = "\r\n";
    const QByteArray entry = key.toUtf8() + '=' + value.toUtf8();

    // Find the section, then the key inside it; otherwise append where it belongs.
    qsizetype sectionAt = -1, keyAt = -1, sectionEnd = lines.size();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray name, k, v;
        if (isSectionHeader(lines[i], &name)) {
            if (sectionAt >= 0) {
                sectionEnd = i;
                break;
            }
            if (sameName(name, section))
                sectionAt = i;
        } else if (sectionAt >= 0 && keyAt < 0 && keyValue(lines[i], &k, &v) && sameName(k, key)) {
            keyAt = i;
        }
    }
    if (keyAt >= 0) {
        lines[keyAt] = entry;
    } else if (sectionAt >= 0) {
        // After the section's last non-blank line.
        qsizetype at = sectionEnd;
        while (at > sectionAt + 1 && lines[at - 1].trimmed().isEmpty())
            --at;
        lines.insert(at, entry);
    } else {
        if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
            lines.append(QByteArray());
        lines.append('[' + section.toUtf8() + ']');
        lines.append(entry);
    }

    QByteArray text;
    for (const QByteArray& l : lines)
        text += l + eol;
    // Written whole beside the old file and renamed over it; in place only
    // where the folder takes no new file, after making room for all of it.
    const int err = SafeFile::replace(
        path_, [&](int fd) { return SafeFile::writeAt(fd, text.constData(), std::size_t(text.size()), 0); },
        [&](int fd) {
            if (::posix_fallocate(fd, 0, off_t(text.size())) == ENOSPC)
                return ENOSPC;
            if (const int e = SafeFile::writeAt(fd, text.constData(), std::size_t(text.size()), 0))
                return e;
            return ::ftruncate(fd, off_t(text.size())) == 0 ? 0 : errno;
        });
    if (err != 0)
        throw cannotWrite;
}

void IniFile::writeInteger(const QString& section, const QString& key, int value)
{
    writeString(section, key, QString::number(value));
}

QString IniFile::pathForProgram(const QString& programPath)
{
    // The last ".", ":" or "/" from the end decides: a "." is where the name is cut.
    for (qsizetype i = programPath.size() - 1; i >= 0; --i) {
        const QChar c = programPath[i];
        if (c == '.')
            return programPath.left(i) + QStringLiteral(".INI");
        if (c == ':' || c == '/')
            break;
    }
    return programPath + QStringLiteral(".INI");
}
