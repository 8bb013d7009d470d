#include "IniFile.h"
#include "AnsiText.h"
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

// One line of the file: its bytes as they stand, line end included, and its
// text. Each line is read as UTF-8 when it is valid UTF-8 and as Windows ANSI
// otherwise, so a file some program wrote partly in ANSI reads right line by
// line; ASCII is the same in both. A line the program does not change is
// written back with exactly its bytes.
struct Line {
    QByteArray raw;
    QString text;
    bool ended() const { return raw.endsWith('\n'); }
};

QString decodeLine(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    return utf8.hasError() ? ansiToText(bytes) : text;
}

// The file's lines; a missing file has none, and so has anything but a
// regular file. *whole tells whether the file was read to its end.
QList<Line> readLines(const QString& path, bool* whole = nullptr)
{
    bool more = false;
    const std::optional<QByteArray> read = SafeFile::readRegular(path, SafeFile::kMaxTextFile, &more);
    if (whole)
        *whole = !more;
    QList<Line> lines;
    if (!read)
        return lines;
    const QByteArray& all = *read;
    for (qsizetype at = 0; at < all.size();) {
        const qsizetype nl = all.indexOf('\n', at);
        const qsizetype next = nl < 0 ? all.size() : nl + 1;
        Line line{all.mid(at, next - at), {}};
        QByteArrayView content(line.raw);
        if (content.endsWith('\n'))
            content.chop(1);
        if (content.endsWith('\r'))
            content.chop(1);
        // A byte-order mark some editors put first is not part of the first line.
        if (at == 0 && content.startsWith("\xef\xbb\xbf"))
            content = content.sliced(3);
        line.text = decodeLine(content);
        lines.append(line);
        at = next;
    }
    return lines;
}

// The file's own line end for lines we add: CRLF unless it has lines and no CRLF.
QByteArray lineEndOf(const QList<Line>& lines)
{
    for (const Line& l : lines)
        if (l.raw.endsWith("\r\n"))
            return "\r\n";
    return lines.isEmpty() ? QByteArray("\r\n") : QByteArray("\n");
}

// Blanks as the settings reader has always taken them: ASCII only.
QString trimmedAscii(const QString& s)
{
    const auto blank = [](QChar c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
    qsizetype b = 0, e = s.size();
    while (b < e && blank(s[b]))
        ++b;
    while (e > b && blank(s[e - 1]))
        --e;
    return s.mid(b, e - b);
}

bool isSectionHeader(const QString& line, QString* name)
{
    const QString t = trimmedAscii(line);
    if (!t.startsWith('[') || !t.contains(']'))
        return false;
    *name = trimmedAscii(t.mid(1, t.indexOf(']') - 1));
    return true;
}

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Splits "key = value" into its trimmed parts.
bool keyValue(const QString& line, QString* key, QString* value)
{
    const qsizetype eq = line.indexOf('=');
    if (eq <= 0)
        return false;
    *key = trimmedAscii(line.left(eq));
    *value = trimmedAscii(line.mid(eq + 1));
    return !key->isEmpty() && !key->startsWith(';');
}

std::optional<QString> lookUp(const QString& path, const QString& section, const QString& key,
                              IniFile::Quotes quotes = IniFile::Quotes::Strip)
{
    bool inSection = false;
    for (const Line& line : readLines(path)) {
        QString name, k, v;
        if (isSectionHeader(line.text, &name)) {
            inSection = sameName(name, section);
            continue;
        }
        if (inSection && keyValue(line.text, &k, &v) && sameName(k, key)) {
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

IniFile::IniFile(QString path, Use use) : path_(std::move(path)), use_(use) {}

QString IniFile::readString(const QString& section, const QString& key, const QString& def, Quotes quotes) const
{
    const auto v = lookUp(path_, section, key, quotes);
    QString text = (v ? *v : def).left(kMaxValue);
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
    const QString text = v->left(kMaxValue);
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
    std::optional<SafeFile::UpdateLock> lock;
    if (use_ == Use::Shared && lock.emplace(path_).error() != 0)
        throw cannotWrite;
    bool whole = true;
    QList<Line> lines = readLines(path_, &whole);
    // Rewriting a file we could not read to its end would cut it off.
    if (!whole)
        throw cannotWrite;
    const QByteArray eol = lineEndOf(lines);
    const QByteArray entry = key.toUtf8() + '=' + value.toUtf8();
    // A line we add after the file's last one gives that one its line end.
    const auto endLast = [&] {
        if (!lines.isEmpty() && !lines.last().ended())
            lines.last().raw += eol;
    };

    // Find the section, then the key inside it; otherwise append where it belongs.
    qsizetype sectionAt = -1, keyAt = -1, sectionEnd = lines.size();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString name, k, v;
        if (isSectionHeader(lines[i].text, &name)) {
            if (sectionAt >= 0) {
                sectionEnd = i;
                break;
            }
            if (sameName(name, section))
                sectionAt = i;
        } else if (sectionAt >= 0 && keyAt < 0 && keyValue(lines[i].text, &k, &v) && sameName(k, key)) {
            keyAt = i;
        }
    }
    if (keyAt >= 0) {
        Line& l = lines[keyAt];
        const QByteArray end = l.raw.endsWith("\r\n") ? QByteArray("\r\n") : l.ended() ? QByteArray("\n") : QByteArray();
        // The file already says exactly this: rewriting and syncing it would
        // change no byte (the program writes the same values at every start).
        if (l.raw == entry + end)
            return;
        l = Line{entry + end, QString::fromUtf8(entry)};
    } else if (sectionAt >= 0) {
        // After the section's last non-blank line.
        qsizetype at = sectionEnd;
        while (at > sectionAt + 1 && trimmedAscii(lines[at - 1].text).isEmpty())
            --at;
        if (at == lines.size())
            endLast();
        lines.insert(at, Line{entry + eol, QString::fromUtf8(entry)});
    } else {
        endLast();
        if (!lines.isEmpty() && !trimmedAscii(lines.last().text).isEmpty())
            lines.append(Line{eol, {}});
        lines.append(Line{'[' + section.toUtf8() + ']' + eol, {}});
        lines.append(Line{entry + eol, {}});
    }

    QByteArray text;
    for (const Line& l : lines)
        text += l.raw;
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
        },
        use_ == Use::Shared ? SafeFile::AtName::ReplaceLink : SafeFile::AtName::FollowLink);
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
